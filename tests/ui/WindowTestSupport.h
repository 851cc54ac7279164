#pragma once

#include "ui/app/Application.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace an1x::ui::test {

// The texts the exception box has shown since the last clear. The test
// programs record them instead of showing a box that would wait for a click.
QStringList& ExceptionBoxes();
void RecordExceptionBoxes(SplicorApplication& application);

// A named child of `window`; fails the calling test when it is missing.
template <typename Widget> Widget* Child(QWidget& window, const char* name) {
    auto* child = window.findChild<Widget*>(QLatin1String(name));
    if (child == nullptr)
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))),
                     __FILE__, __LINE__);
    return child;
}

void Click(QAbstractButton* button);
// Clicks the entry at `row`, scrolling it into view first.
void ClickRow(QListWidget* list, int row);
// The one selected row, or -1.
int SelectedRow(const QListWidget* list);

// Runs `answer` on the message box that `ask` opens, and closes any box
// still open after ten seconds so that a fault cannot hang the test.
bool AnswerBox(const std::function<bool()>& ask, const std::function<void(QMessageBox&)>& answer);

} // namespace an1x::ui::test

// Like QTEST_MAIN, but inside the program's own application object.
#define AN1X_WINDOW_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv) {                                                              \
        an1x::ui::SplicorApplication application(argc, argv);                                      \
        an1x::ui::test::RecordExceptionBoxes(application);                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
