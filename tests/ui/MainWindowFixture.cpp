/*
 * Gives each test new fake services and a newly started main window, and supplies helpers that
 * find its controls by name, queue dialog answers and press keys.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace an1x::ui::test {

void MainWindowFixture::init() {
    ExceptionBoxes().clear();
    services = std::make_unique<FakeServices>();
    PrepareServices(*services);
    Start();
}

void MainWindowFixture::cleanup() {
    // The window was built on these services, so it is destroyed before them.
    window.reset();
    services.reset();
    Finished();
    QVERIFY2(ExceptionBoxes().isEmpty() || QTest::currentTestFailed(),
             qPrintable(ExceptionBoxes().join(QLatin1Char('\n'))));
}

void MainWindowFixture::Start() {
    window.reset();
    window = std::make_unique<TfrmMain>(*services);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The checked switch is the sign that set-up is done; Started() must not run before it.
    QTRY_VERIFY(Get<QRadioButton>("rbClassic")->isChecked());
    Started();
}

QListWidget* MainWindowFixture::List(int number) {
    return Get<QListWidget>(qPrintable(QStringLiteral("ListBox%1").arg(number)));
}

QAction* MainWindowFixture::Item(const char* name) {
    return Get<QAction>(name);
}

void MainWindowFixture::Load(const char* button, const QString& path) {
    // Queued before the click, since the click opens the dialog that takes it.
    services->openAnswers.append(path);
    Click(Get<QPushButton>(button));
}

void MainWindowFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace an1x::ui::test
