#pragma once

#include "bank/BankRecords.h"
#include "breeding/options/BreedingOptions.h"

#include <cstddef>
#include <cstdint>

namespace an1x {

struct ParentSound;
struct ChildSound;

// Crossing by whole parameters. The byte draws are made as ever; afterwards
// the child's parameters are rewritten from the raw draw of each one's first
// byte:
// - a list takes parent 2's value when the draw, scaled onto 0 to 199, lies
//   below the amount (so 50/50 at 100 %), else parent 1's;
// - a parameter whose meaning depends on a list (the effect parameters on
//   their effect's type) takes the bytes of the parent whose list value the
//   child took, where the parents' list values differ; where they agree, it
//   is crossed as itself;
// - a two-byte number becomes one value between the parents' values (the
//   amount narrowing it towards parent 1, as for a byte), the draw scaled
//   onto the range, stored as hi * 128 + lo; unless its low bytes do not
//   both hold seven bits, which is no value the synth could have sent: that
//   one is left to the byte draws, which keep each byte between the
//   parents'.
// Kept parameters stay parent 1's, as their bytes are already.

// Where parent 2's scenes are read from for the child's first and second
// scene (the halves may be paired crosswise or doubled).
struct PairedScenes {
    std::size_t forScene1;
    std::size_t forScene2;
};

// What whole crossing needs of one parent pair: the parents themselves,
// which must outlive the plan. Each child reads its parents' few hundred
// bytes again where it needs them, in the order they are used: that costs
// less than copying them into the plan for each pair, and Chemical Warfare
// breeds one child a pair.
struct WholePlan {
    BreedingOptions options; // whole crossing is off unless options.Whole()
    const SoundRecord* sound1 = nullptr;
    const SupplementRecord* supplement1 = nullptr;
    const SoundRecord* sound2 = nullptr;
    const SupplementRecord* supplement2 = nullptr;
    PairedScenes scenes{};
};

// The plan for one pair; whole crossing is off unless options.Whole().
void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, PairedScenes scenes, WholePlan& plan);

// Rewrites the child's parameters from the raw draws of its crossing, read
// ahead from the random state before the crossing's first draw.
void ApplyWhole(const WholePlan& plan, std::uint64_t stateBefore, const ChildSound& child);

} // namespace an1x
