#pragma once

#include "Seed.h"

#include <vector>

namespace an1x::fuzz {

// an1x-breed command lines to start the fuzzer from, as CheckCommandLine
// takes them: every command with every option at the ends of its range, and
// lines the parser refuses for each of its reasons.
std::vector<Seed> MakeSeedCommandLines();

} // namespace an1x::fuzz
