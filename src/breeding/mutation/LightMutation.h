#pragma once

#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"
#include "sound/Parameter.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

namespace an1x {

// What climbing needs of the mutation rules and the parameter table, in one
// place: which values a parameter may take in a given sound, and the light
// mutation that follows every recipe. What never changes is the mutation's
// own rule (NeverMutated).

// The closed range of values the synth accepts for `parameter` in `sound`,
// as the sound's own types give it (the table's MeaningIn). A parameter its
// types leave unused takes any value and means nothing.
struct ValueRange {
    int min;
    int max;
    bool used = true;
};
// Inline, so that the caller holds the range in registers: returned from a
// call, its flag is written alone and read back with the two numbers, a
// stall that costs more than finding the range.
inline ValueRange LegalRange(const sound::Parameter& parameter, const sound::SoundView& sound) {
    // Most parameters mean the same in every sound: their own range, at once.
    if (parameter.meanings.empty())
        return {parameter.min, parameter.max};
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    return {meaning.min, meaning.max, meaning.used};
}

// `sound` with each value outside the range its own types give folded back
// into it, as a mutation folds a step past an end, and each character of
// its name outside the synth's set a space: what a climb breeds from, so
// that no child inherits a value the synth refuses.
void FoldIntoRanges(SoundCopy& sound);

// How many parameters of `to` a listener hears moved from `from`: a list
// item changed, or a number or a point of a free EG track moved by at least
// kAudiblePercent of its range. The name does not count. Counting stops at
// `enough`.
inline constexpr int kAudiblePercent = 2;
int AudibleMoves(const SoundCopy& from, const SoundCopy& to,
                 int enough = static_cast<int>(sound::kParameters.size()));

// The light mutation: the mutation's own rules (MutationPlan) at rate and
// depth `percent`, a coarse pitch moving by whole octaves as with "Adjust
// Pitch" (`adjustPitch`), so that a child's intervals survive. Worked out once from the
// sound the children grew from (a recipe's X), for all of them; each child
// moves from its own values. 0 changes nothing and draws nothing.
class LightMutation {
public:
    LightMutation(const SoundCopy& grownFrom, const BreedingOptions& options,
                  bool adjustPitch = true);

    void Apply(sound::MutableSoundView sound, int percent, RandomSource& random) const;
    // The same at a rate and depth of their own.
    void Apply(sound::MutableSoundView sound, const MutationStrength& strength,
               RandomSource& random) const;

private:
    MutationPlan plan_;
};

// One sound varied so, by a plan of its own.
void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random);

} // namespace an1x
