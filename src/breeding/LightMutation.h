#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/Mutation.h"
#include "breeding/OffspringOrigins.h"
#include "breeding/RandomSource.h"
#include "sound/Parameter.h"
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
ValueRange LegalRange(const sound::Parameter& parameter, const sound::SoundView& sound);

// The light mutation: the mutation's own rules (MutationPlan) at rate and
// depth `percent`, a coarse pitch moving by whole octaves as with "Adjust
// Pitch", so that a child's intervals survive. Worked out once from the
// sound the children grew from (a recipe's X), for all of them; each child
// moves from its own values. 0 changes nothing and draws nothing.
class LightMutation {
public:
    LightMutation(const SoundCopy& grownFrom, const BreedingOptions& options);

    void Apply(sound::MutableSoundView sound, int percent, RandomSource& random) const;

private:
    MutationPlan plan_;
};

// One sound varied so, by a plan of its own.
void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random);

} // namespace an1x
