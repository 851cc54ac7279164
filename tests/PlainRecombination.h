#pragma once

#include "breeding/climbing/Recombination.h"
#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"

namespace an1x::test {

// A climb's recombination of X with Y written out parameter by parameter,
// one draw at a time, straight from its description. The core's plan,
// tuned for speed, must match it byte for byte and draw for draw.
void PlainRecombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
                    const BreedingOptions& options, bool adjustPitch, RandomSource& random,
                    SoundCopy& child);

} // namespace an1x::test
