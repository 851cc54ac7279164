#pragma once

#include <cstddef>

namespace an1x::midi {

// A MIDI cable carries 31250 bits a second, ten bits to a byte (start bit,
// eight data bits, stop bit): 0.32 ms a byte.
inline constexpr std::size_t kBitsPerSecond = 31250;
inline constexpr std::size_t kBitsPerByte = 10;

// How long `bytes` take on a cable, rounded up to whole milliseconds. A port
// accepts a message at once and sends it out afterwards, so the pause before
// the next message starts only when this time has passed.
constexpr int WireMilliseconds(std::size_t bytes) {
    return static_cast<int>((bytes * kBitsPerByte * 1000 + kBitsPerSecond - 1) / kBitsPerSecond);
}
static_assert(WireMilliseconds(1953) == 625);

// The pause the synth gets after each message to take it in.
inline constexpr int kMinPauseMs = 0;
inline constexpr int kMaxPauseMs = 1000;
inline constexpr int kDefaultPauseMs = 100;

} // namespace an1x::midi
