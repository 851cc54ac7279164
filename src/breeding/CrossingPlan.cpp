#include "breeding/CrossingPlan.h"

#include "breeding/ReduceDraw.h"
#include "breeding/SoundLayout.h"

#include <algorithm>
#include <cstdint>

namespace an1x {
namespace {

using namespace sound;

// Placing drawn bytes relies on the areas following each other without gaps.
static_assert(kCommonEnd == kBlocksBegin && kBlocksEnd == kHalfABegin);
static_assert(kHalfBBegin + kHalfSize == bankfile::kSoundSize);

using DrawnBytes = std::array<Byte, kDrawsPerCrossing>;

// Which of parent 2's halves meets each of parent 1's, given both mode bytes.
struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

HalfPairing PairHalves(Byte mode1, Byte mode2) {
    constexpr HalfPairing kStraight{kHalfABegin, kHalfBBegin};
    constexpr HalfPairing kSwapped{kHalfBBegin, kHalfABegin};
    constexpr HalfPairing kBothA{kHalfABegin, kHalfABegin};
    constexpr HalfPairing kBothB{kHalfBBegin, kHalfBBegin};
    if ((mode1 == 1 && mode2 == 2) || (mode1 == 2 && mode2 == 1))
        return kSwapped;
    if (mode1 == 3 && mode2 == 1)
        return kBothA;
    if (mode1 == 3 && mode2 == 2)
        return kBothB;
    return kStraight;
}

// A parent's bytes in the order a crossing draws them, with the halves that
// meet the child's half A and half B.
DrawnBytes InDrawOrder(const ParentSound& parent, HalfPairing halves) {
    DrawnBytes bytes;
    const auto sound = parent.sound.begin();
    auto out = std::copy(sound, sound + kModeByte, bytes.begin());
    out = std::copy(sound + kModeByte + 1, sound + kHalfABegin, out);
    out = std::copy_n(sound + static_cast<std::ptrdiff_t>(halves.forHalfA), kHalfSize, out);
    out = std::copy_n(sound + static_cast<std::ptrdiff_t>(halves.forHalfB), kHalfSize, out);
    std::copy(parent.supplement.begin(), parent.supplement.end(), out);
    return bytes;
}

// Puts drawn bytes where they belong in the child and the mode byte between them.
void Place(const DrawnBytes& drawn, Byte mode, const ChildSound& child) {
    const auto soundEnd = drawn.begin() + static_cast<std::ptrdiff_t>(bankfile::kSoundSize - 1);
    const auto afterMode = std::copy_n(drawn.begin(), kModeByte, child.sound.begin());
    *afterMode = mode;
    std::copy(drawn.begin() + kModeByte, soundEnd, afterMode + 1);
    std::copy(soundEnd, drawn.end(), child.supplement.begin());
}

} // namespace

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2) {
    const Byte mode1 = parent1.sound[kModeByte];
    const DrawnBytes first = InDrawOrder(parent1, {kHalfABegin, kHalfBBegin});
    const DrawnBytes second = InDrawOrder(parent2, PairHalves(mode1, parent2.sound[kModeByte]));
    CrossingPlan plan;
    plan.mode = mode1;
    for (std::size_t k = 0; k < kDrawsPerCrossing; ++k) {
        const auto [low, high] = std::minmax(first[k], second[k]);
        plan.low[k] = low;
        plan.span[k] = static_cast<Byte>(high - low);
    }
    return plan;
}

void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random) {
    // The kernel: MixByte for every draw of the crossing, in draw order.
    DrawnBytes drawn;
    random.ForEachR31(kDrawsPerCrossing, [&](std::size_t k, std::uint32_t draw) {
        drawn[k] = static_cast<Byte>(plan.low[k] + ReduceDraw(draw, plan.span[k]));
    });
    Place(drawn, plan.mode, child);
    // No later draw reads a pitch byte, so snapping after all draws is the
    // same as snapping right after each.
    if (adjustPitch)
        for (const std::size_t half : {kHalfABegin, kHalfBBegin})
            for (const std::size_t pitch : kPitchOffsets)
                SnapPitch(child.sound[half + pitch]);
}

} // namespace an1x
