#pragma once

#include "bank/BankRecords.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"

namespace an1x {

// A sound and its supplement, read-only: one parent of a crossing.
struct ParentSound {
    const SoundRecord& sound;
    const SupplementRecord& supplement;
};

// The sound and supplement that a crossing writes.
struct ChildSound {
    SoundRecord& sound;
    SupplementRecord& supplement;
};

// A byte drawn from the closed range between a and b; always one R31 draw.
Byte MixByte(Byte a, Byte b, RandomSource& random);

// Moves a pitch byte to the nearest 40 + 12k on the side of 40.
void SnapPitch(Byte& value);

// Crosses two parents into `child`. The order of the draws is fixed, so the
// same random state always gives the same child. `options` narrow the ranges
// and keep sections from parent 1; every draw is made whatever they say.
void BreedSound(const ParentSound& parent1, const ParentSound& parent2, const ChildSound& child,
                bool adjustPitch, RandomSource& random,
                const BreedingOptions& options = BreedingOptions{});

} // namespace an1x
