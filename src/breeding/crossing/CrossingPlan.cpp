#include "breeding/crossing/CrossingPlan.h"

#include "breeding/crossing/AmountReach.h"
#include "breeding/crossing/ByteBlocks.h"
#include "breeding/crossing/CrossingDraws.h"
#include "breeding/crossing/HalfPairing.h"
#include "breeding/options/SoundLayout.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <cstdint>

namespace an1x {
namespace {

using namespace sound;
using blocks::Block;
using blocks::kBlock;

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
        {SoundSection::FreeEg, false, kFreeEgBegin, kFreeEgBegin, kScene1Begin - kFreeEgBegin},
        {SoundSection::Scene1, false, kScene1Begin, halves.forHalfA, kSceneSize},
        {SoundSection::Scene2, false, kScene2Begin, halves.forHalfB, kSceneSize},
        {SoundSection::StepSequence, true, 0, 0, bankfile::kSupplementSize},
    }};
}

template <typename Sound> auto RunStart(Sound& sound, const DrawRun& run, std::size_t offset) {
    return (run.inSupplement ? sound.supplement.data() : sound.sound.data()) + offset;
}

// The plan and the child are filled a block at a time (ByteBlocks.h): a
// run shorter than a block writes on past its end, into bytes that the runs
// after it write again. So runs go in order, and every block stays inside the
// records.
// Whether the blocks of every run stay inside the parents' records and the
// plan, and a short run's overreach is written again by the runs after it.
constexpr bool BlocksStayInside(HalfPairing halves) {
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(halves)) {
        const std::size_t records =
            run.inSupplement ? bankfile::kSupplementSize : bankfile::kSoundSize;
        const std::size_t reach = std::max(run.size, kBlock);
        if (run.offset + reach > records || run.pairedOffset + reach > records ||
            k + reach > kDrawsPerCrossing)
            return false;
        k += run.size;
    }
    return k == kDrawsPerCrossing;
}

static_assert(BlocksStayInside({kScene1Begin, kScene2Begin}) &&
              BlocksStayInside({kScene2Begin, kScene1Begin}));

// One block of ranges between the parents' bytes a and b.
void FullBlock(const Block& a, const Block& b, Block& low, Block& span) {
    for (std::size_t j = 0; j < kBlock; ++j) {
        const Byte from = a[j] < b[j] ? a[j] : b[j];
        const Byte to = a[j] < b[j] ? b[j] : a[j];
        low[j] = from;
        span[j] = static_cast<Byte>(to - from);
    }
}

// One block of ranges between parent 1's byte a and t = a + trunc((b - a) *
// amount / 100), which lies the reach away from a towards b: the range
// starts at a less the reach where b lies below a.
void NarrowedBlock(const Block& a, const Block& b, std::uint16_t multiplier, Block& low,
                   Block& span) {
    for (std::size_t j = 0; j < kBlock; ++j) {
        const Byte from = a[j] < b[j] ? a[j] : b[j];
        const Byte to = a[j] < b[j] ? b[j] : a[j];
        const Byte reach = Reach(static_cast<Byte>(to - from), multiplier);
        span[j] = reach;
        low[j] = static_cast<Byte>(a[j] - std::min(reach, static_cast<Byte>(a[j] - from)));
    }
}

// The ranges of one run of draws, written to `low` and `span`.
struct RunRanges {
    const Byte* first;  // parent 1
    const Byte* second; // parent 2, or its paired half
    std::size_t size;
    Byte* low;
    Byte* span;

    // Every draw yields parent 1's byte.
    void Keep() const {
        blocks::ForEach(size, [&](std::size_t i) {
            blocks::Store(blocks::Load(first + i), low + i);
            blocks::Store(Block{}, span + i);
        });
    }

    // Between the parents.
    void Full() const {
        blocks::ForEach(size, [&](std::size_t i) {
            Block from;
            Block width;
            FullBlock(blocks::Load(first + i), blocks::Load(second + i), from, width);
            blocks::Store(from, low + i);
            blocks::Store(width, span + i);
        });
    }

    // Between parent 1 and the amount's share of the way to parent 2.
    void Narrowed(std::uint16_t multiplier) const {
        blocks::ForEach(size, [&](std::size_t i) {
            Block from;
            Block width;
            NarrowedBlock(blocks::Load(first + i), blocks::Load(second + i), multiplier, from,
                          width);
            blocks::Store(from, low + i);
            blocks::Store(width, span + i);
        });
    }
};

static_assert(kScene2Begin + kSceneSize == bankfile::kSoundSize);

Byte ByteAt(const ParentSound& parent, std::size_t offset) {
    return offset < bankfile::kSoundSize ? parent.sound[offset]
                                         : parent.supplement[offset - bankfile::kSoundSize];
}

// Every byte of the kept groups and of the locked parameters draws parent
// 1's value, as a kept section's; keeping the Free EG keeps its own
// settings among the common bytes too.
void KeepParameters(const ParentSound& parent1, const BreedingOptions& options,
                    CrossingPlan& plan) {
    for (const sound::Parameter& parameter : sound::kParameters) {
        if (!options.KeepsGroupOf(parameter) && !options.Locks(parameter))
            continue;
        for (std::size_t offset = parameter.offset; offset < parameter.End(); ++offset) {
            if (offset == kModeByte)
                continue;
            plan.low[DrawIndex(offset)] = ByteAt(parent1, offset);
            plan.span[DrawIndex(offset)] = 0;
        }
    }
}

// One run of the child's bytes: each draw's offset added to the low end of
// its range, a block at a time. The arrays come as arguments, so that the
// compiler keeps them in registers rather than loading them again after
// each of the child's stores.
void AddLowEnds(const Byte* low, const Byte* offsets, std::size_t size, Byte* out) {
    blocks::ForEach(size, [=](std::size_t i) {
        const Block from = blocks::Load(low + i);
        const Block offset = blocks::Load(offsets + i);
        Block sum;
        for (std::size_t j = 0; j < kBlock; ++j)
            sum[j] = static_cast<Byte>(from[j] + offset[j]);
        blocks::Store(sum, out + i);
    });
}

// The draws fill the sound around the mode byte, then the supplement; the
// first run's overreach is written again by the second and by the mode
// byte.
void WriteDrawn(const CrossingPlan& plan, const DrawOffsets& offsets, const ChildSound& child) {
    constexpr std::size_t kAfterMode = bankfile::kSoundSize - kModeByte - 1;
    constexpr std::size_t kSupplementDraws = kModeByte + kAfterMode;
    static_assert(kModeByte < kBlock && kBlock <= bankfile::kSoundSize);
    AddLowEnds(plan.low.data(), offsets.data(), kModeByte, child.sound.data());
    AddLowEnds(plan.low.data() + kModeByte, offsets.data() + kModeByte, kAfterMode,
               child.sound.data() + kModeByte + 1);
    AddLowEnds(plan.low.data() + kSupplementDraws, offsets.data() + kSupplementDraws,
               bankfile::kSupplementSize, child.supplement.data());
}

} // namespace

CrossingPlan PlanCrossing(const ParentSound& parent1, const ParentSound& parent2,
                          const BreedingOptions& options) {
    CrossingPlan plan;
    plan.mode = parent1.sound[kModeByte];
    // The pitch bytes belong to the oscillators.
    std::size_t pitch = 0;
    for (const std::size_t half : {kScene1Begin, kScene2Begin})
        for (const std::size_t offset : kPitchOffsets)
            plan.snapPitch[pitch++] = !options.KeepsParameter(*ParameterAt(half + offset));
    const HalfPairing halves = PairHalves(plan.mode, parent2.sound[kModeByte]);
    const bool narrowed = options.Amount() < BreedingOptions::kFullAmount;
    const std::uint16_t multiplier = narrowed ? ReachMultiplier(options.Amount()) : 0;
    std::size_t k = 0;
    for (const DrawRun& run : DrawRuns(halves)) {
        const RunRanges ranges{RunStart(parent1, run, run.offset),
                               RunStart(parent2, run, run.pairedOffset), run.size,
                               plan.low.data() + k, plan.span.data() + k};
        if (options.Keeps(run.section))
            ranges.Keep();
        else if (narrowed)
            ranges.Narrowed(multiplier);
        else
            ranges.Full();
        k += run.size;
    }
    if (options.KeepsAnyParameter())
        KeepParameters(parent1, options, plan);
    PlanWhole(parent1, parent2, options, {halves.forHalfA, halves.forHalfB}, plan.whole);
    return plan;
}

void BreedFromPlan(const CrossingPlan& plan, const ChildSound& child, bool adjustPitch,
                   RandomSource& random) {
    // The kernel: MixByte for every draw in order, in two passes. The first
    // makes the draws and reduces each into its range; the second adds the
    // low ends, a block at a time.
    DrawOffsets offsets;
    // Whole parameters read the raw draws of their first bytes afterwards.
    const std::uint64_t stateBefore = random.State();
    DrawIntoRanges(plan, random, offsets);
    WriteDrawn(plan, offsets, child);
    child.sound[kModeByte] = plan.mode;
    if (plan.whole.options.Whole())
        ApplyWhole(plan.whole, stateBefore, child);

    // No later draw reads a pitch byte, so snapping after all draws is the
    // same as snapping right after each.
    if (!adjustPitch)
        return;
    std::size_t pitch = 0;
    for (const std::size_t half : {kScene1Begin, kScene2Begin})
        for (const std::size_t offset : kPitchOffsets)
            if (plan.snapPitch[pitch++])
                SnapPitch(child.sound[half + offset]);
}

} // namespace an1x
