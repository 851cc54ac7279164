// The main window's "&Previews" menu, whose items choose what the preview
// menu records and plays, and the previews' notes in the lists.

#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"
#include "ui/soundpage/SoundPage.h"
#include "ui_Main.h"

#include <QListWidget>
#include <QMenuBar>

namespace an1x::ui {

void TfrmMain::SetUpPreviews() {
    previewItems_.AddTo(*menuBar(), components_->About1->menuAction());
    connect(&previews_, &PreviewMenu::PreviewsChanged, this, [this] {
        ShowPreviewNotes();
        ShowChosenSoundLater();
    });
}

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
            list.ShowNotes(
                *session_,
                [this, &round, bank](int slot) {
                    return (match_.DistanceNote(*session_, *bank, slot) + QLatin1Char(' ') +
                            PreviewNote(round, slot))
                        .trimmed();
                },
                [&round](int slot) { return PreviewFlagWords(round, slot); });
        }
}

void TfrmMain::ShowChosenPreview() {
    const std::optional<BankList> list =
        soundSource_ == SoundSource::First       ? std::optional(BankList::First)
        : soundSource_ == SoundSource::Second    ? std::optional(BankList::Second)
        : soundSource_ == SoundSource::Offspring ? std::optional(BankList::Offspring)
                                                 : std::nullopt;
    const CAN1xEditDoc* bank = list ? session_->Listed(*list) : nullptr;
    const int position = list ? session_->Selected(*list) : kNoSelection;
    if (bank == nullptr || position == kNoSelection) {
        soundPage_->ShowPreview(nullptr, QString());
        return;
    }
    const int slot = session_->SlotAt(*list, position);
    const PreviewRound& round = previews_.RoundOf(*bank);
    soundPage_->ShowPreview(round.Has(slot) ? round.previews[static_cast<std::size_t>(slot)]
                                            : nullptr,
                            PreviewFigures(round, slot));
}

void TfrmMain::ShowMapBySound() {
    if (!soundPage_)
        return;
    OffspringMap& map = soundPage_->Map();
    const CAN1xEditDoc* children = IsSetUp() ? session_->Listed(BankList::Offspring) : nullptr;
    if (!soundPage_->MapBySound() || children == nullptr) {
        map.ShowByParameters();
        return;
    }
    const PreviewRound& round = previews_.RoundOf(*children);
    std::vector<std::optional<QPointF>> places(static_cast<std::size_t>(map.Count()));
    for (int position = 0; position < map.Count(); ++position) {
        const auto slot = static_cast<std::size_t>(session_->SlotAt(BankList::Offspring, position));
        if (slot < round.analysis.map.size() && round.analysis.map[slot])
            places[static_cast<std::size_t>(position)] =
                QPointF(round.analysis.map[slot]->x, round.analysis.map[slot]->y);
    }
    map.ShowBySound(std::move(places));
}

void TfrmMain::ConnectKeepersPreviews() {
    TfrmKeepers& keepers = *keepersWindow_;
    previewItems_.AddToKeepers(keepers, [&keepers] { return keepers.SelectedKeeper(); });
    connect(&keepers, &TfrmKeepers::KeeperSelected, this,
            [this, &keepers] { previewItems_.KeeperSelected(keepers, keepers.SelectedKeeper()); });
}

} // namespace an1x::ui
