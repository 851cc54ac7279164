#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"

#include <array>
#include <cstdint>

namespace an1x {

// Maps list positions to bank slots: order[p] is the slot shown at position p.
using PopulationOrder = std::array<std::int32_t, bankfile::kSlotCount>;

// What the main window knows about its banks; each flag holds 0 or 1.
struct BreedingFlags {
    std::int32_t generated = 0;
    std::int32_t chemical = 0;
    std::int32_t bank1Loaded = 0;
    std::int32_t bank2Loaded = 0;
};

// The three banks a run reads and writes.
struct BreedingBanks {
    const CAN1xEditDoc& bank1;
    const CAN1xEditDoc& bank2;
    CAN1xEditDoc& offspring;
};

inline constexpr int kNoSelection = -1;

void ResetOrder(PopulationOrder& order);

// Fills all 128 offspring slots, clears their extensionA records and sets
// flags.generated. Classic (chemical 0) crosses the pair at the selected list
// positions 128 times; Chemical Warfare crosses position i with position i.
// Does nothing, and returns false, unless both banks are loaded and, in
// Classic, both lists have a selection. Every crossing follows `options`.
[[nodiscard]] bool Generate(const BreedingBanks& banks, const PopulationOrder& order1,
                            const PopulationOrder& order2, BreedingFlags& flags, int selected1,
                            int selected2, bool adjustPitch, RandomSource& random,
                            const BreedingOptions& options = BreedingOptions{});

// Shuffles `order` with 256 random swaps and returns the position where the
// entry that stood at `selected` now stands (kNoSelection stays so).
int Disperse(PopulationOrder& order, int selected, RandomSource& random);

} // namespace an1x
