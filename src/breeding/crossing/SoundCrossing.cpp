/*
 * Crosses two sounds through a plan used once, and provides the byte draw and the pitch snap.
 */
#include "breeding/crossing/SoundCrossing.h"

#include "breeding/crossing/CrossingPlan.h"

#include <algorithm>
#include <cstdint>

namespace an1x {

Byte MixByte(Byte a, Byte b, RandomSource& random) {
    const auto [lo, hi] = std::minmax(a, b);
    const std::uint32_t draw = random.R31();
    // Adding 1 includes hi and avoids a modulo by zero for equal bytes: 10 and 13 give 10 + draw %
    // 4.
    return static_cast<Byte>(lo + draw % (static_cast<std::uint32_t>(hi - lo) + 1u));
}

void SnapPitch(Byte& value) {
    constexpr int kCentre = 40;
    constexpr int kStep = 12;
    // 51 leaves 11 and 27 leaves -1, so they become 40 and 28.
    const int remainder = (value - kCentre) % kStep; // C++ truncates toward zero
    value = static_cast<Byte>(value - remainder);
}

void BreedSound(const ParentSound& parent1, const ParentSound& parent2, const ChildSound& child,
                bool adjustPitch, RandomSource& random, const BreedingOptions& options) {
    BreedFromPlan(PlanCrossing(parent1, parent2, options), child, adjustPitch, random);
}

} // namespace an1x
