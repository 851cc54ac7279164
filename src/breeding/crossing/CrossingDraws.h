#pragma once

#include "breeding/crossing/CrossingPlan.h"

#include <array>

namespace an1x {

// Where each draw of a crossing lands in its range: draw k reduced modulo
// span[k] + 1, in draw order.
using DrawOffsets = std::array<Byte, kDrawsPerCrossing>;

// The first pass of the crossing kernel: makes every draw of one crossing,
// in order, and reduces each into its range of the plan.
void DrawIntoRanges(const CrossingPlan& plan, RandomSource& random, DrawOffsets& offsets);

} // namespace an1x
