#include "breeding/CrossingPlan.h"

#include "breeding/ReduceDraw.h"
#include "breeding/SoundLayout.h"

#include <algorithm>
#include <cstdint>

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

// A parent's bytes in the order the draws meet them, with `halves` meeting
// the child's halves.
std::array<Byte, kDrawsPerCrossing> InDrawOrder(const ParentSound& parent, HalfPairing halves) {
    std::array<Byte, kDrawsPerCrossing> bytes;
    auto out = bytes.begin();
    for (const DrawRun& run : DrawRuns(halves))
        out = std::copy_n(RunStart(parent, run, run.pairedOffset), run.size, out);
    return bytes;
}

} // namespace

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2) {
    CrossingPlan plan;
    plan.mode = parent1.sound[kModeByte];
    const auto first = InDrawOrder(parent1, kStraight);
    const auto second = InDrawOrder(parent2, PairHalves(plan.mode, parent2.sound[kModeByte]));
    // Plain min and max of values, which the compiler does 16 bytes at a time.
    for (std::size_t k = 0; k < kDrawsPerCrossing; ++k) {
        const Byte low = std::min(first[k], second[k]);
        plan.low[k] = low;
        plan.span[k] = static_cast<Byte>(std::max(first[k], second[k]) - low);
    }
    return plan;
}

void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random) {
    // The kernel: MixByte for every draw in order, in two passes. The first
    // makes the draws and reduces each into its range; the second adds the
    // low ends, many bytes at a time. (src/CMakeLists.txt keeps GCC from
    // packing the first pass's neighbouring stores, which slows it down.)
    std::array<Byte, kDrawsPerCrossing> offsets;
    random.ForEachR31(kDrawsPerCrossing, [&](std::size_t k, std::uint32_t draw) {
        offsets[k] = static_cast<Byte>(ReduceDraw(draw, plan.span[k]));
    });
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(kStraight)) {
        Byte* out = RunStart(child, run, run.offset);
        for (std::size_t i = 0; i < run.size; ++i, ++k)
            out[i] = static_cast<Byte>(plan.low[k] + offsets[k]);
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
