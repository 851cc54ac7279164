/*
 * Maps each breeding menu item to a call on the session, once to run it and once to tell whether
 * it is enabled. Run and CanRun switch over the same items, so a new item needs a case in both.
 * Climb and Constrict have helpers because they also report through the notes, and the other items
 * mostly pass the session's answer on.
 */
#include "ui/main/BreedingItems.h"

#include "ui/main/BreedingNotes.h"

namespace an1x::ui {
namespace {

// Meant for the three pick items only, since everything but A and B gives 2.
std::size_t PickOf(BreedingItem item) {
    return item == BreedingItem::PickA ? 0 : item == BreedingItem::PickB ? 1 : 2;
}

bool ChildSelected(const BreedingSession& s) {
    return s.Generated() && s.Selected(BankList::Offspring) != kNoSelection;
}

// The selection is tested before it is used as an index into the drops. A picked child is left as
// it is, matching CanRun.
bool ToggleDrop(BreedingSession& s) {
    const int position = s.Selected(BankList::Offspring);
    if (position == kNoSelection || s.PickAt(position) != kNoSelection)
        return false;
    return s.MarkDrop(position, !s.Drops()[static_cast<std::size_t>(position)]);
}

} // namespace

bool BreedingItems::Run(BreedingItem item, BreedingSession& s,
                        const BreedingControls& controls) const {
    switch (item) {
    case BreedingItem::Undo:
        return s.Undo();
    case BreedingItem::Redo:
        return s.Redo();
    case BreedingItem::OffspringAsFirst:
        return s.UseOffspringAs(BankList::First);
    case BreedingItem::OffspringAsSecond:
        return s.UseOffspringAs(BankList::Second);
    case BreedingItem::KeepSelected:
        return controls.focused.has_value() && s.KeepSelected(*controls.focused);
    case BreedingItem::KeepersAsFirst:
        return s.UseKeepersAs(BankList::First);
    case BreedingItem::KeepersAsSecond:
        return s.UseKeepersAs(BankList::Second);
    case BreedingItem::KeepersAsRound:
        return s.UseKeepersAsRound();
    case BreedingItem::Mutate:
        // The refusal shows its own box, and the mutation is then not tried.
        return !notes_.RefusedEmptyChoice(s, true) && s.Mutate(controls.adjustPitch);
    case BreedingItem::PickA:
    case BreedingItem::PickB:
    case BreedingItem::PickC:
        return s.MarkPick(s.Selected(BankList::Offspring), PickOf(item));
    case BreedingItem::ClearPick:
        return s.ClearPick(s.Selected(BankList::Offspring));
    case BreedingItem::MarkDrop:
        return ToggleDrop(s);
    case BreedingItem::Climb:
        return Climb(s, controls.adjustPitch);
    case BreedingItem::Retry:
        return s.Retry(controls.adjustPitch);
    case BreedingItem::Constrict:
        return Constrict(s, controls.adjustPitch);
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when an
    // item is left out above.
    return false;
}

bool BreedingItems::CanRun(BreedingItem item, const BreedingSession& s,
                           const BreedingControls& controls) {
    switch (item) {
    case BreedingItem::Undo:
        return s.CanUndo();
    case BreedingItem::Redo:
        return s.CanRedo();
    case BreedingItem::OffspringAsFirst:
    case BreedingItem::OffspringAsSecond:
        return s.Generated();
    case BreedingItem::KeepSelected:
        return controls.focused && s.CanKeep(*controls.focused);
    case BreedingItem::KeepersAsFirst:
    case BreedingItem::KeepersAsSecond:
    case BreedingItem::KeepersAsRound:
        return !s.GetKeepers().Empty();
    case BreedingItem::Mutate:
        return s.CanMutate();
    case BreedingItem::PickA:
    case BreedingItem::PickB:
    case BreedingItem::PickC:
        return ChildSelected(s);
    // A pick is never dropped: its mark is cleared first.
    case BreedingItem::MarkDrop:
        // ChildSelected has to come first, so that PickAt is asked only about a real position.
        return ChildSelected(s) && s.PickAt(s.Selected(BankList::Offspring)) == kNoSelection;
    case BreedingItem::ClearPick:
        return ChildSelected(s) && s.PickAt(s.Selected(BankList::Offspring)) != kNoSelection;
    case BreedingItem::Climb:
        return s.CanClimb();
    case BreedingItem::Retry:
        return s.CanRetry();
    case BreedingItem::Constrict:
        return s.CanConstrict();
    }
    return false;
}

bool BreedingItems::Climb(BreedingSession& s, bool adjustPitch) const {
    if (notes_.RefusedEmptyPick(s))
        return false;
    // Asked before the climb, while the marks it grows from are still in place, but told only if
    // the climb succeeds.
    const auto repeated = s.RepeatedMarkedPicks();
    const bool climbed = s.Climb(adjustPitch);
    if (climbed)
        notes_.TellRepeatedPicks(repeated);
    return climbed;
}

bool BreedingItems::Constrict(BreedingSession& s, bool adjustPitch) const {
    // Here the session is tried first, and a refusal is what brings up the box; Climb checks for
    // an empty pick beforehand.
    if (s.Constrict(0, adjustPitch))
        return true;
    notes_.TellNothingLeftToConstrict();
    return false;
}

} // namespace an1x::ui
