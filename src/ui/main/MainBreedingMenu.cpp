// The main window's "&Breeding" menu: each item runs one action of the
// session, and the window shows its outcome as it shows any change of the
// session, so a benchmark or another window that triggers the item gets
// exactly what the user gets.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QApplication>
#include <QListWidget>
#include <utility>

namespace an1x::ui {
namespace {

using Action = std::function<bool(BreedingSession&)>;

Action UseOffspringAs(BankList list) {
    return [list](BreedingSession& s) { return s.UseOffspringAs(list); };
}

Action UseKeepersAs(BankList list) {
    return [list](BreedingSession& s) { return s.UseKeepersAs(list); };
}

// Marks are no steps: the lists show them at once, and Undo brings back
// those of the step it returns to.
Action MarkPick(std::size_t pick) {
    return [pick](BreedingSession& s) { return s.MarkPick(s.Selected(BankList::Offspring), pick); };
}

bool ToggleDrop(BreedingSession& s) {
    const int position = s.Selected(BankList::Offspring);
    if (position == kNoSelection || s.PickAt(position) != kNoSelection)
        return false;
    return s.MarkDrop(position, !s.Drops()[static_cast<std::size_t>(position)]);
}

} // namespace

void TfrmMain::ConnectBreedingHandlers() {
    components_->Redo1->setShortcuts(
        {components_->Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const std::pair<QAction*, Action> items[] = {
        {components_->Undo1, [](BreedingSession& s) { return s.Undo(); }},
        {components_->Redo1, [](BreedingSession& s) { return s.Redo(); }},
        {components_->OffspringAsFirst1, UseOffspringAs(BankList::First)},
        {components_->OffspringAsSecond1, UseOffspringAs(BankList::Second)},
        {components_->KeepSelected1,
         [this](BreedingSession& s) {
             return lastFocusedList_.has_value() && s.KeepSelected(*lastFocusedList_);
         }},
        {components_->KeepersAsFirst1, UseKeepersAs(BankList::First)},
        {components_->KeepersAsSecond1, UseKeepersAs(BankList::Second)},
        {components_->KeepersAsRound1, [](BreedingSession& s) { return s.UseKeepersAsRound(); }},
        {components_->Mutate1,
         [this](BreedingSession& s) {
             // The sound page shows what its map shows: the mutations and
             // their parent, whatever list was selected in last.
             if (RefusedEmptyChoice(true) || !s.Mutate(components_->chkbPitch->isChecked()))
                 return false;
             soundPage_.Follow(BankList::Offspring);
             return true;
         }},
        {components_->PickA1, MarkPick(0)},
        {components_->PickB1, MarkPick(1)},
        {components_->PickC1, MarkPick(2)},
        {components_->ClearPick1,
         [](BreedingSession& s) { return s.ClearPick(s.Selected(BankList::Offspring)); }},
        {components_->MarkDrop1, ToggleDrop},
        {components_->Climb1,
         [this](BreedingSession& s) {
             if (RefusedEmptyPick())
                 return false;
             const auto repeated = s.RepeatedMarkedPicks();
             const bool climbed = s.Climb(components_->chkbPitch->isChecked());
             if (climbed)
                 TellRepeatedPicks(repeated);
             return climbed;
         }},
        {components_->Retry1,
         [this](BreedingSession& s) { return s.Retry(components_->chkbPitch->isChecked()); }},
        {components_->Constrict1,
         [this](BreedingSession& s) {
             if (s.Constrict(0, components_->chkbPitch->isChecked()))
                 return true;
             TellNothingLeftToConstrict();
             return false;
         }},
    };
    for (const auto& entry : items)
        connect(entry.first, &QAction::triggered, this,
                [this, action = entry.second] { Perform(action); });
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
    const BreedingSession* s = session_.get();
    const bool keepers = s != nullptr && !s->GetKeepers().Empty();
    const bool generated = s != nullptr && s->Generated();
    components_->Undo1->setEnabled(s != nullptr && s->CanUndo());
    components_->Redo1->setEnabled(s != nullptr && s->CanRedo());
    components_->OffspringAsFirst1->setEnabled(generated);
    components_->OffspringAsSecond1->setEnabled(generated);
    components_->KeepSelected1->setEnabled(s != nullptr && lastFocusedList_ &&
                                           s->CanKeep(*lastFocusedList_));
    components_->ShowKeepers1->setEnabled(s != nullptr);
    components_->KeepersAsFirst1->setEnabled(keepers);
    components_->KeepersAsSecond1->setEnabled(keepers);
    components_->KeepersAsRound1->setEnabled(keepers);
    components_->Mutate1->setEnabled(s != nullptr && s->CanMutate());
    const bool child = generated && s->Selected(BankList::Offspring) != kNoSelection;
    for (QAction* mark :
         {components_->PickA1, components_->PickB1, components_->PickC1, components_->MarkDrop1})
        mark->setEnabled(child);
    components_->ClearPick1->setEnabled(child && s->PickAt(s->Selected(BankList::Offspring)) !=
                                                     kNoSelection);
    components_->Climb1->setEnabled(s != nullptr && s->CanClimb());
    components_->Retry1->setEnabled(s != nullptr && s->CanRetry());
    components_->Constrict1->setEnabled(s != nullptr && s->CanConstrict());
}

QList<QAction*> TfrmMain::MarkItems() const {
    return {components_->PickA1,     components_->PickB1,    components_->PickC1,
            components_->ClearPick1, components_->MarkDrop1, components_->Climb1,
            components_->Retry1,     components_->Constrict1};
}

} // namespace an1x::ui
