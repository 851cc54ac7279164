/*
 * Turns the words of one call into a ParseOutcome: a command to run with its ParsedCall, a request
 * for help or the version, or a usage error with its text. ParseArguments judges the first word
 * and hands a named command to ParseCommand, which looks for a help request, then fills the
 * ParsedCall from left to right, and last runs the checks on it. Problems travel as strings, an
 * empty one meaning none, and the first one found ends the parse. The outcome points to the
 * command's declaration, which has to outlive it.
 */
#include "cli/ArgumentParser.h"

#include "cli/Commands.h"
#include "cli/EnglishText.h"
#include "cli/HelpText.h"
#include "cli/QuotedText.h"

#include <algorithm>

namespace an1x::cli {
namespace {

using Kind = ParseOutcome::Kind;

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kHelp = "--help";
constexpr std::string_view kShortHelp = "-h";
constexpr std::string_view kVersion = "--version";

ParseOutcome Usage(const CommandSpec* command, std::string problem) {
    return {.kind = Kind::UsageError, .command = command, .problem = std::move(problem)};
}

bool IsHelp(std::string_view word) {
    return word == kHelp || word == kShortHelp;
}

// Compares whole names, so a shortened "--see" does not find "--seed". The pointer leads into
// `command.options` and holds only while that list is unchanged.
const OptionEntry* FindOption(const CommandSpec& command, std::string_view name) {
    const auto found = std::ranges::find_if(
        command.options, [name](const OptionEntry& entry) { return entry.argument.name == name; });
    return found == command.options.end() ? nullptr : &*found;
}

// "--seed=3" is "--seed" with the value "3"; "-o" and "--seed" have none.
struct OptionWord {
    // Both are views into the word that was split, which must outlive them.
    std::string_view name;
    // "--seed=" has an empty value, which is not the same as none: TakeOption then judges the
    // empty text and does not read the next word.
    std::optional<std::string_view> value;
};

OptionWord SplitOption(std::string_view word) {
    // The first '=' splits, so "--report=a=b.csv" has the value "a=b.csv". A word with a single
    // dash stays whole: "-o=x" is looked up under that full name.
    const std::size_t equals = word.find('=');
    if (!word.starts_with("--") || equals == std::string_view::npos)
        return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// Whether --help or -h stands among the options, where no option takes it
// as its value.
bool AsksForHelp(const CommandSpec& command, const std::vector<std::string>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == kEndOfOptions)
            return false;
        if (IsHelp(words[i]))
            return true;
        const OptionWord option = SplitOption(words[i]);
        const OptionEntry* entry = FindOption(command, option.name);
        // Steps over values just as TakeOption does, and the two must agree: in "--port -h" the -h
        // is the port's text, in "--port=x -h" it asks for help.
        if (entry && entry->argument.TakesValue() && !option.value)
            ++i;
    }
    return false;
}

std::string CheckOperandCount(const CommandSpec& command, std::size_t given) {
    // Every operand that is not optional adds one to the least. Two of those and an optional one
    // allow 2 or 3 words; a OneOrMore among them lifts the upper bound.
    std::size_t least = 0;
    bool unlimited = false;
    for (const OperandEntry& operand : command.operands) {
        least += operand.count == Count::Optional ? 0 : 1;
        unlimited = unlimited || operand.count == Count::OneOrMore;
    }
    if (given >= least && (unlimited || given <= command.operands.size()))
        return {};
    const std::string gave = given == 0 ? "no operands were given"
                                        : Counted(given, "operand", "operands") +
                                              (given == 1 ? " was given" : " were given");
    if (command.operands.empty())
        return std::string(command.name) + " takes no operands; " + gave;
    std::string operands;
    for (const std::string& item : OperandItems(command))
        operands += (operands.empty() ? "" : " ") + item;
    return std::string(command.name) + " takes " + operands + "; " + gave;
}

std::string CheckOperands(const ParsedCall& call) {
    const CommandSpec& command = call.Command();
    const std::vector<std::string>& given = call.Operands();
    if (std::string problem = CheckOperandCount(command, given.size()); !problem.empty())
        return problem;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // Words past the last declared operand are read by that last one, which is how a OneOrMore
        // takes many. With no operands declared, `size() - 1` would wrap round, but the count
        // check has by then refused any word, so the loop does not run.
        const Argument& declared =
            command.operands[std::min(i, command.operands.size() - 1)].argument;
        if (!declared.accepts(given[i]))
            return std::string(declared.name) + " must be " + declared.Expects() + ", not " +
                   Quoted(given[i]);
    }
    return {};
}

std::string CheckRequired(const ParsedCall& call) {
    for (const OptionEntry& entry : call.Command().options)
        if (entry.required && !call.OptionText(entry.argument.name))
            return std::string(call.Command().name) + " needs " + std::string(entry.argument.name) +
                   " " + std::string(entry.argument.valueName);
    return {};
}

// Reads the option `words[i]` into `call`, with the next word as its value
// where it takes one. Returns the problem, or an empty string.
std::string TakeOption(const std::vector<std::string>& words, std::size_t& i, ParsedCall& call) {
    const CommandSpec& command = call.Command();
    const OptionWord option = SplitOption(words[i]);
    const std::string name(option.name);
    const OptionEntry* entry = FindOption(command, option.name);
    if (!entry)
        return ShownName(name) + " is not an option of " + std::string(command.name);
    if (call.OptionText(name))
        return name + " is given more than once";
    const Argument& declared = entry->argument;
    if (!declared.TakesValue()) {
        if (option.value)
            return name + " takes no value";
        call.SetOption(name, {});
        return {};
    }
    // Keeps the `++i` below within the list when the option is the last word.
    if (!option.value && i + 1 >= words.size())
        return name + " needs a value: " + declared.Expects();
    // The next word is the value whatever it looks like, even "--" or another option's name. `i`
    // is the loop counter of ParseCommand, so moving it here keeps the value from being read again
    // as an operand.
    const std::string value = option.value ? std::string(*option.value) : words[++i];
    if (!declared.accepts(value))
        return declared.refusal ? name + ": " + declared.refusal(value)
                                : name + " takes " + declared.Expects() + ", not " + Quoted(value);
    call.SetOption(name, value);
    return {};
}

ParseOutcome ParseCommand(const CommandSpec& command, const std::vector<std::string>& words) {
    // Goes first so that help is given even when other words are wrong or operands are absent.
    if (AsksForHelp(command, words))
        return {.kind = Kind::Help, .command = &command};
    ParsedCall call(command);
    bool optionsEnded = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Has to come before the LooksLikeOption test, which holds for "--" too. Only the first
        // "--" is dropped; a second one becomes an operand.
        if (!optionsEnded && words[i] == kEndOfOptions) {
            optionsEnded = true;
        } else if (optionsEnded || !LooksLikeOption(words[i])) {
            call.AddOperand(words[i]);
        } else if (std::string problem = TakeOption(words, i, call); !problem.empty()) {
            return Usage(&command, std::move(problem));
        }
    }
    // The command's own check comes last, so it can count on valid operands and on the required
    // options being there. It may be null.
    for (const auto check : {CheckOperands, CheckRequired, command.check}) {
        if (check == nullptr)
            continue;
        if (std::string problem = check(call); !problem.empty())
            return Usage(&command, std::move(problem));
    }
    return {.kind = Kind::Run, .command = &command, .call = std::move(call)};
}

// Whether some command takes the option `name`.
bool IsAnyCommandsOption(std::string_view name) {
    return std::ranges::any_of(Commands(), [name](const CommandSpec& command) {
        return FindOption(command, name) != nullptr;
    });
}

// A first word that names no command.
ParseOutcome NoCommand(const std::string& word) {
    const std::string commands = "the commands are " + JoinedList(CommandNames(), "and");
    // Tells a misplaced option from an unknown one: "--seed=3" as the first word is cut to
    // "--seed", found among the commands' options, and answered with the advice to put it after a
    // command.
    if (LooksLikeOption(word) && IsAnyCommandsOption(SplitOption(word).name))
        return Usage(nullptr, ShownName(word) + " comes after a command; " + commands);
    if (LooksLikeOption(word))
        return Usage(nullptr, ShownName(word) + " is not an option; " + std::string(kVersion) +
                                  " prints the version and " + std::string(kHelp) +
                                  " the commands");
    return Usage(nullptr, Quoted(word) + " is not a command; " + commands);
}

} // namespace

bool LooksLikeOption(std::string_view word) {
    return word.size() > 1 && word.front() == '-';
}

ParseOutcome ParseArguments(const std::vector<std::string>& words) {
    if (words.empty())
        return Usage(nullptr, "no command given");
    const std::string& first = words.front();
    if (IsHelp(first) || first == kVersion) {
        if (words.size() > 1)
            return Usage(nullptr, first + (first == kVersion ? " comes alone"
                                                             : " comes alone or after a command"));
        // `command` stays null here, which asks for the help on every command.
        return {.kind = first == kVersion ? Kind::Version : Kind::Help};
    }
    const CommandSpec* command = FindCommand(first);
    if (!command)
        return NoCommand(first);
    return ParseCommand(*command, words);
}

} // namespace an1x::cli
