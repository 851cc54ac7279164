/*
 * Fills list widgets with a bank's sounds in a given order, fixes their row height, and reads or
 * sets the selected row. A row is a position in the order the list was filled with, not a slot, so
 * callers need that same order to get from one to the other.
 */
#include "ui/shared/ListRows.h"

#include "bank/ListEntry.h"
#include "ui/shared/NativeText.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace an1x::ui {
namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

PopulationOrder SlotOrder() {
    PopulationOrder order{};
    ResetOrder(order);
    return order;
}

} // namespace

void SetRowHeight(QListWidget& list, int height) {
    // setItemDelegate takes no ownership; the list as parent deletes the delegate.
    list.setItemDelegate(new FixedHeightDelegate(height, &list));
    list.setUniformItemSizes(true);
}

void FillList(QListWidget& list, const CAN1xEditDoc& bank, const PopulationOrder& order) {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(order.size()));
    for (const int slot : order)
        entries.append(ShownBankText(ListEntryText(bank, slot)));
    // addItems appends, so the old rows must go first, and the selection goes with them.
    list.clear();
    list.addItems(entries);
}

void FillList(QListWidget& list, const CAN1xEditDoc& bank) {
    FillList(list, bank, SlotOrder());
}

int SelectedPosition(const QListWidget& list) {
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? kNoSelection : selected.first().row();
}

void SelectPosition(QListWidget& list, int position) {
    // kNoSelection stands for no row, so it clears the selection instead of being passed on as
    // one.
    if (position == kNoSelection)
        list.clearSelection();
    else
        list.setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
}

} // namespace an1x::ui
