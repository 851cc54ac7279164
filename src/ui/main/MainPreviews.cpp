// The main window's "&Previews" menu, whose items choose what the preview
// menu records and plays, and the previews' notes in the lists.

#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/previews/PreviewRound.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QListWidget>
#include <QMenuBar>

namespace an1x::ui {

void TfrmMain::SetUpPreviews() {
    previewItems_.AddTo(*menuBar(), components_->About1->menuAction());
    // The notes in the lists, those in the keepers window and the sound page all draw on the
    // previews, so a change refreshes all three. The keepers window is skipped while there is
    // none.
    connect(&previews_, &PreviewMenu::PreviewsChanged, this, [this] {
        ShowPreviewNotes();
        if (keepersWindow_)
            keepersWindow_->ShowNotes();
        soundPage_.ShowLater();
    });
}

// A list that has the focus now wins over the remembered one, which answers when the focus is
// elsewhere, and may be empty.
std::optional<BankList> TfrmMain::FocusedList() const {
    for (const SessionList& list : lists_)
        if (list.Widget().hasFocus())
            return list.List();
    return lastFocusedList_;
}

void TfrmMain::ShowPreviewNotes() {
    if (!IsSetUp())
        return;
    for (SessionList& list : lists_)
        if (const CAN1xEditDoc* bank = session_->Listed(list.List())) {
            const PreviewRound& round = previews_.RoundOf(*bank);
            // The functions hold round by reference, which is sound because ShowNotes calls them
            // before it returns and does not keep them.
            list.ShowNotes(
                *session_,
                [this, &round, bank](int slot) {
                    // Either part may be empty; trimming drops the space that would be left, so
                    // "0.5000" with no preview note stays "0.5000".
                    return (match_.DistanceNote(*session_, *bank, slot) + QLatin1Char(' ') +
                            PreviewNote(round, slot))
                        .trimmed();
                },
                [&round](int slot) { return PreviewFlagWords(round, slot); });
        }
}

void TfrmMain::ConnectKeepersPreviews() {
    TfrmKeepers& keepers = *keepersWindow_;
    previewItems_.AddToKeepers(keepers, [&keepers] { return keepers.SelectedKeeper(); });
    // Gives one note per slot, in slot order from 0 to count - 1, so the index of a note is its
    // slot.
    keepers.ShowNotesBy([this](const CAN1xEditDoc& bank, int count) {
        const PreviewRound& round = previews_.RoundOf(bank);
        std::vector<TfrmKeepers::Note> notes;
        for (int slot = 0; slot < count; ++slot)
            notes.push_back({PreviewNote(round, slot), PreviewFlagWords(round, slot)});
        return notes;
    });
    connect(&keepers, &TfrmKeepers::KeeperSelected, this,
            [this, &keepers] { previewItems_.KeeperSelected(keepers, keepers.SelectedKeeper()); });
}

} // namespace an1x::ui
