/*
 * Breeds a whole offspring bank from two parent banks, and keeps the list orders that decide which
 * parents meet. A parent is reached through its order, so shuffling one changes the pairs without
 * moving a sound in its bank. Generate passes one random source through every crossing in slot
 * order, so the same starting state and inputs give the same bank.
 */
#include "breeding/crossing/BreedingRun.h"

#include "breeding/crossing/CrossingPlan.h"
#include "breeding/crossing/SoundCrossing.h"

#include <numeric>
#include <utility>

namespace an1x {
namespace {

constexpr int kDisperseSwaps = 256;

ParentSound ParentAt(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

bool IsPosition(int position) {
    return position >= 0 && position < static_cast<int>(bankfile::kSlotCount);
}

std::uint32_t ShuffleIndex(RandomSource& random) {
    return random.R15() % bankfile::kSlotCount;
}

} // namespace

void ResetOrder(PopulationOrder& order) {
    std::iota(order.begin(), order.end(), 0);
}

bool Generate(const BreedingBanks& banks, const PopulationOrder& order1,
              const PopulationOrder& order2, BreedingFlags& flags, int selected1, int selected2,
              bool adjustPitch, RandomSource& random, const BreedingOptions& options) {
    if (flags.bank1Loaded != 1 || flags.bank2Loaded != 1)
        return false;
    const bool classic = flags.chemical == 0;
    // Checked before the selections index the orders; Chemical Warfare never reads them, so there
    // they may be kNoSelection.
    if (classic && !(IsPosition(selected1) && IsPosition(selected2)))
        return false;

    const auto child = [&](int slot) -> ChildSound {
        return {banks.offspring.Sound(slot), banks.offspring.Supplement(slot)};
    };
    if (classic) {
        // One pair, 128 times: its ranges are worked out once.
        const CrossingPlan plan = PlanCrossing(ParentAt(banks.bank1, order1[selected1]),
                                               ParentAt(banks.bank2, order2[selected2]), options);
        for (int i = 0; i < static_cast<int>(bankfile::kSlotCount); ++i)
            BreedFromPlan(plan, child(i), adjustPitch, random);
    } else {
        // Child i lands in slot i, whatever bank slots its parents came from.
        for (int i = 0; i < static_cast<int>(bankfile::kSlotCount); ++i)
            BreedSound(ParentAt(banks.bank1, order1[i]), ParentAt(banks.bank2, order2[i]), child(i),
                       adjustPitch, random, options);
    }
    for (int i = 0; i < static_cast<int>(bankfile::kSlotCount); ++i)
        banks.offspring.ExtensionA(i).fill(0);
    flags.generated = 1;
    return true;
}

int Disperse(PopulationOrder& order, int selected, RandomSource& random) {
    for (int swap = 0; swap < kDisperseSwaps; ++swap) {
        const auto a = static_cast<int>(ShuffleIndex(random));
        const auto b = static_cast<int>(ShuffleIndex(random));
        std::swap(order[a], order[b]);
        // The else matters: with selected 5, a 5 and b 9, the entry moves to 9, and a second
        // independent test would then match b and send it back to 5. Equal indexes change nothing,
        // and kNoSelection matches neither.
        if (a == selected)
            selected = b;
        else if (b == selected)
            selected = a;
    }
    return selected;
}

} // namespace an1x
