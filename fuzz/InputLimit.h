#pragma once

#include <cstddef>

namespace an1x::fuzz {

// The most bytes each target takes.
//
// Banks: under AddressSanitizer every block larger than 128 KiB is mapped
// afresh, and libFuzzer copies each input into a block of its own, so larger
// inputs run at a tenth of the speed. Banks of up to 70 sounds with their
// extension sections (102 without) still fit.
inline constexpr std::size_t kBankInputLimit = 128000;
// SysEx files: ten user-voice messages. Every path of the reader is reached
// with a few messages; more of them only repeat the same code, and the round
// trip costs time in proportion to the bytes (a 90 KB file runs at a quarter
// of the speed of 20 KB ones).
inline constexpr std::size_t kSysexInputLimit = 20000;
// Command lines: libFuzzer's own default, said here so that the seeds are
// checked against it.
inline constexpr std::size_t kCommandLineInputLimit = 4096;

// For LLVMFuzzerInitialize: adds -max_len=`limit` to the fuzzer's arguments
// unless they already set -max_len.
void LimitInputs(int* argc, char*** argv, std::size_t limit);

} // namespace an1x::fuzz
