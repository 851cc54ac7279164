#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/BreedingRun.h"

#include <memory>

namespace an1x {

// A sound on its own: its record and its supplement.
struct SoundCopy {
    SoundRecord sound{};
    SupplementRecord supplement{};

    bool operator==(const SoundCopy&) const = default;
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

    // 1 after a mutation, 2 after a crossing.
    int ParentCount() const { return bank2_ ? 2 : 1; }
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
};

} // namespace an1x
