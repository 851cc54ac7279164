// The main window's "&Breeding" menu: each item runs what the breeding items
// say on the session, and the window shows its outcome as it shows any
// change of the session, so a benchmark or another window that triggers the
// item gets exactly what the user gets.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <utility>

namespace an1x::ui {

// In the order of the menu.
std::vector<std::pair<QAction*, BreedingItem>> TfrmMain::BreedingActions() const {
    return {{components_->Undo1, BreedingItem::Undo},
            {components_->Redo1, BreedingItem::Redo},
            {components_->OffspringAsFirst1, BreedingItem::OffspringAsFirst},
            {components_->OffspringAsSecond1, BreedingItem::OffspringAsSecond},
            {components_->KeepSelected1, BreedingItem::KeepSelected},
            {components_->KeepersAsFirst1, BreedingItem::KeepersAsFirst},
            {components_->KeepersAsSecond1, BreedingItem::KeepersAsSecond},
            {components_->KeepersAsRound1, BreedingItem::KeepersAsRound},
            {components_->Mutate1, BreedingItem::Mutate},
            {components_->PickA1, BreedingItem::PickA},
            {components_->PickB1, BreedingItem::PickB},
            {components_->PickC1, BreedingItem::PickC},
            {components_->ClearPick1, BreedingItem::ClearPick},
            {components_->MarkDrop1, BreedingItem::MarkDrop},
            {components_->Climb1, BreedingItem::Climb},
            {components_->Retry1, BreedingItem::Retry},
            {components_->Constrict1, BreedingItem::Constrict}};
}

BreedingControls TfrmMain::Controls() const {
    return {components_->chkbPitch->isChecked(), lastFocusedList_};
}

void TfrmMain::ConnectBreedingHandlers() {
    components_->Redo1->setShortcuts(
        {components_->Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (const auto& [action, item] : BreedingActions())
        connect(action, &QAction::triggered, this, [this, item = item] {
            const bool ran = Perform(
                [&](BreedingSession& s) { return breedingItems_.Run(item, s, Controls()); });
            // The sound page shows what its map shows: the mutations and
            // their parent, whatever list was selected in last.
            if (ran && item == BreedingItem::Mutate)
                soundPage_.Follow(BankList::Offspring);
        });
    connect(components_->ShowKeepers1, &QAction::triggered, this, &TfrmMain::ShowKeepers);
    // The mouse marks a child from the offspring list's context menu.
    QListWidget& offspring = *components_->ListBox3;
    offspring.setContextMenuPolicy(Qt::ActionsContextMenu);
    offspring.addActions(MarkItems());
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void TfrmMain::FocusChanged(QWidget* now) {
    for (const SessionList& list : lists_)
        if (&list.Widget() == now)
            lastFocusedList_ = list.List();
    EnableBreedingItems();
}

void TfrmMain::EnableBreedingItems() {
    for (const auto& [action, item] : BreedingActions())
        action->setEnabled(IsSetUp() && BreedingItems::CanRun(item, *session_, Controls()));
    components_->ShowKeepers1->setEnabled(IsSetUp());
}

QList<QAction*> TfrmMain::MarkItems() const {
    return {components_->PickA1,     components_->PickB1,    components_->PickC1,
            components_->ClearPick1, components_->MarkDrop1, components_->Climb1,
            components_->Retry1,     components_->Constrict1};
}

} // namespace an1x::ui
