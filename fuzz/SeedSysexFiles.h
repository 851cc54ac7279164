#pragma once

#include "Seed.h"

#include <vector>

namespace an1x::fuzz {

// SysEx files to start the fuzzer from, written by the program's own dump
// code: user voices for several devices, an edit-buffer set, voices among
// other messages and stray bytes, and files the reader refuses for each kind
// of fault. None is longer than kSysexInputLimit.
std::vector<Seed> MakeSeedSysexFiles();

} // namespace an1x::fuzz
