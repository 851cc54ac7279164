/*
 * Crosses two parent sounds byte by byte, each child byte drawn between the parents' bytes at
 * matching positions. The mode byte is copied from parent 1 and, with parent 2's, decides which of
 * parent 2's halves meets each half of parent 1. Draws are taken in record order, then for the
 * supplement, which is the numbering DrawIndex relies on.
 */
#include "breeding/SoundCrossing.h"

#include "breeding/SoundLayout.h"

#include <algorithm>
#include <cstdint>

namespace an1x {
namespace {

// Which of parent 2's halves meets each of parent 1's, given both mode bytes.
struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

// The order of the arguments matters: modes 3 and 1 give half A twice, while 1 and 3 pair
// straight.
HalfPairing PairHalves(Byte mode1, Byte mode2) {
    constexpr HalfPairing kStraight{sound::kHalfABegin, sound::kHalfBBegin};
    constexpr HalfPairing kSwapped{sound::kHalfBBegin, sound::kHalfABegin};
    constexpr HalfPairing kBothA{sound::kHalfABegin, sound::kHalfABegin};
    constexpr HalfPairing kBothB{sound::kHalfBBegin, sound::kHalfBBegin};
    if ((mode1 == 1 && mode2 == 2) || (mode1 == 2 && mode2 == 1))
        return kSwapped;
    if (mode1 == 3 && mode2 == 1)
        return kBothA;
    if (mode1 == 3 && mode2 == 2)
        return kBothB;
    return kStraight;
}

void MixHalf(const SoundRecord& parent1, std::size_t ownHalf, const SoundRecord& parent2,
             std::size_t pairedHalf, SoundRecord& child, bool adjustPitch, RandomSource& random) {
    for (std::size_t j = 0; j < sound::kHalfSize; ++j) {
        Byte& out = child[ownHalf + j];
        out = MixByte(parent1[ownHalf + j], parent2[pairedHalf + j], random);
        // Snapping follows the draw, so it leaves the draw sequence unchanged, but it can leave
        // the parents' range: 45 and 47 give 40.
        if (adjustPitch &&
            std::ranges::find(sound::kPitchOffsets, j) != std::end(sound::kPitchOffsets))
            SnapPitch(out);
    }
}

} // namespace

Byte MixByte(Byte a, Byte b, RandomSource& random) {
    const auto [lo, hi] = std::minmax(a, b);
    // Equal bytes still use up a draw, which keeps later draws at their fixed indexes.
    const std::uint32_t draw = random.R31();
    // The added 1 makes hi reachable and the divisor nonzero: 10 and 14 give 10 + draw % 5.
    return static_cast<Byte>(lo + draw % (static_cast<std::uint32_t>(hi - lo) + 1u));
}

void SnapPitch(Byte& value) {
    constexpr int kCentre = 40;
    constexpr int kStep = 12;
    // The remainder keeps its sign, so values move towards 40 from either side: 51 and 35 both
    // become 40, 27 becomes 28.
    const int remainder = (value - kCentre) % kStep; // C++ truncates toward zero
    value = static_cast<Byte>(value - remainder);
}

void BreedSound(const ParentSound& parent1, const ParentSound& parent2, const ChildSound& child,
                bool adjustPitch, RandomSource& random) {
    const SoundRecord& p1 = parent1.sound;
    const SoundRecord& p2 = parent2.sound;
    SoundRecord& out = child.sound;

    for (std::size_t k = sound::kCommonBegin; k < sound::kCommonEnd; ++k)
        out[k] = k == sound::kModeByte ? p1[k] : MixByte(p1[k], p2[k], random);
    for (std::size_t k = sound::kBlocksBegin; k < sound::kBlocksEnd; ++k)
        out[k] = MixByte(p1[k], p2[k], random);

    const HalfPairing pairing = PairHalves(p1[sound::kModeByte], p2[sound::kModeByte]);
    MixHalf(p1, sound::kHalfABegin, p2, pairing.forHalfA, out, adjustPitch, random);
    MixHalf(p1, sound::kHalfBBegin, p2, pairing.forHalfB, out, adjustPitch, random);

    for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
        child.supplement[k] = MixByte(parent1.supplement[k], parent2.supplement[k], random);
}

} // namespace an1x
