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

// The draws of a crossing, in order, are runs of neighbouring bytes, one
// section each (the common section is split by the mode byte). Parent 1 and
// the child share offsets; parent 2's differ only for the halves.
struct DrawRun {
    SoundSection section;
    bool inSupplement;
    std::size_t offset;
    std::size_t pairedOffset;
    std::size_t size;
};

constexpr std::size_t kRunCount = 7;

constexpr std::array<DrawRun, kRunCount> DrawRuns(HalfPairing halves) {
    return {{
        {SoundSection::Name, false, kNameBegin, kNameBegin, kNameEnd - kNameBegin},
        {SoundSection::Common, false, kCommonSectionBegin, kCommonSectionBegin,
         kModeByte - kCommonSectionBegin},
        {SoundSection::Common, false, kModeByte + 1, kModeByte + 1,
         kCommonSectionEnd - kModeByte - 1},
        {SoundSection::FreeEg, false, kFreeEgBegin, kFreeEgBegin, kFreeEgEnd - kFreeEgBegin},
        {SoundSection::Scene1, false, kScene1Begin, halves.forHalfA, kHalfSize},
        {SoundSection::Scene2, false, kScene2Begin, halves.forHalfB, kHalfSize},
        {SoundSection::StepSequence, true, 0, 0, bankfile::kSupplementSize},
    }};
}

template <typename Sound> auto RunStart(Sound& sound, const DrawRun& run, std::size_t offset) {
    return (run.inSupplement ? sound.supplement.data() : sound.sound.data()) + offset;
}

// The ranges of one run of draws, written to `low` and `span`. Each is a
// plain loop over values that the compiler does 16 bytes at a time.
struct RunRanges {
    const Byte* first;  // parent 1
    const Byte* second; // parent 2, or its paired half
    std::size_t size;
    Byte* low;
    Byte* span;

    // Every draw yields parent 1's byte.
    void Keep() const {
        std::copy_n(first, size, low);
        std::fill_n(span, size, Byte{0});
    }

    // Between the parents.
    void Full() const {
        for (std::size_t i = 0; i < size; ++i) {
            const Byte a = first[i];
            const Byte b = second[i];
            low[i] = std::min(a, b);
            span[i] = static_cast<Byte>(std::max(a, b) - std::min(a, b));
        }
    }

    // Between parent 1 and t = p1 + trunc((p2 - p1) * amount / 100): a reach
    // of trunc(|p2 - p1| * amount / 100) from parent 1 towards parent 2. The
    // product stays below 2^16, so the division by the constant 100 works on
    // 16-bit values.
    void Scaled(int amount) const {
        const auto percent = static_cast<std::uint16_t>(amount);
        for (std::size_t i = 0; i < size; ++i) {
            const Byte a = first[i];
            const Byte b = second[i];
            const auto distance = static_cast<std::uint16_t>(std::max(a, b) - std::min(a, b));
            const auto reach = static_cast<Byte>(static_cast<std::uint16_t>(distance * percent) /
                                                 std::uint16_t{100});
            span[i] = reach;
            low[i] = static_cast<Byte>(b < a ? a - reach : a);
        }
    }
};

static_assert(BreedingOptions::kFullAmount == 100);
static_assert(kHalfBBegin + kHalfSize == bankfile::kSoundSize);

} // namespace

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2,
                          const BreedingOptions& options) {
    CrossingPlan plan;
    plan.mode = parent1.sound[kModeByte];
    plan.snapHalfA = !options.Keeps(SoundSection::Scene1);
    plan.snapHalfB = !options.Keeps(SoundSection::Scene2);
    const HalfPairing halves = PairHalves(plan.mode, parent2.sound[kModeByte]);
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(halves)) {
        const RunRanges ranges{RunStart(parent1, run, run.offset),
                               RunStart(parent2, run, run.pairedOffset), run.size,
                               plan.low.data() + k, plan.span.data() + k};
        if (options.Keeps(run.section))
            ranges.Keep();
        else if (options.Amount() == BreedingOptions::kFullAmount)
            ranges.Full();
        else
            ranges.Scaled(options.Amount());
        k += run.size;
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
    // In the child the draws fill the sound around the mode byte, then the supplement.
    const auto addLow = [&](std::size_t k, std::size_t size, Byte* out) {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<Byte>(plan.low[k + i] + offsets[k + i]);
    };
    constexpr std::size_t kAfterMode = bankfile::kSoundSize - kModeByte - 1;
    addLow(0, kModeByte, child.sound.data());
    addLow(kModeByte, kAfterMode, child.sound.data() + kModeByte + 1);
    addLow(kModeByte + kAfterMode, bankfile::kSupplementSize, child.supplement.data());
    child.sound[kModeByte] = plan.mode;

    // No later draw reads a pitch byte, so snapping after all draws is the
    // same as snapping right after each.
    for (const auto& [half, snap] :
         {std::pair{kHalfABegin, plan.snapHalfA}, std::pair{kHalfBBegin, plan.snapHalfB}})
        if (adjustPitch && snap)
            for (const std::size_t pitch : kPitchOffsets)
                SnapPitch(child.sound[half + pitch]);
}

} // namespace an1x
