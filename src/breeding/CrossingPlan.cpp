#include "breeding/CrossingPlan.h"

#include "breeding/ReduceDraw.h"
#include "breeding/SoundLayout.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace an1x {
namespace {

using namespace sound;

// Which of parent 2's halves meets each of parent 1's, given both mode bytes.
struct HalfPairing {
    std::size_t forHalfA;
    std::size_t forHalfB;
};

constexpr HalfPairing kStraight{kHalfABegin, kHalfBBegin};

HalfPairing PairHalves(Byte mode1, Byte mode2) {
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

// The draws of a crossing, in order, are five runs of neighbouring bytes.
// Parent 1 and the child share offsets; parent 2's differ only for the halves.
struct DrawRun {
    bool inSupplement;
    std::size_t offset;
    std::size_t pairedOffset;
    std::size_t size;
};

constexpr std::size_t kRunCount = 5;

constexpr std::array<DrawRun, kRunCount> DrawRuns(HalfPairing halves) {
    return {{{false, 0, 0, kModeByte},
             {false, kModeByte + 1, kModeByte + 1, kHalfABegin - kModeByte - 1},
             {false, kHalfABegin, halves.forHalfA, kHalfSize},
             {false, kHalfBBegin, halves.forHalfB, kHalfSize},
             {true, 0, 0, bankfile::kSupplementSize}}};
}

static_assert(kCommonEnd == kBlocksBegin && kBlocksEnd == kHalfABegin,
              "the runs assume that the areas follow each other without gaps");
static_assert(kHalfBBegin + kHalfSize == bankfile::kSoundSize);

template <typename Sound> auto RunStart(Sound& sound, const DrawRun& run, std::size_t offset) {
    return (run.inSupplement ? sound.supplement.data() : sound.sound.data()) + offset;
}

} // namespace

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2) {
    CrossingPlan plan;
    plan.mode = parent1.sound[kModeByte];
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(PairHalves(plan.mode, parent2.sound[kModeByte]))) {
        const Byte* first = RunStart(parent1, run, run.offset);
        const Byte* second = RunStart(parent2, run, run.pairedOffset);
        // Plain min and max of values, which the compiler does 16 bytes at a time.
        for (std::size_t i = 0; i < run.size; ++i, ++k) {
            const Byte low = std::min(first[i], second[i]);
            plan.low[k] = low;
            plan.span[k] = static_cast<Byte>(std::max(first[i], second[i]) - low);
        }
    }
    return plan;
}

void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random) {
    // The kernel: MixByte for every draw in order, split in two passes. The
    // first makes the draws and reduces each into its range; the second adds
    // the low ends, which the compiler does many bytes at a time.
    std::array<Byte, kDrawsPerCrossing> offsets;
    random.ForEachR31(kDrawsPerCrossing, [&](std::size_t k, std::uint32_t draw) {
        offsets[k] = static_cast<Byte>(ReduceDraw(draw, plan.span[k]));
    });
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(kStraight)) {
        const auto at = static_cast<std::ptrdiff_t>(k);
        const auto size = static_cast<std::ptrdiff_t>(run.size);
        std::transform(plan.low.begin() + at, plan.low.begin() + at + size, offsets.begin() + at,
                       RunStart(child, run, run.offset), std::plus<>());
        k += run.size;
    }
    child.sound[kModeByte] = plan.mode;

    // No later draw reads a pitch byte, so snapping after all draws is the
    // same as snapping right after each.
    if (adjustPitch)
        for (const std::size_t half : {kHalfABegin, kHalfBBegin})
            for (const std::size_t pitch : kPitchOffsets)
                SnapPitch(child.sound[half + pitch]);
}

} // namespace an1x
