// The main window's side of the breeding session: actions go in, and the
// lists and items show what came out.

#include "ui/main/Main.h"
#include "ui/shared/ListRows.h"
#include "ui_Main.h"

namespace an1x::ui {

SessionList& TfrmMain::Shown(BankList list) {
    return lists[static_cast<std::size_t>(list)];
}

bool TfrmMain::Perform(const std::function<bool(BreedingSession&)>& action) {
    if (!IsSetUp() || !action(*session))
        return false;
    ShowSession();
    emit SessionChanged();
    return true;
}

void TfrmMain::ShowSession() {
    std::vector<const SessionList*> newlySelected;
    showingSession = true;
    for (SessionList& list : lists)
        if (list.Show(*session))
            newlySelected.push_back(&list);
    showingSession = false;
    // A selection the window makes counts as the user's, as a load's first
    // sound always has.
    for (const SessionList* list : newlySelected) {
        AuditionSelected(*list);
        soundSource = SourceOf(list->List());
    }
    EnableItems();
}

void TfrmMain::ListBoxClick(SessionList& list) {
    if (!IsSetUp() || showingSession)
        return;
    session->Select(list.List(), SelectedPosition(list.Widget()));
    AuditionSelected(list);
    EnableItems();
    SoundSelected(SourceOf(list.List()));
}

void TfrmMain::AuditionSelected(const SessionList& list) {
    const int position = session->Selected(list.List());
    const CAN1xEditDoc* bank = session->Listed(list.List());
    if (position == kNoSelection || bank == nullptr || !midiMenu.Auditioning())
        return;
    midiMenu.Audition(this, *bank, session->SlotAt(list.List(), position));
}

void TfrmMain::EnableItems() {
    EnableBreedingItems();
    const bool generated = IsSetUp() && session->Generated();
    components->SendBank1->setEnabled(generated);
    components->ExportSysEx1->setEnabled(generated);
}

} // namespace an1x::ui
