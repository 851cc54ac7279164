#include "breeding/mutation/LightMutation.h"

#include "sound/ParameterTable.h"

#include <algorithm>
#include <cstdlib>

namespace an1x {
namespace {

constexpr int kPercent = 100;
// The plan's own strength, which Apply replaces with the child's.
constexpr MutationStrength kPlanned{kPercent, kPercent};

// A value past an end of [min, max] mirrored back into it as often as it
// takes, each end counting once on each side, as a mutation's step folds.
int Folded(int value, int min, int max) {
    const int width = max - min + 1;
    int t = (value - min) % (2 * width);
    t += t < 0 ? 2 * width : 0;
    return t < width ? min + t : max - (t - width);
}

// The smallest move of a number of this range that a listener hears.
int AudibleStep(int min, int max) {
    return std::max(1, ((max - min) * kAudiblePercent + kPercent - 1) / kPercent);
}

} // namespace

void FoldIntoRanges(SoundCopy& copy) {
    sound::MutableSoundView sound(copy.sound, copy.supplement);
    // Leaders come before their followers in the table, so that each
    // follower is folded into the range its folded leader gives.
    for (const sound::Parameter& parameter : sound::kParameters) {
        if (parameter.kind == sound::Kind::Points)
            continue;
        if (parameter.kind == sound::Kind::Name) {
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                if (sound.At(k) < parameter.min || sound.At(k) > parameter.max)
                    sound.At(k) = ' ';
            continue;
        }
        const ValueRange range = LegalRange(parameter, sound.View());
        const int value = sound.View().Value(parameter);
        if (range.used && (value < range.min || value > range.max))
            sound.SetValue(parameter, Folded(value, range.min, range.max));
    }
}

int AudibleMoves(const SoundCopy& fromCopy, const SoundCopy& toCopy, int enough) {
    const sound::SoundView from(fromCopy.sound, fromCopy.supplement);
    const sound::SoundView to(toCopy.sound, toCopy.supplement);
    int moves = 0;
    for (const sound::Parameter& parameter : sound::kParameters) {
        if (moves >= enough)
            break;
        switch (parameter.kind) {
        case sound::Kind::Name:
            break;
        case sound::Kind::List:
            moves += from.Value(parameter) != to.Value(parameter) ? 1 : 0;
            break;
        case sound::Kind::Number:
            moves += std::abs(from.Value(parameter) - to.Value(parameter)) >=
                             AudibleStep(parameter.min, parameter.max)
                         ? 1
                         : 0;
            break;
        case sound::Kind::Points: {
            // A track lies whole in the sound record, and a light mutation
            // mostly leaves it as it was: compared whole first.
            const auto track = static_cast<std::ptrdiff_t>(parameter.offset);
            if (std::equal(fromCopy.sound.begin() + track,
                           fromCopy.sound.begin() + track + parameter.size,
                           toCopy.sound.begin() + track))
                break;
            const int step = AudibleStep(parameter.min, parameter.max);
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                if (std::abs(from.At(k) - to.At(k)) >= step) {
                    ++moves;
                    break;
                }
            break;
        }
        }
    }
    return moves;
}

LightMutation::LightMutation(const SoundCopy& grownFrom, const BreedingOptions& options,
                             bool adjustPitch)
    : plan_({grownFrom.sound, grownFrom.supplement}, kPlanned, options, adjustPitch,
            MutationPlan::Use::VaryInPlace) {}

void LightMutation::Apply(sound::MutableSoundView sound, int percent, RandomSource& random) const {
    Apply(sound, {percent, percent}, random);
}

void LightMutation::Apply(sound::MutableSoundView sound, const MutationStrength& strength,
                          RandomSource& random) const {
    const int rate = std::clamp(strength.rate, 0, kPercent);
    if (rate > 0)
        plan_.VaryInPlace(sound, {rate, std::clamp(strength.depth, 0, kPercent)}, random);
}

void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random) {
    SoundCopy grownFrom;
    for (std::size_t k = 0; k < grownFrom.sound.size(); ++k)
        grownFrom.sound[k] = sound.At(k);
    for (std::size_t k = 0; k < grownFrom.supplement.size(); ++k)
        grownFrom.supplement[k] = sound.At(sound::kSupplementOffset + k);
    LightMutation(grownFrom, options).Apply(sound, percent, random);
}

} // namespace an1x
