#pragma once

#include "breeding/session/BreedingSession.h"

#include <optional>

namespace an1x::ui {

class BreedingNotes;

// The items of the "&Breeding" menu that act on the session.
enum class BreedingItem {
    Undo,
    Redo,
    OffspringAsFirst,
    OffspringAsSecond,
    KeepSelected,
    KeepersAsFirst,
    KeepersAsSecond,
    KeepersAsRound,
    Mutate,
    PickA,
    PickB,
    PickC,
    ClearPick,
    MarkDrop,
    Climb,
    Retry,
    Constrict,
};

// What an item acts with besides the session: the Adjust Pitch box, and the
// list that has the focus or had it last (the one "&Keep selected sound"
// keeps from).
struct BreedingControls {
    bool adjustPitch = false;
    std::optional<BankList> focused;
};

// What each item of the "&Breeding" menu does to the session, and when it
// can act, in one place, for the window to connect and enable its items
// from. Marks are no steps: the lists show them at once, and Undo brings
// back those of the step it returns to. A run from a position or a pick
// that holds no sound is refused with the breeding notes' box.
class BreedingItems {
public:
    explicit BreedingItems(const BreedingNotes& notes) : notes_(notes) {}

    // Runs `item` on `session`; true when it changed anything.
    [[nodiscard]] bool Run(BreedingItem item, BreedingSession& session,
                           const BreedingControls& controls) const;
    // Whether `item` can act on `session` now, so that its menu item is
    // enabled.
    static bool CanRun(BreedingItem item, const BreedingSession& session,
                       const BreedingControls& controls);

private:
    bool Climb(BreedingSession& session, bool adjustPitch) const;
    bool Constrict(BreedingSession& session, bool adjustPitch) const;

    const BreedingNotes& notes_;
};

} // namespace an1x::ui
