#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/RandomSource.h"
#include "sound/Parameter.h"
#include "sound/SoundView.h"

namespace an1x {

// What climbing needs of the mutation rules and the parameter table, in one
// place: which parameters never change, which values a parameter may take
// in a given sound, and the light mutation that follows every recipe.

// The name and the controls a player relies on (Mutation.h lists them).
bool NeverChanged(const sound::Parameter& parameter);

// The closed range of values the synth accepts for `parameter` in `sound`,
// as the sound's own types give it (the table's MeaningIn). A parameter its
// types leave unused takes any value and means nothing.
struct ValueRange {
    int min;
    int max;
    bool used = true;
};
ValueRange LegalRange(const sound::Parameter& parameter, const sound::SoundView& sound);

// Varies `sound` a little: each parameter that `options` do not keep and
// that NeverChanged allows changes with probability `percent`, a number
// (a two-byte one as one value) by up to `percent` of its range either way,
// a list to another item, a free EG track by one shift of all its points.
// 0 changes nothing and draws nothing.
void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random);

} // namespace an1x
