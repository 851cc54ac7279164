#pragma once

#include <cstddef>

namespace an1x::fuzz {

// The most bytes the bank and SysEx targets take. Under AddressSanitizer
// every block larger than 128 KiB is mapped afresh, and libFuzzer copies
// each input into a block of its own, so larger inputs run at a tenth of the
// speed. Banks of up to 70 sounds with their extension sections (102 without)
// and SysEx files of up to 65 voices still fit.
inline constexpr std::size_t kInputLimit = 128000;

// For LLVMFuzzerInitialize: adds -max_len=kInputLimit to the fuzzer's
// arguments unless they already set -max_len.
void LimitInputs(int* argc, char*** argv);

} // namespace an1x::fuzz
