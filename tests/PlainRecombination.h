#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/OffspringOrigins.h"
#include "breeding/RandomSource.h"
#include "breeding/Recombination.h"

namespace an1x::test {

// A climb's recombination of X with Y written out parameter by parameter,
// one draw at a time, straight from its description. The core's plan,
// tuned for speed, must match it byte for byte and draw for draw.
void PlainRecombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
                    const BreedingOptions& options, bool adjustPitch, RandomSource& random,
                    SoundCopy& child);

} // namespace an1x::test
