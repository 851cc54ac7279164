#pragma once

#include "cli/Declarations.h"

namespace an1x::cli {

// list BANK: the 128 list entries as the desktop program shows them.
CommandSpec ListCommand();
// info BANK: what a bank file's header says and what its file holds.
CommandSpec InfoCommand();

} // namespace an1x::cli
