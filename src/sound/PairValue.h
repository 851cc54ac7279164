#pragma once

#include "bank/BankRecords.h"

// A number wider than seven bits, as a sound stores it: two bytes, high then
// low, seven bits in each (high * 128 + low). Every reader and writer of such
// a value goes through these.
namespace an1x::sound {

inline constexpr int kPairBits = 7;
inline constexpr int kPairRadix = 1 << kPairBits;

// Whether a pair's low byte holds seven bits, as the synth writes it; a
// file may hold another byte there, which no value stands for.
constexpr bool IsSevenBit(Byte low) {
    return low < kPairRadix;
}

// The value that a pair's two bytes stand for.
constexpr int JoinPair(Byte high, Byte low) {
    return high * kPairRadix + low;
}

// The two bytes that store `value`, 0 to 16383. Shifts rather than
// divisions: for such values they agree, and they cost no sign correction on
// the paths that write hundreds of them a child.
struct PairBytes {
    Byte high;
    Byte low;
};
template <typename Value> constexpr PairBytes SplitPair(Value value) {
    return {static_cast<Byte>(value >> kPairBits), static_cast<Byte>(value & (kPairRadix - 1))};
}

static_assert(JoinPair(SplitPair(16383).high, SplitPair(16383).low) == 16383 &&
              SplitPair(300).high == 2 && SplitPair(300).low == 44);

} // namespace an1x::sound
