#pragma once

#include "breeding/crossing/SoundCrossing.h"
#include "breeding/options/BreedingOptions.h"

namespace an1x::test {

// The crossing written out byte by byte, one MixByte per draw, straight from
// its description. The fast crossing of the core must match it byte for byte
// and draw for draw, with and without options.
void PlainBreedSound(const ParentSound& parent1, const ParentSound& parent2,
                     const ChildSound& child, bool adjustPitch, RandomSource& random,
                     const BreedingOptions& options = BreedingOptions{});

} // namespace an1x::test
