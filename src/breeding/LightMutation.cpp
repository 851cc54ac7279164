/*
 * Gives a parameter's legal range in a sound, and varies sounds by a percentage. LightMutation
 * builds its plan once at full strength, and Apply runs it at each child's own percentage;
 * MutateLightly does both for a single sound.
 */
#include "breeding/LightMutation.h"

#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>

namespace an1x {
namespace {

constexpr int kPercent = 100;
// The plan's own strength, which Apply replaces with the child's.
constexpr MutationStrength kPlanned{kPercent, kPercent};

} // namespace

ValueRange LegalRange(const sound::Parameter& parameter, const sound::SoundView& sound) {
    // Most parameters mean the same in every sound: their own range, at once.
    if (parameter.meanings.empty())
        return {parameter.min, parameter.max};
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    return {meaning.min, meaning.max, meaning.used};
}

LightMutation::LightMutation(const SoundCopy& grownFrom, const BreedingOptions& options)
    : plan_({grownFrom.sound, grownFrom.supplement}, kPlanned, options, true) {}

void LightMutation::Apply(sound::MutableSoundView sound, int percent, RandomSource& random) const {
    // Out-of-range strengths are pulled in: 130 acts as 100, and -5 as 0, which leaves the sound
    // and `random` untouched.
    percent = std::clamp(percent, 0, kPercent);
    if (percent > 0)
        plan_.VaryInPlace(sound, {percent, percent}, random);
}

void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random) {
    // The plan is built from a SoundCopy, so the view is first copied out, its supplement bytes
    // starting at kSupplementOffset.
    SoundCopy grownFrom;
    for (std::size_t k = 0; k < grownFrom.sound.size(); ++k)
        grownFrom.sound[k] = sound.At(k);
    for (std::size_t k = 0; k < grownFrom.supplement.size(); ++k)
        grownFrom.supplement[k] = sound.At(sound::kSupplementOffset + k);
    LightMutation(grownFrom, options).Apply(sound, percent, random);
}

} // namespace an1x
