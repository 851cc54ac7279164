#include "breeding/climbing/ClimbRound.h"

#include "bank/HeldSounds.h"
#include "breeding/climbing/Recombination.h"
#include "breeding/crossing/SoundFingerprint.h"
#include "breeding/mutation/LightMutation.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/SoundLayout.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <utility>

namespace an1x {
namespace {

constexpr int kFullScale = 100;
constexpr std::size_t kPicks = 4; // A, B, C and Z
// A light mutation moves a number by up to this much of its range at the
// least, so that the lightest of them is heard (kAudiblePercent).
constexpr int kLeastDepth = 2 * kAudiblePercent;
// What a child of the first block must differ from its pick in.
constexpr int kLeastAudibleMoves = 2;
// How often a child is drawn again, or mutated once more, before it is
// taken as it is: a pick whose every parameter is kept gives nothing else.
constexpr int kMostRedraws = 32;

std::uint32_t Below(std::uint32_t count, RandomSource& random) {
    return static_cast<std::uint32_t>((std::uint64_t{random.R31()} * count) >> 31);
}

void Store(CAN1xEditDoc& bank, int slot, const SoundCopy& child) {
    bank.Sound(slot) = child.sound;
    bank.Supplement(slot) = child.supplement;
    bank.ExtensionA(slot).fill(0);
}

const SoundCopy& PickOf(const ClimbPicks& picks, Pick pick) {
    if (pick == Pick::Z)
        return picks.previous.value();
    return picks.chosen.at(static_cast<std::size_t>(pick));
}

// What a round is bred from: the distinct picks, each within its ranges.
ClimbPicks Prepared(const ClimbPicks& picks) {
    ClimbPicks prepared = DistinctPicks(picks);
    for (SoundCopy& pick : prepared.chosen)
        FoldIntoRanges(pick);
    if (prepared.previous)
        FoldIntoRanges(*prepared.previous);
    return prepared;
}

class RoundMaker {
public:
    RoundMaker(const ClimbPicks& picks, const BreedingOptions& options,
               const ClimbControls& controls, RandomSource& random)
        : picks_(picks), options_(options), controls_(controls), random_(random),
          layout_(options, controls.adjustPitch) {}

    void Make(const Recipe& recipe, const MutationStrength& strength, SoundCopy& child) {
        switch (recipe.op) {
        case RecipeOp::Towards:
            Planned(recipe.x, recipe.y, Direction::Towards).Make(random_, child);
            break;
        case RecipeOp::Away:
            Planned(recipe.x, recipe.y, Direction::Away).Make(random_, child);
            break;
        case RecipeOp::TowardsPair:
            Planned(recipe.y, recipe.z, Direction::Towards).Make(random_, between_);
            PlannedWith(recipe.x, between_).Make(random_, child);
            break;
        case RecipeOp::Mutation:
            child = Of(recipe.x);
            break;
        }
        Mutate(recipe.x, child, strength);
    }

    // Mutates `child` further until a listener hears it differ from X.
    void MakeAudible(Pick x, SoundCopy& child, const MutationStrength& strength) {
        for (int tries = 0; tries < kMostRedraws &&
                            AudibleMoves(Of(x), child, kLeastAudibleMoves) < kLeastAudibleMoves;
             ++tries)
            Mutate(x, child, strength);
    }

    const SoundCopy& Of(Pick pick) const { return PickOf(picks_, pick); }

private:
    void Mutate(Pick x, SoundCopy& child, const MutationStrength& strength) {
        Mutation(x).Apply({child.sound, child.supplement}, strength, random_);
    }

    // Each pick's candidates, and each pair's steps, are worked out once a
    // round.
    const RecipeSource& Source(Pick x) {
        std::unique_ptr<RecipeSource>& source = sources_[static_cast<std::size_t>(x)];
        if (!source)
            source = std::make_unique<RecipeSource>(Of(x), layout_);
        return *source;
    }

    // A child's light mutation is planned from the pick it grew from.
    const LightMutation& Mutation(Pick x) {
        std::unique_ptr<LightMutation>& mutation = mutations_[static_cast<std::size_t>(x)];
        if (!mutation)
            mutation = std::make_unique<LightMutation>(Of(x), options_, controls_.adjustPitch);
        return *mutation;
    }

    const Recombination& Planned(Pick x, Pick y, Direction direction) {
        std::unique_ptr<Recombination>& planned =
            planned_[(static_cast<std::size_t>(x) * kPicks + static_cast<std::size_t>(y)) * 2 +
                     static_cast<std::size_t>(direction)];
        if (!planned)
            planned = std::make_unique<Recombination>(Source(x), Of(y), direction);
        return *planned;
    }

    // X with a sound made for one child: planned anew each time, in the
    // room the last plan took.
    const Recombination& PlannedWith(Pick x, const SoundCopy& y) {
        if (planWith_)
            planWith_->Replan(Source(x), y, Direction::Towards);
        else
            planWith_.emplace(Source(x), y, Direction::Towards);
        return *planWith_;
    }

    const ClimbPicks& picks_;
    const BreedingOptions& options_;
    const ClimbControls& controls_;
    RandomSource& random_;
    const RecipeSource::Layout layout_; // the picks' candidates, alike for all
    std::array<std::unique_ptr<RecipeSource>, kPicks> sources_; // by Pick
    std::array<std::unique_ptr<LightMutation>, kPicks> mutations_;
    // By X, Y and direction.
    std::array<std::unique_ptr<Recombination>, kPicks * kPicks * 2> planned_;
    std::optional<Recombination> planWith_;
    SoundCopy between_; // Y+Z of X+(Y+Z)
};

// A cheap print of a sound but for its name, for a round's duplicate
// check alone: the sum of its bytes taken as words of eight. Sounds that
// differ share it only where their differences cancel out, which costs no
// more than a comparison of the two; mixing every word, as Fingerprint
// does, costs more than all of those a round makes.
std::uint64_t RoundPrint(const SoundCopy& sound) {
    std::uint64_t sum = 0;
    const auto add = [&sum](std::span<const Byte> bytes) {
        std::size_t k = 0;
        for (; k + sizeof sum <= bytes.size(); k += sizeof sum) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + k, sizeof word);
            sum += word;
        }
        for (; k < bytes.size(); ++k)
            sum += std::uint64_t{bytes[k]} << (8 * (k % sizeof sum));
    };
    add(std::span(sound.sound).subspan(bankfile::kNameSize));
    add(std::span(sound.supplement));
    return sum;
}

// The sounds of a round so far, and its picks, by print, so that a child
// the same as one of them is seen at once: the picks as they are, the
// children where the round holds them, in a table of twice as many places
// as a round has children, looked up by the print's top bits.
class RoundMembers {
public:
    RoundMembers(const ClimbPicks& picks, const CAN1xEditDoc& round) : round_(round) {
        for (const SoundCopy& pick : picks.chosen)
            picks_.emplace_back(RoundPrint(pick), &pick);
        if (picks.previous)
            picks_.emplace_back(RoundPrint(*picks.previous), &*picks.previous);
    }

    bool Holds(const SoundCopy& sound, std::uint64_t print) const {
        for (const auto& [pickPrint, pick] : picks_)
            if (pickPrint == print && SameSound(*pick, sound))
                return true;
        for (std::size_t at = PlaceOf(print); places_[at].slot != 0; at = (at + 1) % kPlaces) {
            const int slot = places_[at].slot - 1;
            if (places_[at].print == print &&
                SameSound({round_.Sound(slot), round_.Supplement(slot)}, sound))
                return true;
        }
        return false;
    }

    // The next child, stored in the round.
    void AddChild(std::uint64_t print) {
        std::size_t at = PlaceOf(print);
        while (places_[at].slot != 0)
            at = (at + 1) % kPlaces;
        places_[at] = {print, ++children_};
    }

private:
    static constexpr std::size_t kPlaces = 2 * bankfile::kSlotCount;
    struct Place {
        std::uint64_t print = 0;
        int slot = 0; // from 1; 0 for an empty place
    };
    static std::size_t PlaceOf(std::uint64_t print) {
        constexpr std::uint64_t kMix = 0x9E37'79B9'7F4A'7C15u;
        return static_cast<std::size_t>((print * kMix) >> 56) % kPlaces;
    }

    const CAN1xEditDoc& round_;
    std::vector<std::pair<std::uint64_t, const SoundCopy*>> picks_;
    std::array<Place, kPlaces> places_{};
    int children_ = 0;
};

// A name of the sound's own, trimmed of the spaces it is padded with.
std::string NameOf(const SoundCopy& sound) {
    return sound::SoundView(sound.sound, sound.supplement).Name();
}

void Rename(SoundRecord& sound, const ChildNames& names, int number) {
    std::string name = names.Of(number);
    name.resize(bankfile::kNameSize, ' ');
    std::copy(name.begin(), name.end(), sound.begin());
}

// Shuffles 0 to 15 as a block's order.
std::array<std::size_t, kRecipesPerBlock> ShuffledBlock(RandomSource& random) {
    std::array<std::size_t, kRecipesPerBlock> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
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

std::optional<Pick> EmptyPick(const ClimbPicks& picks) {
    for (std::size_t k = 0; k < picks.chosen.size(); ++k)
        if (!HoldsSound(picks.chosen[k].sound))
            return static_cast<Pick>(k);
    if (picks.previous && !HoldsSound(picks.previous->sound))
        return Pick::Z;
    return std::nullopt;
}

std::vector<std::pair<Pick, Pick>> RepeatedPicks(const ClimbPicks& picks) {
    std::vector<std::pair<Pick, Pick>> repeated;
    for (std::size_t k = 1; k < picks.chosen.size(); ++k)
        for (std::size_t before = 0; before < k; ++before)
            if (SameSound(picks.chosen[k], picks.chosen[before])) {
                repeated.emplace_back(static_cast<Pick>(k), static_cast<Pick>(before));
                break;
            }
    return repeated;
}

ClimbPicks DistinctPicks(const ClimbPicks& picks) {
    ClimbPicks distinct;
    const auto among = [&distinct](const SoundCopy& sound) {
        return std::ranges::any_of(
            distinct.chosen, [&sound](const SoundCopy& pick) { return SameSound(pick, sound); });
    };
    for (const SoundCopy& pick : picks.chosen)
        if (!among(pick))
            distinct.chosen.push_back(pick);
    if (picks.previous && !among(*picks.previous))
        distinct.previous = picks.previous;
    return distinct;
}

std::optional<RoundRecipes> ClimbRound(const ClimbPicks& given, const BreedingOptions& options,
                                       const ClimbControls& controls, RandomSource& random,
                                       CAN1xEditDoc& offspring) {
    if (given.chosen.empty() || given.chosen.size() > 3 || EmptyPick(given))
        return std::nullopt;
    const ClimbPicks picks = Prepared(given);
    const std::array<Recipe, kRecipesPerBlock> recipes =
        RecipesFor(picks.chosen.size(), picks.previous.has_value());
    std::vector<ChildNames> names; // by Pick
    for (const SoundCopy& pick : picks.chosen)
        names.emplace_back(NameOf(pick));
    RoundMaker maker(picks, options, controls, random);
    RoundMembers members(picks, offspring);
    SoundCopy child;
    RoundRecipes made;
    for (std::size_t block = 0; block < kClimbBlocks; ++block) {
        const std::array<std::size_t, kRecipesPerBlock> order = ShuffledBlock(random);
        for (std::size_t j = 0; j < kRecipesPerBlock; ++j) {
            const std::size_t slot = block * kRecipesPerBlock + j;
            const Recipe& recipe = recipes[order[j]];
            const int percent = Scaled(
                std::max(1, kBlockStrengths[block] * recipe.scale / kFullScale), controls.jump);
            const MutationStrength strength{percent, std::max(percent, kLeastDepth)};
            std::uint64_t print = 0;
            for (int draw = 0; draw < kMostRedraws; ++draw) {
                maker.Make(recipe, strength, child);
                if (block == 0)
                    maker.MakeAudible(recipe.x, child, strength);
                print = RoundPrint(child);
                if (!members.Holds(child, print))
                    break;
            }
            members.AddChild(print);
            if (!options.Keeps(SoundSection::Name))
                Rename(child.sound, names[static_cast<std::size_t>(recipe.x)],
                       static_cast<int>(slot) + 1);
            Store(offspring, static_cast<int>(slot), child);
            made[slot] = {recipe, percent};
        }
    }
    return made;
}

OffspringOrigins ClimbOrigins(const ClimbPicks& picks, const RoundRecipes& recipes) {
    // Each pick, and each pairing of one with another, is held once.
    std::map<Pick, std::shared_ptr<const SoundCopy>> first;
    std::map<std::pair<Pick, Pick>, std::shared_ptr<const SoundCopy>> second;
    std::vector<ChildOrigin> children;
    children.reserve(recipes.size());
    for (const ChildRecipe& made : recipes) {
        const Recipe& recipe = made.recipe;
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
               const BreedingOptions& options, const ClimbControls& controls, RandomSource& random,
               std::vector<ChildOrigin>& origins) {
    if (drop.none() || drop.all())
        return false;
    // Only sounds are parents: an empty position left stays empty.
    std::vector<int> left;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        if (!drop[static_cast<std::size_t>(slot)] && HoldsSound(round, slot))
            left.push_back(slot);
    if (left.empty())
        return false;
    percent = Scaled(percent, controls.jump);
    std::vector<std::shared_ptr<const SoundCopy>> kept(bankfile::kSlotCount);
    for (const int slot : left) {
        SoundCopy parent{round.Sound(slot), round.Supplement(slot)};
        FoldIntoRanges(parent);
        kept[static_cast<std::size_t>(slot)] = Shared(parent);
    }
    const auto count = static_cast<std::uint32_t>(left.size());
    const RecipeSource::Layout layout(options, controls.adjustPitch);
    std::map<int, std::unique_ptr<RecipeSource>> sources;
    std::map<int, std::unique_ptr<LightMutation>> mutations;
    std::map<std::pair<int, int>, std::unique_ptr<Recombination>> planned;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (!drop[static_cast<std::size_t>(slot)])
            continue;
        const int x = left[Below(count, random)];
        SoundCopy child = *kept[static_cast<std::size_t>(x)];
        ChildOrigin origin{kept[static_cast<std::size_t>(x)], nullptr, std::to_string(x + 1)};
        if (count >= 2) {
            std::uint32_t other = Below(count - 1, random);
            const int y = left[other] >= x ? left[other + 1] : left[other];
            std::unique_ptr<Recombination>& pair = planned[{x, y}];
            if (!pair) {
                std::unique_ptr<RecipeSource>& source = sources[x];
                if (!source)
                    source = std::make_unique<RecipeSource>(*origin.first, layout);
                pair = std::make_unique<Recombination>(*source, *kept[static_cast<std::size_t>(y)],
                                                       Direction::Towards);
            }
            pair->Make(random, child);
            origin.second = Shared(pair->PairedY());
            origin.recipe += "+" + std::to_string(y + 1);
        }
        std::unique_ptr<LightMutation>& mutation = mutations[x];
        if (!mutation && percent > 0)
            mutation =
                std::make_unique<LightMutation>(*origin.first, options, controls.adjustPitch);
        if (mutation)
            mutation->Apply({child.sound, child.supplement}, percent, random);
        if (percent > 0)
            origin.recipe += ", mutated " + std::to_string(percent) + " %";
        Store(round, slot, child);
        origins.at(static_cast<std::size_t>(slot)) = std::move(origin);
    }
    return true;
}

} // namespace an1x
