#include "PlainCrossing.h"

#include "breeding/options/SoundLayout.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <map>
#include <vector>

namespace an1x::test {
namespace {

using namespace sound;

struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

HalfPairing PairHalves(Byte mode1, Byte mode2) {
    if ((mode1 == 1 && mode2 == 2) || (mode1 == 2 && mode2 == 1))
        return {kScene2Begin, kScene1Begin};
    if (mode1 == 3 && mode2 == 1)
        return {kScene1Begin, kScene1Begin};
    if (mode1 == 3 && mode2 == 2)
        return {kScene2Begin, kScene2Begin};
    return {kScene1Begin, kScene2Begin};
}

bool IsPitchOffset(std::size_t j) {
    return std::ranges::find(kPitchOffsets, j) != std::end(kPitchOffsets);
}

// The section of a sound record byte other than the mode byte, from the
// byte ranges as users know them rather than from the core's constants.
SoundSection SectionOf(std::size_t k) {
    if (k >= bankfile::kSoundSize)
        return SoundSection::StepSequence;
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

// Whether the byte at record offset k lies in a parameter of a kept group.
bool InKeptGroup(std::size_t k, const BreedingOptions& options) {
    for (const Parameter& parameter : kParameters)
        if (k >= parameter.offset && k < parameter.End() && options.KeepsGroup(parameter.group))
            return true;
    return false;
}

bool Kept(std::size_t k, const BreedingOptions& options) {
    return options.Keeps(SectionOf(k)) ||
           (IsFreeEgSetting(k) && options.Keeps(SoundSection::FreeEg)) || InKeptGroup(k, options);
}

void MixHalf(const SoundRecord& parent1, std::size_t ownHalf, const SoundRecord& parent2,
             std::size_t pairedHalf, SoundRecord& child, bool adjustPitch,
             const BreedingOptions& options, RandomSource& random) {
    const SoundSection section = SectionOf(ownHalf);
    // The pitch bytes belong to the oscillators: kept with them, never snapped.
    const bool snap =
        adjustPitch && !options.Keeps(section) && !options.KeepsGroup(Group::Oscillators);
    for (std::size_t j = 0; j < kSceneSize; ++j) {
        Byte& out = child[ownHalf + j];
        out = SteeredMix(parent1[ownHalf + j], parent2[pairedHalf + j], Kept(ownHalf + j, options),
                         options, random);
        if (snap && IsPitchOffset(j))
            SnapPitch(out);
    }
}

// The bytes a parent holds at a child's record offset: parent 2's scenes
// are read from the halves paired with the child's.
struct ParentBytes {
    const ParentSound& parent;
    HalfPairing pairing;

    Byte At(std::size_t offset) const {
        if (offset >= bankfile::kSoundSize)
            return parent.supplement[offset - bankfile::kSoundSize];
        if (offset >= kScene2Begin)
            return parent.sound[pairing.forHalfB + offset - kScene2Begin];
        if (offset >= kScene1Begin)
            return parent.sound[pairing.forHalfA + offset - kScene1Begin];
        return parent.sound[offset];
    }
};

Byte& ChildAt(const ChildSound& child, std::size_t offset) {
    return offset >= bankfile::kSoundSize ? child.supplement[offset - bankfile::kSoundSize]
                                          : child.sound[offset];
}

bool IsLeader(std::size_t index) {
    for (const Parameter& parameter : kParameters)
        if (LeaderIndexOf(parameter) == static_cast<int>(index))
            return true;
    return false;
}

// Whole crossing, from its description: after the byte draws, a list takes
// parent 2's value when its first byte's raw draw, scaled onto 0 to 199,
// lies below the amount; what follows a list whose parents differ takes the
// bytes of the parent whose list the child took; a two-byte number (both
// low bytes of seven bits) becomes one value between the parents'; kept
// parameters stay parent 1's, a kept list counting as parent 1's.
void RewriteWhole(const ParentBytes& first, const ParentBytes& second, const ChildSound& child,
                  const std::vector<std::uint32_t>& draws, const BreedingOptions& options) {
    const int amount = options.Amount();
    const auto drawOf = [&](const Parameter& parameter) {
        // Every byte but the mode byte takes a draw, in record order.
        return draws[parameter.offset < kModeByte ? parameter.offset : parameter.offset - 1u];
    };
    const auto takesSecond = [&](const Parameter& parameter) {
        return static_cast<int>(std::uint64_t{drawOf(parameter)} * 200 >> 31) < amount;
    };
    const auto copy = [&](const Parameter& parameter, const ParentBytes& from) {
        for (std::size_t offset = parameter.offset; offset < parameter.End(); ++offset)
            ChildAt(child, offset) = from.At(offset);
    };
    struct Outcome {
        bool differ;
        bool tookSecond;
    };
    std::map<int, Outcome> leaders;
    for (std::size_t index = 0; index < kParameters.size(); ++index) {
        const Parameter& parameter = kParameters[index];
        if (parameter.offset == kModeByte || !IsLeader(index))
            continue;
        const bool tookSecond = !options.KeepsParameter(parameter) && takesSecond(parameter);
        leaders[static_cast<int>(index)] = {
            first.At(parameter.offset) != second.At(parameter.offset), tookSecond};
        copy(parameter, tookSecond ? second : first);
    }
    for (std::size_t index = 0; index < kParameters.size(); ++index) {
        const Parameter& parameter = kParameters[index];
        const int leader = LeaderIndexOf(parameter);
        if (parameter.offset == kModeByte || IsLeader(index) || options.KeepsParameter(parameter))
            continue;
        if (leader >= 0 && leaders.at(leader).differ) {
            copy(parameter, leaders.at(leader).tookSecond ? second : first);
        } else if (parameter.kind == Kind::List) {
            copy(parameter, takesSecond(parameter) ? second : first);
        } else if (parameter.IsPair()) {
            const std::size_t at = parameter.offset;
            if (first.At(at + 1) >= 128 || second.At(at + 1) >= 128)
                continue;
            const int a = first.At(at) * 128 + first.At(at + 1);
            const int b = second.At(at) * 128 + second.At(at + 1);
            const int reach = std::abs(b - a) * amount / 100;
            const int lowest = b >= a ? a : a - reach;
            const int value = lowest + static_cast<int>(std::uint64_t{drawOf(parameter)} *
                                                            static_cast<std::uint64_t>(reach + 1) >>
                                                        31);
            ChildAt(child, at) = static_cast<Byte>(value / 128);
            ChildAt(child, at + 1) = static_cast<Byte>(value % 128);
        }
    }
}

} // namespace

void PlainBreedSound(const ParentSound& parent1, const ParentSound& parent2,
                     const ChildSound& child, bool adjustPitch, RandomSource& random,
                     const BreedingOptions& options) {
    const SoundRecord& p1 = parent1.sound;
    const SoundRecord& p2 = parent2.sound;
    SoundRecord& out = child.sound;
    // Whole crossing reads the byte draws' raw values afterwards.
    std::vector<std::uint32_t> draws;
    if (options.Whole()) {
        RandomSource copy = random;
        draws.resize(bankfile::kSoundSize - 1 + bankfile::kSupplementSize);
        for (std::uint32_t& draw : draws)
            draw = copy.R31();
    }

    for (std::size_t k = kCommonBegin; k < kCommonEnd; ++k)
        out[k] =
            k == kModeByte ? p1[k] : SteeredMix(p1[k], p2[k], Kept(k, options), options, random);
    for (std::size_t k = kFreeEgBegin; k < kScene1Begin; ++k)
        out[k] = SteeredMix(p1[k], p2[k], Kept(k, options), options, random);

    const HalfPairing pairing = PairHalves(p1[kModeByte], p2[kModeByte]);
    MixHalf(p1, kScene1Begin, p2, pairing.forHalfA, out, adjustPitch, options, random);
    MixHalf(p1, kScene2Begin, p2, pairing.forHalfB, out, adjustPitch, options, random);

    for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
        child.supplement[k] = SteeredMix(parent1.supplement[k], parent2.supplement[k],
                                         Kept(bankfile::kSoundSize + k, options), options, random);
    if (options.Whole())
        RewriteWhole({parent1, {kScene1Begin, kScene2Begin}}, {parent2, pairing}, child, draws,
                     options);
}

} // namespace an1x::test
