#pragma once

#include "cli/Declarations.h"

namespace an1x::cli {

// show BANK POS [BANK2 POS2] [--diff]: a sound's parameters, one a line:
// OFFSET, GROUP, NAME, VALUE, SHOWN, separated by tabs; with --diff only
// those whose values differ, with the second sound's VALUE and SHOWN after,
// exiting 0 when none differ, 1 when some do, 2 on trouble.
CommandSpec ShowCommand();

// check BANK...: every value outside the ranges the sound's own types give,
// one a line, then a count; exit 0 when there are none, 1 when there are, 2
// when a bank could not be read (the others are still checked).
CommandSpec CheckCommand();

} // namespace an1x::cli
