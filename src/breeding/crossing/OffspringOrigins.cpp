/*
 * Answers which one or two sounds each child of a run came from. An instance holds its answer in
 * one of two forms, set by the factory that made it: a list with one entry a child, or one or two
 * shared banks with a slot for each child. Queries look at children_ first and turn to the banks
 * only when it is empty. From a bank, parents are copied out on request, the second passing
 * through PairedWith so that its scenes stand where the crossing met them.
 */
#include "breeding/crossing/OffspringOrigins.h"

#include "bank/HeldSounds.h"
#include "breeding/crossing/HalfPairing.h"

#include <algorithm>

namespace an1x {
namespace {

SoundCopy CopyOf(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// A negative child turns into a huge index, which at() rejects by throwing std::out_of_range.
std::size_t Index(int child) {
    return static_cast<std::size_t>(child);
}

} // namespace

SoundCopy PairedWith(const SoundCopy& first, const SoundCopy& second) {
    SoundCopy paired = second;
    const HalfPairing halves = PairHalves(first.sound[kModeByte], second.sound[kModeByte]);
    const auto half = [&](std::size_t from, std::size_t to) {
        // Reads second rather than paired: with modes 1 and 2 the scenes swap, and the first copy
        // has by then overwritten the scene that the other half needs. With modes 3 and 1, scene 1
        // lands in both halves.
        std::copy_n(second.sound.begin() + static_cast<std::ptrdiff_t>(from), sound::kSceneSize,
                    paired.sound.begin() + static_cast<std::ptrdiff_t>(to));
    };
    half(halves.forHalfA, kScene1Begin);
    half(halves.forHalfB, kScene2Begin);
    return paired;
}

OffspringOrigins OffspringOrigins::Mutation(std::shared_ptr<const CAN1xEditDoc> bank, int slot) {
    OffspringOrigins origins;
    origins.bank1_ = std::move(bank);
    origins.slots1_.fill(slot);
    return origins;
}

OffspringOrigins OffspringOrigins::Pair(std::shared_ptr<const CAN1xEditDoc> bank1, int slot1,
                                        std::shared_ptr<const CAN1xEditDoc> bank2, int slot2) {
    OffspringOrigins origins = Mutation(std::move(bank1), slot1);
    origins.bank2_ = std::move(bank2);
    origins.slots2_.fill(slot2);
    return origins;
}

OffspringOrigins OffspringOrigins::Populations(std::shared_ptr<const CAN1xEditDoc> bank1,
                                               const PopulationOrder& order1,
                                               std::shared_ptr<const CAN1xEditDoc> bank2,
                                               const PopulationOrder& order2) {
    OffspringOrigins origins;
    origins.bank1_ = std::move(bank1);
    origins.bank2_ = std::move(bank2);
    origins.slots1_ = order1;
    origins.slots2_ = order2;
    return origins;
}

// The list must not be empty, since an empty children_ sends the queries to the banks, which are
// null here.
OffspringOrigins OffspringOrigins::PerChild(std::vector<ChildOrigin> children) {
    OffspringOrigins origins;
    origins.children_ = std::move(children);
    return origins;
}

int OffspringOrigins::ParentCount() const {
    // A null bank2_ is what marks a mutation.
    if (children_.empty())
        return bank2_ ? 2 : 1;
    const bool any = std::any_of(children_.begin(), children_.end(),
                                 [](const ChildOrigin& child) { return child.second != nullptr; });
    return any ? 2 : 1;
}

int OffspringOrigins::ParentCountOf(int child) const {
    if (children_.empty())
        return ParentCount();
    return children_.at(Index(child)).second ? 2 : 1;
}

std::string OffspringOrigins::RecipeOf(int child) const {
    return children_.empty() ? std::string() : children_.at(Index(child)).recipe;
}

ChildOrigin OffspringOrigins::Of(int child) const {
    if (!children_.empty())
        return children_.at(Index(child));
    ChildOrigin origin{std::make_shared<const SoundCopy>(FirstParent(child)), nullptr, {}};
    if (bank2_)
        origin.second = std::make_shared<const SoundCopy>(SecondParent(child));
    return origin;
}

SoundCopy OffspringOrigins::FirstParent(int child) const {
    if (!children_.empty())
        return *children_.at(Index(child)).first;
    return CopyOf(*bank1_, slots1_.at(Index(child)));
}

SoundCopy OffspringOrigins::SecondParent(int child) const {
    if (!children_.empty()) {
        const ChildOrigin& origin = children_.at(Index(child));
        return origin.second ? *origin.second : SoundCopy{};
    }
    if (!bank2_)
        return {};
    // The first parent's mode byte decides the pairing, so that parent is fetched as well.
    return PairedWith(FirstParent(child), CopyOf(*bank2_, slots2_.at(Index(child))));
}

int OffspringOrigins::ChildrenOfEmptyPositions() const {
    int count = 0;
    // A climb's or a constriction's children each name their own parents.
    if (!children_.empty()) {
        for (const ChildOrigin& child : children_)
            count += !HoldsSound(child.first->sound) ||
                             (child.second && !HoldsSound(child.second->sound))
                         ? 1
                         : 0;
        return count;
    }
    // A child counts once even when both its parents are empty; after Pair, whose slots are all
    // alike, the result is therefore zero or every child.
    for (std::size_t child = 0; child < slots1_.size(); ++child) {
        const bool empty1 = !HoldsSound(*bank1_, slots1_[child]);
        const bool empty2 = bank2_ && !HoldsSound(*bank2_, slots2_[child]);
        count += empty1 || empty2 ? 1 : 0;
    }
    return count;
}

} // namespace an1x
