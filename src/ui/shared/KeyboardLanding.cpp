/*
 * Watches a list's focus events and, when the keyboard enters a list that has rows but no
 * selection, selects its current row or else the first. The filter returns false on every path, so
 * the list still handles the event itself.
 */
#include "ui/shared/KeyboardLanding.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>

namespace an1x::ui {

SelectsWhereKeyboardLands::SelectsWhereKeyboardLands(QAbstractItemView& list)
    : QObject(&list), list_(list) {
    list.installEventFilter(this);
}

bool SelectsWhereKeyboardLands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &list_ || event->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        break;
    default:
        return false; // a click selects what it clicks
    }
    QItemSelectionModel* selection = list_.selectionModel();
    const QAbstractItemModel* model = list_.model();
    if (selection == nullptr || model == nullptr || model->rowCount() == 0 ||
        selection->hasSelection())
        return false;
    const QModelIndex current = list_.currentIndex();
    list_.setCurrentIndex(current.isValid() ? current : model->index(0, 0));
    // Selected explicitly, since what setCurrentIndex selects depends on the list's selection
    // mode.
    selection->select(list_.currentIndex(), QItemSelectionModel::ClearAndSelect);
    return false;
}

} // namespace an1x::ui
