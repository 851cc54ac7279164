#pragma once

#include "bank/BankRecords.h"
#include "breeding/RandomSource.h"
#include "breeding/SoundCrossing.h"

#include <array>
#include <cstddef>

namespace an1x {

// One crossing draws once for every sound byte but the mode byte, in record
// order, then once for every supplement byte.
inline constexpr std::size_t kDrawsPerCrossing =
    bankfile::kSoundSize - 1 + bankfile::kSupplementSize;

// What a crossing of one parent pair needs, worked out once for the pair:
// the range of every draw, in draw order, and the mode byte that the child
// inherits. A Classic run breeds 128 children from one plan. (PlanCrossing
// fills every byte, so the arrays are not zeroed first.)
struct CrossingPlan {
    Byte mode;
    std::array<Byte, kDrawsPerCrossing> low;
    std::array<Byte, kDrawsPerCrossing> span; // high - low
};

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2);

// Breeds one child from a plan: the same bytes, and the same draws of
// `random`, as BreedSound with the plan's parents.
void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random);

} // namespace an1x
