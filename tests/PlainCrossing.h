#pragma once

#include "breeding/SoundCrossing.h"

namespace an1x::test {

// The crossing written out byte by byte, one MixByte per draw, straight from
// its description. The fast crossing of the core must match it byte for byte
// and draw for draw.
void PlainBreedSound(const ParentSound& parent1, const ParentSound& parent2,
                     const ChildSound& child, bool adjustPitch, RandomSource& random);

} // namespace an1x::test
