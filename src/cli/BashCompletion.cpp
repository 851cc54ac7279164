/*
 * Builds the bash completion script as text, out of fixed shell code and two case functions
 * generated from the declarations in Commands(). When the user completes a word, the fixed main
 * function has _an1x_breed_declared set its variables for the command typed, walks the words
 * before the cursor to find whether an option's value or an operand is due, and passes that name
 * to _an1x_breed_value. The variable and function names in the generated parts must therefore
 * match those in the fixed shell text.
 */
#include "cli/BashCompletion.h"

#include "cli/Commands.h"

#include <map>
#include <sstream>

namespace an1x::cli {
namespace {

// What the script does for each value, whatever the command: files, words,
// or nothing. The helpers it calls are in kHelpers.
constexpr std::string_view kHelpers =
    R"(# Folders, and files whose names end in one of the extensions given after
# the word (in any case), or any file when none is given.
_an1x_breed_files() {
    local cur=$1 name extension
    shift
    compopt -o filenames 2>/dev/null || true
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
    while IFS= read -r name; do
        [[ -d $name ]] && continue
        if (($# == 0)); then
            COMPREPLY+=("$name")
            continue
        fi
        for extension; do
            if [[ ${name,,} == *."$extension" ]]; then
                COMPREPLY+=("$name")
                break
            fi
        done
    done < <(compgen -f -- "$cur")
}

# One of the words given after the word and "one"; with "list" in place of
# "one", the item after the last comma of a comma-separated list.
_an1x_breed_words() {
    local cur=$1 kind=$2 prefix=
    shift 2
    if [[ $kind == list ]]; then
        compopt -o nospace 2>/dev/null || true
        if [[ $cur == *,* ]]; then
            prefix=${cur%,*},
            cur=${cur##*,}
        fi
    fi
    mapfile -t COMPREPLY < <(compgen -P "$prefix" -W "$*" -- "$cur")
}
)";

// The generated _an1x_breed_declared assigns to the locals declared here, which works because bash
// lets a called function see its caller's locals. Example: in "an1x-breed classic a.an1 3 " with
// the cursor on the next word, COMP_CWORD is 4, the loop counts words 2 and 3, operand becomes 2,
// and kinds[2] is the third operand, the second bank. Past the end of kinds, the repeating operand
// in more is used.
constexpr std::string_view kMain = R"(_an1x_breed() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$_an1x_breed_commands --help --version" -- "$cur")
        return
    fi
    local options= values= operands= more= brought=
    _an1x_breed_declared "${COMP_WORDS[1]}" || return 0
    # Where the word stands: an option's value, or the how-manieth operand.
    local i word entry operand=0 ended= value_of=
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $value_of ]]; then
            # "--seed=N" comes as "--seed", "=" and "N".
            [[ $word == = ]] || value_of=
            continue
        fi
        if [[ -z $ended && $word == -- ]]; then
            ended=1
        elif [[ -z $ended && $word == -?* ]]; then
            [[ " $values " == *" $word "* ]] && value_of=$word
            # A flag that brings operands with it: "--diff=BANK2,POS2".
            for entry in $brought; do
                [[ $word == "${entry%%=*}" ]] && operands+=" ${entry#*=}"
            done
        else
            operand=$((operand + 1))
        fi
    done
    if [[ -n $value_of ]]; then
        [[ $cur == = ]] && cur=
        _an1x_breed_value "$value_of" "$cur"
        return
    fi
    if [[ -z $ended && $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    local -a kinds=(${operands//,/ })
    _an1x_breed_value "${kinds[operand]:-$more}" "$cur"
}

complete -F _an1x_breed an1x-breed
)";

// Puts one space between words and none before the first; an empty list gives an empty string. The
// script splits these lists at spaces again, so a word must not hold one itself.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The line of _an1x_breed_value for an argument, or nothing to offer.
std::string ValueLine(const Argument& argument) {
    // In the generated lines "$2" is the word being completed, since _an1x_breed_value gets the
    // name as $1 and the word as $2. Nothing leaves the switch for the empty string, which
    // ValueLines takes as a reason to write no case.
    switch (argument.completion) {
    case Completion::BankFiles:
        return "_an1x_breed_files \"$2\" an1 syx";
    case Completion::Files:
        return "_an1x_breed_files \"$2\"";
    case Completion::Words:
        return "_an1x_breed_words \"$2\" one " + Joined(argument.words());
    case Completion::WordList:
        return "_an1x_breed_words \"$2\" list " + Joined(argument.words());
    case Completion::Nothing:
        break;
    }
    return {};
}

// What each option and operand that has something to offer offers, by its
// name: one means the same in every command that takes it.
std::map<std::string, std::string> ValueLines() {
    // A std::map sorts by name, so the script comes out in the same order whatever the order of
    // the commands.
    std::map<std::string, std::string> lines;
    for (const CommandSpec& command : Commands()) {
        std::vector<const Argument*> arguments;
        for (const OperandEntry& operand : command.operands)
            arguments.push_back(&operand.argument);
        for (const OptionEntry& option : command.options)
            arguments.push_back(&option.argument);
        // emplace keeps the line already there when a later command declares the same name, so an
        // option shared by several commands gets one case in the script.
        for (const Argument* argument : arguments)
            if (std::string line = ValueLine(*argument); !line.empty())
                lines.emplace(argument->name, line);
    }
    return lines;
}

// A name without a case matches nothing here, and COMPREPLY stays empty as the main function set
// it.
void WriteValueFunction(std::ostream& script) {
    script << "# What a value is completed with, by the name of its option or operand.\n"
           << "_an1x_breed_value() {\n"
           << "    case $1 in\n";
    for (const auto& [name, line] : ValueLines())
        script << "    " << name << ") " << line << " ;;\n";
    script << "    esac\n}\n\n";
}

void WriteDeclaredFunction(std::ostream& script) {
    script << "# Sets a command's options, those of them that take a value, its operands,\n"
           << "# those that come only with a flag and the one that repeats; fails for a\n"
           << "# word that is no command.\n"
           << "_an1x_breed_declared() {\n"
           << "    case $1 in\n";
    for (const CommandSpec& command : Commands()) {
        std::vector<std::string> options;
        std::vector<std::string> values;
        std::vector<std::string> operands;
        std::map<std::string, std::string> brought;
        std::string more;
        for (const OptionEntry& option : command.options) {
            options.emplace_back(option.argument.name);
            if (option.argument.TakesValue())
                values.emplace_back(option.argument.name);
        }
        // Added by hand because it is not among a command's declared options.
        options.emplace_back("--help");
        for (const OperandEntry& operand : command.operands) {
            // An operand that comes only with a flag is filed under that flag and kept out of the
            // plain operands. BANK2 and POS2 under --diff become "--diff=BANK2,POS2": the comma
            // holds the entry together while the main function splits the list at spaces, and is
            // turned into a space once the flag has been seen.
            if (!operand.flag.empty()) {
                std::string& names = brought[std::string(operand.flag)];
                names += (names.empty() ? "" : ",") + std::string(operand.argument.name);
                continue;
            }
            operands.emplace_back(operand.argument.name);
            // The repeating operand stands in operands for its first word and in more for those
            // that follow.
            if (operand.count == Count::OneOrMore)
                more = operand.argument.name;
        }
        std::vector<std::string> broughtEntries;
        for (const auto& [flag, names] : brought)
            broughtEntries.push_back(flag + "=" + names);
        script << "    " << command.name << ")\n"
               << "        options=\"" << Joined(options) << "\"\n"
               << "        values=\"" << Joined(values) << "\"\n"
               << "        operands=\"" << Joined(operands) << "\"\n"
               << "        brought=\"" << Joined(broughtEntries) << "\"\n"
               << "        more=" << more << " ;;\n";
    }
    // The failure makes the main function return at once with nothing to offer.
    script << "    *) return 1 ;;\n"
           << "    esac\n}\n\n";
}

} // namespace

// The variable _an1x_breed_commands is read by the main function when the first word after the
// tool's name is completed, so both must spell it alike.
std::string BashCompletionScript() {
    std::ostringstream script;
    script << "# bash completion for an1x-breed, made from the declarations of its commands\n"
           << "# and options when the tool was built.\n\n"
           << "_an1x_breed_commands=\"" << Joined(CommandNames()) << "\"\n\n"
           << kHelpers << '\n';
    WriteValueFunction(script);
    WriteDeclaredFunction(script);
    script << kMain;
    return script.str();
}

} // namespace an1x::cli
