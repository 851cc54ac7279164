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

// The section of a sound record byte other than the mode byte, from the
// byte ranges as users know them rather than from the core's constants.
SoundSection SectionOf(std::size_t k) {
    if (k <= 9)
        return SoundSection::Name;
    if (k <= 103)
        return SoundSection::Common;
    if (k <= 871)
        return SoundSection::FreeEg;
    if (k <= 987)
        return SoundSection::Scene1;
    return SoundSection::Scene2;
}

// Whether a byte of the common section holds a Free EG setting (trigger to
// the tracks' scene switches), which keeping the Free EG keeps too.
bool IsFreeEgSetting(std::size_t k) {
    return k >= 92 && k <= 103;
}

// One draw by the rules: the far end t lies the amount's share of the way
// from p1 to p2, truncated toward zero; MixByte(p1, t) is drawn in any case,
// and a kept section takes p1 instead.
Byte SteeredMix(Byte p1, Byte p2, bool kept, const BreedingOptions& options, RandomSource& random) {
    const int t = p1 + (p2 - p1) * options.Amount() / 100;
    const Byte drawn = MixByte(p1, static_cast<Byte>(t), random);
    return kept ? p1 : drawn;
}

bool Kept(std::size_t k, const BreedingOptions& options) {
    return options.Keeps(SectionOf(k)) ||
           (IsFreeEgSetting(k) && options.Keeps(SoundSection::FreeEg));
}

void MixHalf(const SoundRecord& parent1, std::size_t ownHalf, const SoundRecord& parent2,
             std::size_t pairedHalf, SoundRecord& child, bool adjustPitch,
             const BreedingOptions& options, RandomSource& random) {
    const SoundSection section = SectionOf(ownHalf);
    for (std::size_t j = 0; j < kHalfSize; ++j) {
        Byte& out = child[ownHalf + j];
        out = SteeredMix(parent1[ownHalf + j], parent2[pairedHalf + j], options.Keeps(section),
                         options, random);
        if (adjustPitch && !options.Keeps(section) && IsPitchOffset(j))
            SnapPitch(out);
    }
}

} // namespace

void PlainBreedSound(const ParentSound& parent1, const ParentSound& parent2,
                     const ChildSound& child, bool adjustPitch, RandomSource& random,
                     const BreedingOptions& options) {
    const SoundRecord& p1 = parent1.sound;
    const SoundRecord& p2 = parent2.sound;
    SoundRecord& out = child.sound;

    for (std::size_t k = kCommonBegin; k < kCommonEnd; ++k)
        out[k] =
            k == kModeByte ? p1[k] : SteeredMix(p1[k], p2[k], Kept(k, options), options, random);
    for (std::size_t k = kBlocksBegin; k < kBlocksEnd; ++k)
        out[k] = SteeredMix(p1[k], p2[k], Kept(k, options), options, random);

    const HalfPairing pairing = PairHalves(p1[kModeByte], p2[kModeByte]);
    MixHalf(p1, kHalfABegin, p2, pairing.forHalfA, out, adjustPitch, options, random);
    MixHalf(p1, kHalfBBegin, p2, pairing.forHalfB, out, adjustPitch, options, random);

    for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
        child.supplement[k] =
            SteeredMix(parent1.supplement[k], parent2.supplement[k],
                       options.Keeps(SoundSection::StepSequence), options, random);
}

} // namespace an1x::test
