// The main window's "&Breeding" menu: each item runs one action of the
// session, and the window shows its outcome as it shows any change of the
// session, so a benchmark or another window that triggers the item gets
// exactly what the user gets.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QApplication>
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
        {components_->Mutate1,
         [this](BreedingSession& s) {
             // The sound page shows what its map shows: the mutations and
             // their parent, whatever list was selected in last.
             if (RefusedEmptyChoice(true) || !s.Mutate(components_->chkbPitch->isChecked()))
                 return false;
             soundSource_ = SoundSource::Offspring;
             return true;
         }},
    };
    for (const auto& [item, action] : items)
        connect(item, &QAction::triggered, this, [this, action] { Perform(action); });
    connect(components_->ShowKeepers1, &QAction::triggered, this, &TfrmMain::ShowKeepers);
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
    components_->Mutate1->setEnabled(s != nullptr && s->CanMutate());
}

} // namespace an1x::ui
