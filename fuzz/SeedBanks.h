#pragma once

#include "Seed.h"

#include <cstddef>
#include <vector>

namespace an1x::fuzz {

// The most bytes the bank target takes. Under AddressSanitizer every block
// larger than 128 KiB is mapped afresh, so larger inputs run at a tenth of
// the speed; banks of up to 70 sounds with their extension sections (102
// without) still load whole.
inline constexpr std::size_t kBankInputLimit = 128000;

// Bank files to start the fuzzer from: complete banks of 0, 1 and 64 sounds
// with and without the extension sections, one with bytes after its last
// section, one that announces too many sounds, and a complete bank cut short
// inside each of its sections. None is longer than kBankInputLimit.
std::vector<Seed> MakeSeedBanks();

} // namespace an1x::fuzz
