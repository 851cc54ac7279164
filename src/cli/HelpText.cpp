/*
 * Lays out the help texts from the commands' declarations, so a changed CommandSpec changes its
 * help too. OperandItems and SynopsisItems turn a command into pieces that stay whole, and
 * Synopsis joins these into lines. PrintToolHelp does so for the whole table and PrintCommandHelp
 * for one command, whose operands and options PrintEntry then sets in two columns.
 */
#include "cli/HelpText.h"

#include "cli/Commands.h"
#include "cli/EnglishText.h"

#include <algorithm>

namespace an1x::cli {
namespace {

constexpr std::string_view kTool = "an1x-breed";
// Where the help of an operand or option starts, unless its name is longer.
constexpr std::size_t kHelpColumn = 22;
constexpr std::size_t kNameIndent = 2;
constexpr std::size_t kSummaryIndent = 6;

constexpr std::string_view kShared =
    "Each BANK and IN is an .an1 bank file or a SysEx file of AN1x voices (.syx; a file whose "
    "first byte is F0 is read as SysEx, and a .syx file must be one). \"-\" as a BANK or IN "
    "reads standard input, once however often it is named. An OUT whose name ends in .syx gets "
    "the synth's user-voice messages, any other OUT a bank file; \"-o -\" writes to standard "
    "output, unless that is a terminal. OUT may not be one of the files read. POS is a list "
    "position, 1 to 128.\n\n"
    "Options come after the command, in any order, each at most once; \"--\" ends them. "
    "The words an option takes may be written in any case; a list is separated by commas, "
    "and a list of positions takes a run as \"5-9\". "
    "\"an1x-breed COMMAND --help\" (or \"an1x-breed help COMMAND\") tells what each of a "
    "command's operands and options takes.";

// The synopsis's words, each kept whole on a line: "BANK1", "[BANK2 POS2]",
// "-o OUT", "[--seed N]".
std::vector<std::string> SynopsisItems(const CommandSpec& command) {
    std::vector<std::string> items = OperandItems(command);
    // Two passes over the same options: the required ones come first and bare, the others after
    // them in brackets, each group in the order of declaration.
    for (const bool required : {true, false}) {
        for (const OptionEntry& option : command.options) {
            // A flag that brings operands already stands inside their brackets, as in "[--diff
            // BANK2 POS2]", and would otherwise be shown twice.
            if (option.required != required || BringsOperands(command, option.argument.name))
                continue;
            std::string item(option.argument.name);
            if (option.argument.TakesValue())
                item += " " + std::string(option.argument.valueName);
            items.push_back(required ? item : "[" + item + "]");
        }
    }
    return items;
}

// Paragraphs separated by an empty line, each wrapped.
void PrintParagraphs(std::string_view text, std::ostream& out) {
    while (!text.empty()) {
        // Without a further empty line, end is npos and substr takes all that is left, which is
        // the last paragraph.
        const std::size_t end = text.find("\n\n");
        out << Wrapped(text.substr(0, end), kHelpWidth, 0) << "\n";
        if (end == std::string_view::npos)
            return;
        out << "\n";
        text.remove_prefix(end + 2);
    }
}

// "  --seed N            starts the random source ...", the help wrapped
// under itself; a name too long for its column has the help on the next line.
void PrintEntry(const std::string& name, std::string_view help, std::ostream& out) {
    std::string line = std::string(kNameIndent, ' ') + name;
    // At least one space must part the name from its help. With the indent of 2, a name of 19
    // characters makes 21 and still fits before column 22; one of 20 goes on a line of its own.
    if (line.size() + 1 > kHelpColumn) {
        out << line << "\n";
        line.clear();
    }
    // Pads a short name up to the help column, or, after a long name, makes the emptied line all
    // spaces, so the help starts in the same column either way.
    line.resize(kHelpColumn, ' ');
    out << line << Wrapped(help, kHelpWidth, kHelpColumn) << "\n";
}

} // namespace

// An empty `flag` would match the operands that come with no flag, so callers pass an option's
// real name.
bool BringsOperands(const CommandSpec& command, std::string_view flag) {
    return std::ranges::any_of(
        command.operands, [flag](const OperandEntry& operand) { return operand.flag == flag; });
}

std::vector<std::string> OperandItems(const CommandSpec& command) {
    std::vector<std::string> items;
    // The optional operands, by the flag they come with (none for most).
    std::vector<std::pair<std::string_view, std::string>> optional;
    for (const OperandEntry& operand : command.operands) {
        const std::string name(operand.argument.name);
        if (operand.count != Count::Optional) {
            items.push_back(operand.count == Count::OneOrMore ? name + "..." : name);
            continue;
        }
        // Only the latest group is compared, so the operands of one flag have to be declared next
        // to each other; apart, they would give two brackets with the same flag. A new group's
        // text starts as the flag itself: "--diff" grows to "--diff BANK2" and then to "--diff
        // BANK2 POS2".
        if (optional.empty() || optional.back().first != operand.flag)
            optional.emplace_back(operand.flag, operand.flag);
        std::string& group = optional.back().second;
        // A group without a flag starts empty and gets no leading space. Its operands share one
        // bracket as well.
        group += (group.empty() ? "" : " ") + name;
    }
    // Added after the loop, so optional operands follow the others even if declared before them.
    for (const auto& [flag, group] : optional)
        items.push_back("[" + group + "]");
    return items;
}

std::string Synopsis(const CommandSpec& command, std::size_t indent) {
    std::string text =
        std::string(indent, ' ') + std::string(kTool) + " " + std::string(command.name);
    // The column of the first operand. For "show" with an indent of 2 the text is 2 + 10 + 1 + 4 =
    // 17 characters long, so operands start at column 18. Later lines get 17 spaces, and the space
    // before each item makes the 18th.
    const std::size_t continued = text.size() + 1;
    std::size_t column = text.size();
    for (const std::string& item : SynopsisItems(command)) {
        // The 1 counts the space before the item. An item longer than the room on a line is still
        // written whole and runs past the width.
        if (column + 1 + item.size() > kHelpWidth) {
            text += "\n" + std::string(continued - 1, ' ');
            column = continued - 1;
        }
        text += " " + item;
        column += 1 + item.size();
    }
    return text;
}

void PrintToolHelp(std::ostream& out) {
    out << "usage: " << kTool << " COMMAND [OPERAND | OPTION]...\n"
        << "       " << kTool << " COMMAND --help\n"
        << "       " << kTool << " --version\n\n"
        << "Commands:\n";
    for (const CommandSpec& command : Commands())
        out << Synopsis(command, kNameIndent) << "\n"
            << std::string(kSummaryIndent, ' ')
            << Wrapped(command.summary, kHelpWidth, kSummaryIndent) << "\n";
    out << "\n";
    PrintParagraphs(kShared, out);
}

void PrintCommandHelp(const CommandSpec& command, std::ostream& out) {
    const std::string usage = "usage:";
    // Laid out with 7 spaces in front, of which the first 6 are then replaced by "usage:". The
    // line breaks therefore already allow for that word, and later lines stay under the first
    // operand.
    const std::string synopsis = Synopsis(command, usage.size() + 1);
    out << usage << synopsis.substr(usage.size()) << "\n\n";
    // The name, summary and full stop form one sentence, so a summary has to start with a verb and
    // end without a stop.
    PrintParagraphs(std::string(kTool) + " " + std::string(command.name) + " " +
                        std::string(command.summary) + ".",
                    out);
    if (!command.about.empty()) {
        out << "\n";
        PrintParagraphs(command.about, out);
    }
    if (!command.operands.empty()) {
        out << "\nOperands:\n";
        for (const OperandEntry& operand : command.operands)
            PrintEntry(std::string(operand.argument.name), operand.argument.help, out);
    }
    out << "\nOptions:\n";
    for (const OptionEntry& option : command.options) {
        std::string name(option.argument.name);
        if (option.argument.TakesValue())
            name += " " + std::string(option.argument.valueName);
        PrintEntry(name, option.argument.help, out);
    }
    // Not among a command's declared options, so it is added here, which also leaves the heading
    // above never without an entry.
    PrintEntry("-h, --help", "prints this help", out);
}

// A null command means that no command is known to point to, so the hint names the tool's own
// help.
std::string HelpHint(const CommandSpec* command) {
    if (command == nullptr)
        return "Try \"" + std::string(kTool) + " --help\" for the commands.";
    return "Try \"" + std::string(kTool) + " " + std::string(command->name) +
           " --help\" for its operands and options.";
}

} // namespace an1x::cli
