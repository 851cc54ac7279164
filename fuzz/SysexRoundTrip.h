#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace an1x::fuzz {

// Reads `bytes` as a SysEx bank file. A refused file must hold no slots and
// name the byte at fault. A file that is read must have its voices in bank
// slots; written back as one user-voice message per filled slot, it must read
// again with the same voice in every slot, now each from a user voice.
// Returns what went wrong, or an empty string.
std::string CheckSysexRoundTrip(std::span<const std::uint8_t> bytes);

} // namespace an1x::fuzz
