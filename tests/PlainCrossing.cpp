#include "PlainCrossing.h"

#include "breeding/SoundLayout.h"

#include <algorithm>

namespace an1x::test {
namespace {

using namespace sound;

struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

HalfPairing PairHalves(Byte mode1, Byte mode2) {
    if ((mode1 == 1 && mode2 == 2) || (mode1 == 2 && mode2 == 1))
        return {kHalfBBegin, kHalfABegin};
    if (mode1 == 3 && mode2 == 1)
        return {kHalfABegin, kHalfABegin};
    if (mode1 == 3 && mode2 == 2)
        return {kHalfBBegin, kHalfBBegin};
    return {kHalfABegin, kHalfBBegin};
}

bool IsPitchOffset(std::size_t j) {
    return std::ranges::find(kPitchOffsets, j) != std::end(kPitchOffsets);
}

void MixHalf(const SoundRecord& parent1, std::size_t ownHalf, const SoundRecord& parent2,
             std::size_t pairedHalf, SoundRecord& child, bool adjustPitch, RandomSource& random) {
    for (std::size_t j = 0; j < kHalfSize; ++j) {
        Byte& out = child[ownHalf + j];
        out = MixByte(parent1[ownHalf + j], parent2[pairedHalf + j], random);
        if (adjustPitch && IsPitchOffset(j))
            SnapPitch(out);
    }
}

} // namespace

void PlainBreedSound(const ParentSound& parent1, const ParentSound& parent2,
                     const ChildSound& child, bool adjustPitch, RandomSource& random) {
    const SoundRecord& p1 = parent1.sound;
    const SoundRecord& p2 = parent2.sound;
    SoundRecord& out = child.sound;

    for (std::size_t k = kCommonBegin; k < kCommonEnd; ++k)
        out[k] = k == kModeByte ? p1[k] : MixByte(p1[k], p2[k], random);
    for (std::size_t k = kBlocksBegin; k < kBlocksEnd; ++k)
        out[k] = MixByte(p1[k], p2[k], random);

    const HalfPairing pairing = PairHalves(p1[kModeByte], p2[kModeByte]);
    MixHalf(p1, kHalfABegin, p2, pairing.forHalfA, out, adjustPitch, random);
    MixHalf(p1, kHalfBBegin, p2, pairing.forHalfB, out, adjustPitch, random);

    for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
        child.supplement[k] = MixByte(parent1.supplement[k], parent2.supplement[k], random);
}

} // namespace an1x::test
