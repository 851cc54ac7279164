#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/OffspringOrigins.h"
#include "breeding/RandomSource.h"

namespace an1x {

// Which way a recombination of X with Y goes.
enum class Direction : std::uint8_t {
    Towards, // between X and three quarters of the way to Y
    Away,    // between X and a point as far beyond X, away from Y
};

// How often Towards takes a list item from Y rather than keeping X's.
inline constexpr int kListFromYPercent = 35;
// How far towards Y a Towards number may go, in quarters.
inline constexpr int kTowardsQuarters = 3;

// Makes `child` from X and Y by whole parameters: a two-byte number as one
// value, a list whole, the parameters that follow a list (the effects'
// parameters) from the sound whose list the child took, and each free EG
// track by one fraction for all its points, so that its shape stays
// smooth. Numbers stay within the child's legal ranges. The mode byte, the
// parameters that never change and those `options` keep are X's. Y's scenes
// meet X's as a crossing pairs them. Draws the same number of values
// whatever the sounds hold.
void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child);

} // namespace an1x
