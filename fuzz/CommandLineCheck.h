#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace an1x::fuzz {

// The words of a command line as one input: each word ends with a zero byte,
// which no word of a real command line can hold. A last word without one
// still counts.
std::vector<std::uint8_t> JoinWords(const std::vector<std::string>& words);
std::vector<std::string> SplitWords(std::span<const std::uint8_t> bytes);

// Gives the words in `bytes` to an1x-breed's argument parser. A refusal must
// say why; help and the version must have been asked for. An accepted line
// must hold values in their ranges, its required options, and no operand
// that looks like an option unless "--" ended the options, and must read
// back the same from the words that say it plainly. Returns what went
// wrong, or an empty string.
std::string CheckCommandLine(std::span<const std::uint8_t> bytes);

} // namespace an1x::fuzz
