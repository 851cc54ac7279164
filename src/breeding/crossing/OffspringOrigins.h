#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/crossing/BreedingRun.h"

#include <memory>
#include <string>
#include <vector>

namespace an1x {

// A sound on its own: its record and its supplement.
struct SoundCopy {
    SoundRecord sound{};
    SupplementRecord supplement{};

    bool operator==(const SoundCopy&) const = default;
};

// `second` with its scenes moved where a crossing of `first` with it pairs
// them with first's, so that each value stands beside the one it meets.
SoundCopy PairedWith(const SoundCopy& first, const SoundCopy& second);

// Where one child came from, held on its own: a child of a climbing round
// or of a constriction, whose parents differ from child to child.
struct ChildOrigin {
    std::shared_ptr<const SoundCopy> first;
    std::shared_ptr<const SoundCopy> second; // none for one parent
    std::string recipe;                      // how it was made; empty for a run's child
};

// Where each child of one run came from: the sound a mutation varied, or
// the two sounds a crossing crossed into it. The parents are held through
// the documents they stood in when the run was made; the session never
// changes a document once made, so they stay as the run found them whatever
// is loaded or undone since, without copying a bank for every run.
class OffspringOrigins {
public:
    // 128 variations of `slot` of `bank`.
    static OffspringOrigins Mutation(std::shared_ptr<const CAN1xEditDoc> bank, int slot);
    // Classic: every child from the same two slots.
    static OffspringOrigins Pair(std::shared_ptr<const CAN1xEditDoc> bank1, int slot1,
                                 std::shared_ptr<const CAN1xEditDoc> bank2, int slot2);
    // Chemical Warfare: child i from the slots at position i of both orders.
    static OffspringOrigins Populations(std::shared_ptr<const CAN1xEditDoc> bank1,
                                        const PopulationOrder& order1,
                                        std::shared_ptr<const CAN1xEditDoc> bank2,
                                        const PopulationOrder& order2);

    // Each child as given (128 of them).
    static OffspringOrigins PerChild(std::vector<ChildOrigin> children);

    // 1 after a mutation, 2 after a crossing; after a climb or a
    // constriction, 2 when any child has two parents.
    int ParentCount() const;
    // The parents of one child: 1 or 2.
    int ParentCountOf(int child) const;
    // How a child of a climb or a constriction was made ("A+B, mutated
    // 4 %"); empty for the children of other runs.
    std::string RecipeOf(int child) const;
    // One child's origin on its own.
    ChildOrigin Of(int child) const;
    // A copy of child `child`'s first parent.
    SoundCopy FirstParent(int child) const;
    // A copy of its second parent (crossings only) as the crossing met it:
    // its scenes moved where the crossing paired them with the first
    // parent's, so that each value stands beside the values it was drawn
    // between.
    SoundCopy SecondParent(int child) const;
    // How many children came from a position that holds no sound
    // (HoldsSound) in one of their parents' banks or both.
    int ChildrenOfEmptyPositions() const;

private:
    OffspringOrigins() = default;

    std::shared_ptr<const CAN1xEditDoc> bank1_;
    std::shared_ptr<const CAN1xEditDoc> bank2_;
    PopulationOrder slots1_{};
    PopulationOrder slots2_{};
    std::vector<ChildOrigin> children_;
};

} // namespace an1x
