#pragma once

#include "cli/CommandLine.h"

#include <ostream>

namespace an1x::cli {

// Writes a bank, or one sound of it, as the synth's user-voice messages back
// to back. Returns the exit code.
int RunSyx(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace an1x::cli
