// The main window's side of the breeding session: actions go in, and the
// lists and items show what came out, whichever window the action came from.

#include "ui/main/Main.h"
#include "ui/shared/ListRows.h"
#include "ui_Main.h"

namespace an1x::ui {

SessionList& TfrmMain::Shown(BankList list) {
    return lists_[static_cast<std::size_t>(list)];
}

bool TfrmMain::Perform(const std::function<bool(BreedingSession&)>& action) {
    return IsSetUp() && action(*session_);
}

// After the keepers' store, which stores a change of the keepers before any
// window shows it.
void TfrmMain::FollowSession() {
    sessionFollowing_ =
        session_->Subscribe([this](const SessionChange& change) { ShowChange(change); });
}

// A selection comes from the window's own lists, which show it already, and
// a control from its own items. Marks show beside the offspring.
void TfrmMain::ShowChange(const SessionChange& change) {
    if (change.step || change.marks)
        ShowSession();
    else if (change.keepers)
        EnableBreedingItems();
}

void TfrmMain::ShowSession() {
    std::vector<const SessionList*> newlySelected;
    showingSession_ = true;
    for (SessionList& list : lists_)
        if (list.Show(*session_))
            newlySelected.push_back(&list);
    showingSession_ = false;
    // A selection the window makes counts as the user's, as a load's first
    // sound always has.
    for (const SessionList* list : newlySelected) {
        AuditionSelected(*list);
        soundPage_.Follow(list->List());
    }
    ShowEmptyPositions();
    ShowPreviewNotes();
    EnableItems();
}

void TfrmMain::ListBoxClick(SessionList& list) {
    if (!IsSetUp() || showingSession_)
        return;
    session_->Select(list.List(), SelectedPosition(list.Widget()));
    AuditionSelected(list);
    if (const int position = session_->Selected(list.List()); position != kNoSelection)
        if (const CAN1xEditDoc* bank = session_->Listed(list.List()))
            previews_.Selected(this, *bank, session_->SlotAt(list.List(), position));
    EnableItems();
    soundPage_.Select(list.List());
}

void TfrmMain::AuditionSelected(const SessionList& list) {
    const int position = session_->Selected(list.List());
    const CAN1xEditDoc* bank = session_->Listed(list.List());
    if (position == kNoSelection || bank == nullptr || !midiMenu_.Auditioning())
        return;
    midiMenu_.Audition(this, *bank, session_->SlotAt(list.List(), position));
}

void TfrmMain::EnableItems() {
    EnableBreedingItems();
    const bool generated = IsSetUp() && session_->Generated();
    components_->SendBank1->setEnabled(generated);
    components_->ExportSysEx1->setEnabled(generated);
}

} // namespace an1x::ui
