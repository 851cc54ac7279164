#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/BreedingOptions.h"
#include "breeding/ClimbRecipes.h"
#include "breeding/OffspringOrigins.h"
#include "breeding/RandomSource.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace an1x {

// What a climbing round is bred from.
struct ClimbPicks {
    std::vector<SoundCopy> chosen;     // A, then B and C where picked: one to three
    std::optional<SoundCopy> previous; // Z, the A of the round before, if any

    bool operator==(const ClimbPicks&) const = default;
};

// How one child of a round was made.
struct ChildRecipe {
    Recipe recipe;
    int percent = 0; // the light mutation after it
};

using RoundRecipes = std::array<ChildRecipe, bankfile::kSlotCount>;

// What the sound page says of a child: "A+B, mutated 4 %".
std::string Describe(const ChildRecipe& child);

// Fills the 128 offspring slots with a round bred from the picks: eight
// blocks of the sixteen recipes for that many picks, shuffled within each
// block, each block's light mutation stronger than the last's. Clears the
// children's extensionA records as a run does. Each child keeps the name of
// the pick it grew from (X of its recipe), so that names stay through the
// rounds; parameters `options` keep stay that pick's too. Returns nothing, and changes nothing,
// without a pick.
[[nodiscard]] std::optional<RoundRecipes> ClimbRound(const ClimbPicks& picks,
                                                     const BreedingOptions& options,
                                                     RandomSource& random, CAN1xEditDoc& offspring);

// The origins of a round: each child's recipe and the picks it was drawn
// from (the second with its scenes where the recipe met them).
OffspringOrigins ClimbOrigins(const ClimbPicks& picks, const RoundRecipes& recipes);

using DropSet = std::bitset<bankfile::kSlotCount>;

// Replaces each child of `round` marked in `drop` by a recombination
// (Towards) of two children drawn from those left, then mutated by
// `percent` (0 for none); the children left stay as they are. With one
// left, each dropped child is that one, mutated. Returns false, and changes
// nothing, when every child or none is marked. `origins`, those of the
// round before, are updated to say where the new children came from.
[[nodiscard]] bool Constrict(CAN1xEditDoc& round, const DropSet& drop, int percent,
                             const BreedingOptions& options, RandomSource& random,
                             std::vector<ChildOrigin>& origins);

} // namespace an1x
