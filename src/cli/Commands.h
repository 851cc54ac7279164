#pragma once

#include "cli/Declarations.h"

#include <string>
#include <string_view>
#include <vector>

namespace an1x::cli {

// Every command of an1x-breed, in the order the help lists them.
const std::vector<CommandSpec>& Commands();
// The command of that name, or null.
const CommandSpec* FindCommand(std::string_view name);
std::vector<std::string> CommandNames();

} // namespace an1x::cli
