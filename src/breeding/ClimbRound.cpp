/*
 * Breeds a bank of children from up to four picked sounds, and can later replace some of them with
 * crossings of the rest. ClimbRound shuffles each block of recipes, has RoundMaker build and
 * mutate every child, stores it and notes its recipe. ClimbOrigins then turns those notes, given
 * the same picks, into each child's parent sounds. Constrict needs no picks: it reads the
 * survivors from the bank itself and updates bank and origins together. Plans are cached because
 * many children share parents, and the draws come from one source, so the order of the steps
 * decides the result.
 */
#include "breeding/ClimbRound.h"

#include "breeding/LightMutation.h"
#include "breeding/Recombination.h"
#include "breeding/SoundLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace an1x {
namespace {

constexpr int kFullScale = 100;
constexpr std::size_t kPicks = 4; // A, B, C and Z

std::uint32_t Below(std::uint32_t count, RandomSource& random) {
    // A 31-bit draw times `count`, shifted down by 31, lands in 0 to count - 1: with a count of
    // 16, a draw of 2^30 gives 8. The product can pass 32 bits, hence the 64-bit factor.
    return static_cast<std::uint32_t>((std::uint64_t{random.R31()} * count) >> 31);
}

void Store(CAN1xEditDoc& bank, int slot, const SoundCopy& child) {
    bank.Sound(slot) = child.sound;
    bank.Supplement(slot) = child.supplement;
    bank.ExtensionA(slot).fill(0);
}

const SoundCopy& PickOf(const ClimbPicks& picks, Pick pick) {
    // Z is held outside `chosen`, so it is taken before the index lookup. A pick that the round
    // lacks throws, from value() or at().
    if (pick == Pick::Z)
        return picks.previous.value();
    return picks.chosen.at(static_cast<std::size_t>(pick));
}

class RoundMaker {
public:
    RoundMaker(const ClimbPicks& picks, const BreedingOptions& options, RandomSource& random)
        : picks_(picks), options_(options), random_(random) {}

    SoundCopy Make(const Recipe& recipe, int percent) {
        SoundCopy child;
        switch (recipe.op) {
        case RecipeOp::Towards:
            Planned(recipe.x, recipe.y, Direction::Towards).Make(random_, child);
            break;
        case RecipeOp::Away:
            Planned(recipe.x, recipe.y, Direction::Away).Make(random_, child);
            break;
        case RecipeOp::TowardsPair: {
            // Y and Z are crossed first, and their child becomes X's partner. It is drawn anew for
            // each child, so this second recombination cannot come from the cache as Planned's do.
            SoundCopy between;
            Planned(recipe.y, recipe.z, Direction::Towards).Make(random_, between);
            Recombination(Source(recipe.x), between, Direction::Towards).Make(random_, child);
            break;
        }
        case RecipeOp::Mutation:
            child = Of(recipe.x);
            break;
        }
        // For a Mutation recipe, which has only copied X so far, this is the whole change.
        Mutation(recipe.x).Apply({child.sound, child.supplement}, percent, random_);
        return child;
    }

    const SoundCopy& Of(Pick pick) const { return PickOf(picks_, pick); }

private:
    // Each pick's candidates, and each pair's steps, are worked out once a
    // round.
    const RecipeSource& Source(Pick x) {
        // A reference to the cache entry, so that the assignment below fills it for the next
        // child.
        std::unique_ptr<RecipeSource>& source = sources_[static_cast<std::size_t>(x)];
        if (!source)
            source = std::make_unique<RecipeSource>(Of(x), options_);
        return *source;
    }

    // A child's light mutation is planned from the pick it grew from.
    const LightMutation& Mutation(Pick x) {
        std::unique_ptr<LightMutation>& mutation = mutations_[static_cast<std::size_t>(x)];
        if (!mutation)
            mutation = std::make_unique<LightMutation>(Of(x), options_);
        return *mutation;
    }

    const Recombination& Planned(Pick x, Pick y, Direction direction) {
        // X, Y and direction form one index: X = 1, Y = 3 and direction 1 give (1 * 4 + 3) * 2 + 1
        // = 15, of 32 entries.
        std::unique_ptr<Recombination>& planned =
            planned_[(static_cast<std::size_t>(x) * kPicks + static_cast<std::size_t>(y)) * 2 +
                     static_cast<std::size_t>(direction)];
        if (!planned)
            planned = std::make_unique<Recombination>(Source(x), Of(y), direction);
        return *planned;
    }

    // Held by reference, so a maker must not outlive the round's arguments.
    const ClimbPicks& picks_;
    const BreedingOptions& options_;
    RandomSource& random_;
    std::array<std::unique_ptr<RecipeSource>, kPicks> sources_; // by Pick
    std::array<std::unique_ptr<LightMutation>, kPicks> mutations_;
    // By X, Y and direction.
    std::array<std::unique_ptr<Recombination>, kPicks * kPicks * 2> planned_;
};

// Shuffles 0 to 15 as a block's order.
std::array<std::size_t, kRecipesPerBlock> ShuffledBlock(RandomSource& random) {
    std::array<std::size_t, kRecipesPerBlock> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A Fisher-Yates shuffle: place i swaps with one of 0 to i, itself included, so 16 entries
    // take 15 draws.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[Below(static_cast<std::uint32_t>(i + 1), random)]);
    return order;
}

std::shared_ptr<const SoundCopy> Shared(const SoundCopy& sound) {
    return std::make_shared<const SoundCopy>(sound);
}

} // namespace

std::string Describe(const ChildRecipe& child) {
    std::string text = RecipeName(child.recipe);
    if (child.percent > 0)
        text += ", mutated " + std::to_string(child.percent) + " %";
    return text;
}

std::optional<RoundRecipes> ClimbRound(const ClimbPicks& picks, const BreedingOptions& options,
                                       RandomSource& random, CAN1xEditDoc& offspring) {
    // Tested before the first draw or store, so a refused call leaves both `offspring` and
    // `random` as they were.
    if (picks.chosen.empty() || picks.chosen.size() > 3)
        return std::nullopt;
    const std::array<Recipe, kRecipesPerBlock> recipes =
        RecipesFor(picks.chosen.size(), picks.previous.has_value());
    RoundMaker maker(picks, options, random);
    RoundRecipes made;
    for (std::size_t block = 0; block < kClimbBlocks; ++block) {
        // Each block's shuffle is drawn just before its children, so moving it out of the loop
        // would change the round that a given random sequence yields.
        const std::array<std::size_t, kRecipesPerBlock> order = ShuffledBlock(random);
        for (std::size_t j = 0; j < kRecipesPerBlock; ++j) {
            const int slot = static_cast<int>(block * kRecipesPerBlock + j);
            const Recipe& recipe = recipes[order[j]];
            // The division truncates: a strength of 5 at scale 50 gives 2, and 1 at scale 50 gives
            // 0, which is raised to 1 so that every child is mutated.
            const int percent = std::max(1, kBlockStrengths[block] * recipe.scale / kFullScale);
            SoundCopy child = maker.Make(recipe, percent);
            Store(offspring, slot, child);
            made[static_cast<std::size_t>(slot)] = {recipe, percent};
        }
    }
    return made;
}

OffspringOrigins ClimbOrigins(const ClimbPicks& picks, const RoundRecipes& recipes) {
    // Each pick, and each pairing of one with another, is held once.
    std::map<Pick, std::shared_ptr<const SoundCopy>> first;
    // Keyed by both picks, since what PairedWith returns for Y depends on X as well.
    std::map<std::pair<Pick, Pick>, std::shared_ptr<const SoundCopy>> second;
    std::vector<ChildOrigin> children;
    children.reserve(recipes.size());
    for (const ChildRecipe& made : recipes) {
        const Recipe& recipe = made.recipe;
        // References into a std::map stay valid as entries are added, and a null pointer marks a
        // pick's first use.
        std::shared_ptr<const SoundCopy>& x = first[recipe.x];
        if (!x)
            x = Shared(PickOf(picks, recipe.x));
        ChildOrigin origin{x, nullptr, Describe(made)};
        if (recipe.op != RecipeOp::Mutation) {
            std::shared_ptr<const SoundCopy>& y = second[{recipe.x, recipe.y}];
            if (!y)
                y = Shared(PairedWith(*x, PickOf(picks, recipe.y)));
            origin.second = y;
        }
        children.push_back(std::move(origin));
    }
    return OffspringOrigins::PerChild(std::move(children));
}

bool Constrict(CAN1xEditDoc& round, const DropSet& drop, int percent,
               const BreedingOptions& options, RandomSource& random,
               std::vector<ChildOrigin>& origins) {
    if (drop.none() || drop.all())
        return false;
    // Filled in ascending slot order, which the choice of Y below relies on.
    std::vector<int> left;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        if (!drop[static_cast<std::size_t>(slot)])
            left.push_back(slot);
    // Copies of the survivors, indexed by slot; they serve as parents here and are then shared by
    // the new origins.
    std::vector<std::shared_ptr<const SoundCopy>> kept(bankfile::kSlotCount);
    for (const int slot : left)
        kept[static_cast<std::size_t>(slot)] = Shared({round.Sound(slot), round.Supplement(slot)});
    const auto count = static_cast<std::uint32_t>(left.size());
    // These are keyed by slot and filled on demand, so a survivor drawn several times is worked
    // out once.
    std::map<int, std::unique_ptr<RecipeSource>> sources;
    std::map<int, std::unique_ptr<LightMutation>> mutations;
    std::map<std::pair<int, int>, std::unique_ptr<Recombination>> planned;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (!drop[static_cast<std::size_t>(slot)])
            continue;
        const int x = left[Below(count, random)];
        // Starts as a copy of X, which is what remains, apart from the mutation, when only one
        // child is left.
        SoundCopy child = *kept[static_cast<std::size_t>(x)];
        ChildOrigin origin{kept[static_cast<std::size_t>(x)], nullptr, std::to_string(x + 1)};
        if (count >= 2) {
            std::uint32_t other = Below(count - 1, random);
            // Picks a Y other than X with a single draw, by stepping over X's place. With 3, 7 and
            // 9 left and X = 7, a draw of 0 gives 3 and a draw of 1 gives 9.
            const int y = left[other] >= x ? left[other + 1] : left[other];
            std::unique_ptr<Recombination>& pair = planned[{x, y}];
            if (!pair) {
                std::unique_ptr<RecipeSource>& source = sources[x];
                if (!source)
                    source = std::make_unique<RecipeSource>(*origin.first, options);
                pair = std::make_unique<Recombination>(*source, *kept[static_cast<std::size_t>(y)],
                                                       Direction::Towards);
            }
            pair->Make(random, child);
            origin.second = Shared(pair->PairedY());
            // Slots count from 1 in the text: X = 3 and Y = 9 read "4+10".
            origin.recipe += "+" + std::to_string(y + 1);
        }
        std::unique_ptr<LightMutation>& mutation = mutations[x];
        // At 0 percent the entry stays null, so no plan is built and nothing is drawn below.
        if (!mutation && percent > 0)
            mutation = std::make_unique<LightMutation>(*origin.first, options);
        if (mutation)
            mutation->Apply({child.sound, child.supplement}, percent, random);
        if (percent > 0)
            origin.recipe += ", mutated " + std::to_string(percent) + " %";
        Store(round, slot, child);
        // `origins` needs an entry for every dropped slot, as at() throws otherwise.
        origins.at(static_cast<std::size_t>(slot)) = std::move(origin);
    }
    return true;
}

} // namespace an1x
