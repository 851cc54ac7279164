// "Show s&ound..." (Ctrl+I) in the main window's "&Breeding" menu: the sound
// page, which SoundPageFollower holds and runs. The window gives it the
// actions that reach the page, what the previews and the keepers window
// know, and selects in the offspring list a child chosen on the page's map.

#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/ListRows.h"
#include "ui_Main.h"

#include <QListWidget>

namespace an1x::ui {

SoundPageFollower::Sources TfrmMain::SoundPageSources() {
    return {
        .selectedKeeper =
            [this] { return keepersWindow_ ? keepersWindow_->SelectedKeeper() : kNoSelection; },
        .previewOf =
            [this](const CAN1xEditDoc& bank, int slot) {
                const PreviewRound& round = previews_.RoundOf(bank);
                return SoundPageFollower::Preview{
                    round.Has(slot) ? round.previews[static_cast<std::size_t>(slot)] : nullptr,
                    PreviewFigures(round, slot)};
            },
        .soundMapOf =
            [this](const CAN1xEditDoc& bank) { return previews_.RoundOf(bank).analysis.map; },
    };
}

void TfrmMain::ConnectSoundPage() {
    // Undo and Redo reach the steps from there too. Children are marked,
    // and rounds climbed, from the map too: by the same keys, or the map's
    // context menu on the selected child.
    soundPage_.SetActions(QList<QAction*>{components_->Undo1, components_->Redo1} + MarkItems(),
                          MarkItems());
    connect(components_->ShowSound1, &QAction::triggered, &soundPage_, &SoundPageFollower::Show);
    connect(&soundPage_, &SoundPageFollower::ChildChosen, this, &TfrmMain::MapChildChosen);
}

// A dot chosen on the map selects its child in the offspring list, as a
// click there would, and the page shows it.
void TfrmMain::MapChildChosen(int child) {
    QListWidget& list = *components_->ListBox3;
    if (SelectedPosition(list) != child)
        SelectPosition(list, child);
    else
        soundPage_.Select(BankList::Offspring);
}

} // namespace an1x::ui
