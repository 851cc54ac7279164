#include "ui/main/SessionList.h"

#include "ui/shared/ChildMark.h"
#include "ui/shared/ListRows.h"

#include <QListWidget>
#include <QListWidgetItem>

namespace an1x::ui {
namespace {

// Between an entry and its mark: one space, so that the longest entry and
// its mark fit the list's width whole in every style, Windows' wider margins
// and scroll bar included. Names are all ten characters long, so the marks
// stand in a column of their own.
const QString kMarkGap = QStringLiteral(" ");

} // namespace

void SessionList::ShowMarks(const BreedingSession& session) {
    if (list_ != BankList::Offspring || session.Listed(list_) == nullptr)
        return;
    for (int row = 0; row < widget_->count() && row < entries_.size(); ++row) {
        const QString mark = MarkOf(session, row);
        if (mark == marks_[row])
            continue;
        marks_[row] = mark;
        ShowRow(row);
    }
}

void SessionList::ShowRow(int row) {
    // The note first: it is short, and the mark still shows after it.
    QString text = entries_[row];
    if (!notes_[row].isEmpty())
        text += QLatin1Char(' ') + notes_[row];
    if (!marks_[row].isEmpty())
        text += kMarkGap + "[" + marks_[row] + "]";
    widget_->item(row)->setText(text);
}

void SessionList::ShowNotes(const BreedingSession& session,
                            const std::function<QString(int slot)>& note,
                            const std::function<QString(int slot)>& tip) {
    if (session.Listed(list_) == nullptr)
        return;
    for (int row = 0; row < widget_->count() && row < entries_.size(); ++row) {
        const int slot = session.SlotAt(list_, row);
        const QString shown = note(slot);
        if (shown == notes_[row])
            continue;
        notes_[row] = shown;
        ShowRow(row);
        widget_->item(row)->setToolTip(tip(slot));
    }
}

bool SessionList::Show(const BreedingSession& session) {
    const CAN1xEditDoc* bank = session.Listed(list_);
    const PopulationOrder* order = session.Order(list_);
    const bool refill = bank != shownBank_ || (order != nullptr && *order != shownOrder_);
    if (refill) {
        if (bank == nullptr)
            widget_->clear();
        else if (order != nullptr)
            FillList(*widget_, *bank, *order);
        else
            FillList(*widget_, *bank);
        shownBank_ = bank;
        if (order != nullptr)
            shownOrder_ = *order;
        entries_.clear();
        for (int row = 0; row < widget_->count(); ++row)
            entries_.append(widget_->item(row)->text());
        marks_ = QStringList(entries_.size(), QString());
        notes_ = QStringList(entries_.size(), QString());
    }
    ShowMarks(session);
    const int selected = bank != nullptr ? session.Selected(list_) : kNoSelection;
    if (!refill && selected == SelectedPosition(*widget_))
        return false;
    SelectPosition(*widget_, selected);
    return selected != kNoSelection;
}

} // namespace an1x::ui
