#pragma once

#include "Seed.h"

#include <vector>

namespace an1x::fuzz {

// Bank files to start the fuzzer from: complete banks of 0, 1 and 64 sounds
// with and without the extension sections, one with bytes after its last
// section, one that announces too many sounds, and a complete bank cut short
// inside each of its sections. None is longer than kBankInputLimit.
std::vector<Seed> MakeSeedBanks();

} // namespace an1x::fuzz
