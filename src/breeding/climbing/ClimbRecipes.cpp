/*
 * Holds the fixed tables of sixteen recipes that fill each block of a climbing round, one table
 * each for one, two and three picks. RecipesFor copies the table for the pick count and, without a
 * Z, rewrites the entries that need one, so that the round never looks up a missing Z. RecipeName
 * turns a recipe back into its displayed text.
 */
#include "breeding/climbing/ClimbRecipes.h"

#include <algorithm>

namespace an1x {
namespace {

// z is only filler here: this op reads x and y alone.
constexpr Recipe Plus(Pick x, Pick y, std::uint16_t scale = 100) {
    return {RecipeOp::Towards, x, y, x, scale};
}
constexpr Recipe Minus(Pick x, Pick y) {
    return {RecipeOp::Away, x, y, x, 100};
}
constexpr Recipe Mutated(Pick x, std::uint16_t scale = 100) {
    return {RecipeOp::Mutation, x, x, x, scale};
}

using enum Pick;

constexpr std::array<Recipe, kRecipesPerBlock> kThree = {
    Plus(A, B),  Plus(A, C),  {RecipeOp::TowardsPair, A, B, C, 100},
    Plus(B, C),  Minus(A, B), Minus(A, C),
    Minus(B, A), Minus(C, A), Minus(B, C),
    Minus(C, B), Minus(A, Z), Minus(B, Z),
    Minus(C, Z), Mutated(A),  Mutated(B),
    Mutated(C)};

constexpr std::array<Recipe, kRecipesPerBlock> kTwo = {
    Plus(A, B, 50), Plus(A, B),     Plus(A, B, 150), Plus(A, B, 200), Plus(B, A, 50), Plus(B, A),
    Minus(A, B),    Minus(A, B),    Minus(B, A),     Minus(A, Z),     Minus(A, Z),    Minus(B, Z),
    Mutated(A),     Mutated(A, 50), Mutated(B),      Mutated(B, 50)};

// With one pick the variety comes from scale: in a block of strength 4 the first twelve entries
// run from 1 to 12 percent, before the jump size.
constexpr std::array<Recipe, kRecipesPerBlock> kOne = {
    Mutated(A, 25),  Mutated(A, 50),  Mutated(A, 75),  Mutated(A, 100),
    Mutated(A, 125), Mutated(A, 150), Mutated(A, 175), Mutated(A, 200),
    Mutated(A, 225), Mutated(A, 250), Mutated(A, 275), Mutated(A, 300),
    Minus(A, Z),     Minus(A, Z),     Minus(A, Z),     Minus(A, Z)};

// Without a Z, each recipe that moves away from it moves X towards A
// instead (A itself is mutated), so that the round leans to the favourite.
Recipe WithoutPrevious(const Recipe& recipe) {
    if (recipe.y != Z)
        return recipe;
    // Moving A towards itself would change nothing, hence the mutation; C-Z becomes C+A at the
    // same scale.
    return recipe.x == A ? Mutated(A, recipe.scale) : Plus(recipe.x, A, recipe.scale);
}

char Letter(Pick pick) {
    // Relies on Pick's enumerators standing in the order A, B, C, Z.
    return "ABCZ"[static_cast<std::size_t>(pick)];
}

} // namespace

std::array<Recipe, kRecipesPerBlock> RecipesFor(std::size_t pickCount, bool withPrevious) {
    // A count of 0 also gets the one-pick table.
    std::array<Recipe, kRecipesPerBlock> recipes = pickCount >= 3   ? kThree
                                                   : pickCount == 2 ? kTwo
                                                                    : kOne;
    if (!withPrevious)
        std::transform(recipes.begin(), recipes.end(), recipes.begin(), WithoutPrevious);
    return recipes;
}

std::string RecipeName(const Recipe& recipe) {
    const std::string x(1, Letter(recipe.x));
    const std::string y(1, Letter(recipe.y));
    switch (recipe.op) {
    case RecipeOp::Towards:
        return x + "+" + y;
    case RecipeOp::Away:
        return x + "-" + y;
    case RecipeOp::TowardsPair:
        return x + "+(" + y + "+" + Letter(recipe.z) + ")";
    case RecipeOp::Mutation:
        break;
    }
    return x;
}

} // namespace an1x
