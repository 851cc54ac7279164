// The main window's "Match a recording by ear..." and "Play recording then
// nearest" in the "&Breeding" menu, wired to the match menu, which does the
// work; what it found is listed as a round through the session, so that
// Undo and the climbing items work on it as on any round.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QAction>
#include <QCheckBox>

namespace an1x::ui {

void TfrmMain::SetUpMatch() {
    connect(match_.AddTo(*components_->Breeding1, *this), &QAction::triggered, this, [this] {
        if (IsSetUp())
            match_.MatchFrom(this, lastDir.Folder(), *session_,
                             components_->chkbPitch->isChecked());
    });
    connect(&match_, &MatchMenu::NearestFound, this, &TfrmMain::ListNearest);
}

void TfrmMain::ListNearest() {
    const CAN1xEditDoc* nearest = match_.Nearest();
    if (nearest == nullptr)
        return;
    if (Perform([nearest](BreedingSession& s) { return s.ListAsRound(*nearest); }))
        soundPage_.Follow(BankList::Offspring);
}

} // namespace an1x::ui
