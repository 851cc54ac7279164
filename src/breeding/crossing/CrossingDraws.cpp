#include "breeding/crossing/CrossingDraws.h"

#include "breeding/random/ReduceDraw.h"

namespace an1x {

// Its own file so that the build can keep GCC from packing the neighbouring
// byte stores of one round of lanes (src/CMakeLists.txt), which slows it
// down, while the plan's block loops stay vectorized.
void DrawIntoRanges(const CrossingPlan& plan, RandomSource& random, DrawOffsets& offsets) {
    random.ForEachR31(kDrawsPerCrossing, [&](std::size_t k, std::uint32_t draw) {
        offsets[k] = static_cast<Byte>(ReduceDraw(draw, plan.span[k]));
    });
}

} // namespace an1x
