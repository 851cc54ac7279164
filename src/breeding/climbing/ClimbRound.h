#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/ClimbRecipes.h"
#include "breeding/climbing/JumpSize.h"
#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace an1x {

// What a climbing round is bred from.
struct ClimbPicks {
    std::vector<SoundCopy> chosen;     // A, then B and C where picked: one to three
    std::optional<SoundCopy> previous; // Z, the A of the round before, if any

    bool operator==(const ClimbPicks&) const = default;
};

// What a climbing round, or a constriction, reads besides the options: the
// window's "Adjust Pitch" box (coarse pitches move from the pick's by whole
// octaves only) and the jump size.
struct ClimbControls {
    bool adjustPitch = true;
    JumpSize jump = JumpSize::Normal;
    bool operator==(const ClimbControls&) const = default;
};

// The first pick, in the order A, B, C, Z, that holds no sound (HoldsSound):
// a round is never bred from nothing.
std::optional<Pick> EmptyPick(const ClimbPicks& picks);

// Each pick that holds the same sound as one before it (SameSound), with
// that one: {B, A} where B is A again.
std::vector<std::pair<Pick, Pick>> RepeatedPicks(const ClimbPicks& picks);
// The picks with each repeated one left out, and a Z that is one of them
// too: a round climbs from them as from one pick.
ClimbPicks DistinctPicks(const ClimbPicks& picks);

// How one child of a round was made.
struct ChildRecipe {
    Recipe recipe;
    int percent = 0; // the light mutation after it
};

using RoundRecipes = std::array<ChildRecipe, bankfile::kSlotCount>;

// What the sound page says of a child: "A+B, mutated 4 %".
std::string Describe(const ChildRecipe& child);

// Fills the 128 offspring slots with a round bred from the distinct picks
// (DistinctPicks), each folded into its ranges first (FoldIntoRanges):
// eight blocks of the sixteen recipes for that many picks, shuffled within
// each block, each block's light mutation stronger than the last's, all of
// them scaled by the jump size. No child is the same sound as a pick or as
// another child of the round (it is drawn again), and each child of the
// first block differs from its pick in at least two parameters a listener
// hears (AudibleMoves). Clears the children's extensionA records as a run
// does. Each child is named after the pick it grew from (X of its recipe)
// with its number in the round at the end, as a mutation's are (ChildName);
// parameters `options` keep stay that pick's, the name too. Returns
// nothing, and changes nothing, without a pick or with one that holds no
// sound (EmptyPick).
[[nodiscard]] std::optional<RoundRecipes> ClimbRound(const ClimbPicks& picks,
                                                     const BreedingOptions& options,
                                                     const ClimbControls& controls,
                                                     RandomSource& random, CAN1xEditDoc& offspring);

// The origins of a round: each child's recipe and the picks it was drawn
// from (the second with its scenes where the recipe met them).
OffspringOrigins ClimbOrigins(const ClimbPicks& picks, const RoundRecipes& recipes);

using DropSet = std::bitset<bankfile::kSlotCount>;

// Replaces each child of `round` marked in `drop` by a recombination
// (Towards) of two children drawn from those left that hold a sound, then
// mutated by `percent` (0 for none) scaled by the jump size; the children
// left stay as they are. With one left, each dropped child is that one,
// mutated. Returns false, and changes nothing, when every child or none is
// marked, or none left holds a sound. `origins`, those of the round before,
// are updated to say where the new children came from.
[[nodiscard]] bool Constrict(CAN1xEditDoc& round, const DropSet& drop, int percent,
                             const BreedingOptions& options, const ClimbControls& controls,
                             RandomSource& random, std::vector<ChildOrigin>& origins);

} // namespace an1x
