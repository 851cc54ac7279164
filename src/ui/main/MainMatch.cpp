// The main window's "Match a recording by ear..." and "Play recording then
// nearest" in the "&Breeding" menu, wired to the match menu, which does the
// work; what it found is listed as a round through the session, so that
// Undo and the climbing items work on it as on any round.

#include "bank/BankFormat.h"
#include "bank/HeldSounds.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

namespace an1x::ui {
namespace {

bool HoldsAnySound(const CAN1xEditDoc& bank) {
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        if (HoldsSound(bank, slot))
            return true;
    return false;
}

} // namespace

void TfrmMain::SetUpMatch() {
    QMenu& menu = *components_->Breeding1;
    menu.addSeparator();
    QAction* matchItem = menu.addAction(QStringLiteral("Match a recording b&y ear..."));
    matchItem->setObjectName(QStringLiteral("MatchRecording1"));
    connect(matchItem, &QAction::triggered, this, &TfrmMain::MatchClick);
    QAction* playItem = menu.addAction(QStringLiteral("Play recording, then nearest"));
    playItem->setObjectName(QStringLiteral("PlayMatch1"));
    playItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    playItem->setEnabled(false);
    connect(playItem, &QAction::triggered, this, [this] { match_.PlayRecordingThenNearest(this); });
    connect(&match_, &MatchMenu::RunningChanged, this,
            [matchItem](bool running) { matchItem->setEnabled(!running); });
    connect(&match_, &MatchMenu::NearestFound, this, [this, playItem] {
        playItem->setEnabled(match_.CanPlay());
        ListNearest();
    });
}

void TfrmMain::MatchClick() {
    if (!IsSetUp())
        return;
    const bool fromOffspring =
        session_->Generated() && HoldsAnySound(session_->Bank(BankList::Offspring));
    const BankList from = fromOffspring ? BankList::Offspring : BankList::First;
    if (!session_->Loaded(from)) {
        services_.ShowMessage(this, QStringLiteral("Open a bank, or breed a round, first: the "
                                                   "search starts from its sounds."));
        return;
    }
    match_.Match(this, lastDir, session_->Bank(from),
                 fromOffspring ? QStringLiteral("the offspring bank")
                               : QStringLiteral("the first bank"),
                 session_->Options(),
                 ClimbControls{components_->chkbPitch->isChecked(), session_->GetJumpSize()});
}

void TfrmMain::ListNearest() {
    const CAN1xEditDoc* nearest = match_.Nearest();
    if (nearest == nullptr)
        return;
    if (Perform([nearest](BreedingSession& s) { return s.ListAsRound(*nearest); }))
        soundPage_.Follow(BankList::Offspring);
}

QString TfrmMain::DistanceNote(const CAN1xEditDoc& bank, int slot) const {
    if (&bank != session_->Listed(BankList::Offspring) || !HoldsSound(bank, slot))
        return QString();
    const std::optional<double> distance = match_.DistanceOf(bank.Sound(slot));
    return distance ? QString::number(*distance, 'f', 4) : QString();
}

} // namespace an1x::ui
