#pragma once

#include "breeding/mutation/Mutation.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"
#include "sound/SoundView.h"

namespace an1x::test {

// Mutation written out parameter by parameter, one draw at a time, straight
// from its description. The core's mutation plan, tuned for speed, must
// match it byte for byte and draw for draw.
void PlainMutate(const sound::SoundView& parent, sound::MutableSoundView child,
                 const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
                 RandomSource& random);

} // namespace an1x::test
