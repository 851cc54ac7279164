// The main window's "&Breeding" menu: each item runs one action of the
// session through Perform, so a benchmark or another window that triggers
// the item gets exactly what the user gets.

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
    components->Redo1->setShortcuts(
        {components->Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const std::pair<QAction*, Action> items[] = {
        {components->Undo1, [](BreedingSession& s) { return s.Undo(); }},
        {components->Redo1, [](BreedingSession& s) { return s.Redo(); }},
        {components->OffspringAsFirst1, UseOffspringAs(BankList::First)},
        {components->OffspringAsSecond1, UseOffspringAs(BankList::Second)},
        {components->KeepSelected1,
         [this](BreedingSession& s) {
             return lastFocusedList.has_value() && s.KeepSelected(*lastFocusedList);
         }},
        {components->KeepersAsFirst1, UseKeepersAs(BankList::First)},
        {components->KeepersAsSecond1, UseKeepersAs(BankList::Second)},
        {components->Mutate1,
         [this](BreedingSession& s) { return s.Mutate(components->chkbPitch->isChecked()); }},
    };
    for (const auto& [item, action] : items)
        connect(item, &QAction::triggered, this, [this, action] { Perform(action); });
    connect(components->ShowKeepers1, &QAction::triggered, this, &TfrmMain::ShowKeepers);
    focusTracking = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void TfrmMain::FocusChanged(QWidget* now) {
    for (const SessionList& list : lists)
        if (&list.Widget() == now)
            lastFocusedList = list.List();
    EnableBreedingItems();
}

void TfrmMain::EnableBreedingItems() {
    const BreedingSession* s = session.get();
    const bool keepers = s != nullptr && !s->GetKeepers().Empty();
    const bool generated = s != nullptr && s->Generated();
    components->Undo1->setEnabled(s != nullptr && s->CanUndo());
    components->Redo1->setEnabled(s != nullptr && s->CanRedo());
    components->OffspringAsFirst1->setEnabled(generated);
    components->OffspringAsSecond1->setEnabled(generated);
    components->KeepSelected1->setEnabled(s != nullptr && lastFocusedList &&
                                          s->CanKeep(*lastFocusedList));
    components->ShowKeepers1->setEnabled(s != nullptr && CanShowKeepers());
    components->KeepersAsFirst1->setEnabled(keepers);
    components->KeepersAsSecond1->setEnabled(keepers);
    components->Mutate1->setEnabled(s != nullptr && s->CanMutate());
}

} // namespace an1x::ui
