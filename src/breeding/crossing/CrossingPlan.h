#pragma once

#include "bank/BankRecords.h"
#include "breeding/crossing/SoundCrossing.h"
#include "breeding/crossing/WholeParameters.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/options/SoundLayout.h"
#include "breeding/random/RandomSource.h"

#include <array>
#include <cstddef>

namespace an1x {

// One crossing draws once for every sound byte but the mode byte, in record
// order, then once for every supplement byte.
inline constexpr std::size_t kDrawsPerCrossing =
    bankfile::kSoundSize - 1 + bankfile::kSupplementSize;

// What a crossing of one parent pair needs, worked out once for the pair:
// the range of every draw, in draw order, the mode byte that the child
// inherits and whether each half's pitch bytes may be snapped. The options
// live in the ranges: a kept byte has the one value of parent 1, and the
// amount narrows each range towards parent 1. With whole parameters, what
// rewrites them after the draws, which reads the parents: they must outlive
// the plan. A Classic run breeds 128 children from one plan. (PlanCrossing
// fills every byte, so the arrays are not zeroed first.)
struct CrossingPlan {
    Byte mode;
    // Whether each pitch byte may be snapped, half A's first, in the order
    // of kPitchOffsets: not where its section, its group or it is kept.
    std::array<bool, 2 * std::size(kPitchOffsets)> snapPitch;
    std::array<Byte, kDrawsPerCrossing> low;
    std::array<Byte, kDrawsPerCrossing> span; // high - low
    WholePlan whole;
};

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2,
                          const BreedingOptions& options = BreedingOptions{});

// Breeds one child from a plan: the same bytes, and the same draws of
// `random`, as BreedSound with the plan's parents and options.
void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random);

} // namespace an1x
