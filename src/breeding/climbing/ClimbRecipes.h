#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace an1x {

// The sounds a climbing round is bred from: the user's picks A, B and C in
// order of preference, and Z, the A of the round before.
enum class Pick : std::uint8_t { A, B, C, Z };

// How a recipe makes a child before its light mutation:
// - Towards (X+Y): each number drawn between X and three quarters of the
//   way to Y, a list item taken from Y now and then;
// - Away (X-Y): each number drawn between X and a point as far beyond X,
//   away from Y; lists stay X's;
// - TowardsPair (X+(Y+Z)): Towards X from the sound Y+Z;
// - Mutation (X): X itself, then mutated.
enum class RecipeOp : std::uint8_t { Towards, Away, TowardsPair, Mutation };

struct Recipe {
    RecipeOp op = RecipeOp::Mutation;
    Pick x = Pick::A;
    Pick y = Pick::A;
    Pick z = Pick::A;
    // The block's mutation strength scaled by this, in percent: where a set
    // repeats a recipe, the repeats stray by different amounts.
    std::uint16_t scale = 100;
    bool operator==(const Recipe&) const = default;
};

inline constexpr std::size_t kRecipesPerBlock = 16;
inline constexpr std::size_t kClimbBlocks = 8;

// The light mutation of each block, in percent, rising so that the top of
// the list stays closest to the picks.
inline constexpr std::array<int, kClimbBlocks> kBlockStrengths = {1, 2, 4, 6, 9, 12, 16, 20};

// The sixteen recipes for one, two or three picks, with or without a Z.
std::array<Recipe, kRecipesPerBlock> RecipesFor(std::size_t pickCount, bool withPrevious);

// A recipe's name as the user reads it: "A+B", "A-Z", "A+(B+C)", "B".
std::string RecipeName(const Recipe& recipe);

} // namespace an1x
