/*
 * Keeps the table of commands and answers lookups by name from it. The help command defined here
 * is an entry of that table and reads it in turn: its operand is accepted only when FindCommand
 * knows the word, and RunHelp then looks the same word up again to print that command's help, or
 * prints the tool's help when there is no operand.
 */
#include "cli/Commands.h"

#include "cli/AudioCommands.h"
#include "cli/BankCommands.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/Console.h"
#include "cli/ConvertCommand.h"
#include "cli/HelpText.h"
#include "cli/MidiCommands.h"
#include "cli/ParsedCall.h"
#include "cli/SoundCommands.h"
#include "cli/SyxCommand.h"

#include <algorithm>

namespace an1x::cli {
namespace {

std::optional<std::string> ReadCommandName(std::string_view text) {
    if (!FindCommand(text))
        return std::nullopt;
    return std::string(text);
}

constexpr ValueType<std::string> kCommandName{"one of", ReadCommandName, Completion::Words,
                                              CommandNames};
constexpr Operand<std::string> kCommand{"COMMAND", kCommandName, "the command to tell about"};

int RunHelp(const ParsedCall& call, Console& console) {
    // The dereference relies on the operand having passed ReadCommandName, which refuses a word
    // that FindCommand does not know.
    if (const std::string* name = call.OperandText(kCommand.name))
        PrintCommandHelp(*FindCommand(*name), console.Out());
    else
        PrintToolHelp(console.Out());
    return kExitSuccess;
}

CommandSpec HelpCommand() {
    return {.name = "help",
            .summary = "tells what COMMAND does and what it takes, or lists the commands",
            .operands = {Optional(kCommand)},
            .options = {},
            .about = "The same as \"an1x-breed COMMAND --help\", or \"an1x-breed --help\" "
                     "without COMMAND.",
            .run = RunHelp};
}

} // namespace

const std::vector<CommandSpec>& Commands() {
    // Built on the first call and kept until the program ends, so the pointers FindCommand gives
    // out stay valid. A function called in this list must not call Commands() itself, as the
    // static is still being initialized then; HelpCommand only stores the functions that do.
    static const std::vector<CommandSpec> commands{
        ListCommand(),      InfoCommand(),     ShowCommand(),       CheckCommand(),
        ClassicCommand(),   ChemicalCommand(), MutateCommand(),     ClimbCommand(),
        ConstrictCommand(), SyxCommand(),      ConvertCommand(),    PortsCommand(),
        ReceiveCommand(),   SendCommand(),     AudioPortsCommand(), RecordCommand(),
        MatchCommand(),     HelpCommand(),
    };
    return commands;
}

const CommandSpec* FindCommand(std::string_view name) {
    const auto found = std::ranges::find_if(
        Commands(), [name](const CommandSpec& command) { return command.name == name; });
    return found == Commands().end() ? nullptr : &*found;
}

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const CommandSpec& command : Commands())
        names.emplace_back(command.name);
    return names;
}

} // namespace an1x::cli
