#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace an1x::fuzz {

// Gives `bytes` to a fresh document as a bank file image. An image that the
// layout refuses (cut short, or more than 128 sounds) must fail with one
// report and leave the document as it was. An image that loads must hold
// what the layout says, save as a complete bank, and load again into a fresh
// document with the same contents. Returns what went wrong, or an empty
// string.
std::string CheckBankRoundTrip(std::span<const std::uint8_t> bytes);

} // namespace an1x::fuzz
