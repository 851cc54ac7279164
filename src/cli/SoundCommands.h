#pragma once

#include "cli/CommandLine.h"

#include <ostream>

namespace an1x::cli {

// show BANK POS [--diff BANK2 POS2]: a sound's parameters, one a line:
// OFFSET, GROUP, NAME, VALUE, SHOWN, separated by tabs; with --diff only
// those whose values differ, with the second sound's VALUE and SHOWN after.
int RunShow(const CommandLine& line, std::ostream& out, std::ostream& err);

// check BANK...: every value outside the synth's ranges, one a line, then a
// count; exit 0 when there are none, 1 when there are.
int RunCheck(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace an1x::cli
