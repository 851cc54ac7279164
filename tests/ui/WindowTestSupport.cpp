/*
 * Drives widgets with simulated clicks, gathers exception texts in one shared list, and answers
 * modal boxes through timers set before the blocking call.
 */
#include "WindowTestSupport.h"

#include <QApplication>
#include <QTimer>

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
    // The item's rectangle is in viewport coordinates and shifts with scrolling, so it is read
    // only after the scroll.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.size() == 1 ? list->row(selected.first()) : -1;
}

bool AnswerBox(const std::function<bool()>& ask, const std::function<void(QMessageBox&)>& answer) {
    // Queued before ask() because a modal box blocks inside it; the box's own event loop then runs
    // this.
    QTimer::singleShot(0, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(*box);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    watchdog.start(10000);
    const bool answered = ask();
    // A single-shot timer turns inactive once it fires, so an inactive one here means the ten
    // seconds ran out.
    if (!watchdog.isActive())
        QTest::qFail("the box was still open after ten seconds", __FILE__, __LINE__);
    return answered;
}

} // namespace an1x::ui::test
