#pragma once

#include "bank/BankRecords.h"
#include "breeding/options/SoundLayout.h"

#include <cstddef>

namespace an1x {

// Which of parent 2's halves (its two scenes) a crossing meets each of
// parent 1's with, as offsets in parent 2's sound record. Parent 1's mode
// byte and parent 2's decide: the scenes each plays meet.
struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

constexpr HalfPairing PairHalves(Byte mode1, Byte mode2) {
    using namespace sound;
    constexpr HalfPairing kStraight{kScene1Begin, kScene2Begin};
    constexpr HalfPairing kSwapped{kScene2Begin, kScene1Begin};
    constexpr HalfPairing kBothA{kScene1Begin, kScene1Begin};
    constexpr HalfPairing kBothB{kScene2Begin, kScene2Begin};
    if ((mode1 == 1 && mode2 == 2) || (mode1 == 2 && mode2 == 1))
        return kSwapped;
    if (mode1 == 3 && mode2 == 1)
        return kBothA;
    if (mode1 == 3 && mode2 == 2)
        return kBothB;
    return kStraight;
}

// The offset in parent 2 that a child's byte at `offset` is drawn against.
constexpr std::size_t OffsetInParent2(HalfPairing halves, std::size_t offset) {
    using namespace sound;
    if (offset >= kScene1Begin && offset < kScene2Begin)
        return offset - kScene1Begin + halves.forHalfA;
    if (offset >= kScene2Begin && offset < bankfile::kSoundSize)
        return offset - kScene2Begin + halves.forHalfB;
    return offset;
}

} // namespace an1x
