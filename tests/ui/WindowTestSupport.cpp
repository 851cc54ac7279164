#include "WindowTestSupport.h"

namespace an1x::ui::test {

QStringList& ExceptionBoxes() {
    static QStringList shown;
    return shown;
}

void RecordExceptionBoxes(SplicorApplication& application) {
    application.SetExceptionBox([](const QString& text) { ExceptionBoxes().append(text); });
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.size() == 1 ? list->row(selected.first()) : -1;
}

} // namespace an1x::ui::test
