#pragma once

#include "cli/Declarations.h"

#include <ostream>
#include <string>
#include <vector>

namespace an1x::cli {

// The help is written for terminals of 80 columns.
inline constexpr std::size_t kHelpWidth = 79;

// A command's operands as its synopsis shows them: "BANK1", "POS1", ...;
// "BANK...". Optional operands come last, in brackets, after the flag
// they come with where they come with one: "BANK", "POS",
// "[--diff BANK2 POS2]".
std::vector<std::string> OperandItems(const CommandSpec& command);
// Whether `flag` brings optional operands of `command` with it.
bool BringsOperands(const CommandSpec& command, std::string_view flag);

// "an1x-breed classic BANK1 POS1 BANK2 POS2 -o OUT [--no-pitch] ...": the
// operands, the options a command requires, then the others in brackets,
// broken between them into lines of kHelpWidth that start under the first
// operand. Each line starts with `indent` spaces.
std::string Synopsis(const CommandSpec& command, std::size_t indent);

// "an1x-breed --help": every command's synopsis and what it does, and what
// they all share.
void PrintToolHelp(std::ostream& out);
// "an1x-breed COMMAND --help": its synopsis, what it does, and a line for
// each operand and option.
void PrintCommandHelp(const CommandSpec& command, std::ostream& out);

// The line a usage error ends with: where to find the help of `command`,
// or the tool's help when there is no command.
std::string HelpHint(const CommandSpec* command);

} // namespace an1x::cli
