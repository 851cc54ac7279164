#pragma once

#include "FakeServices.h"
#include "WindowTestSupport.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QListWidget>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

namespace an1x::ui::test {

// The main window and the fake services it runs on, for the test programs
// that drive it. Before each test function: new services (PrepareServices
// may set them up), then a fresh start (Start). After it: the window and the
// services go, and no exception box may have been shown unless the test
// failed anyway.
//
// A test program derives from this class and adds its test functions as
// private slots; it declares no init() or cleanup() of its own.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    // For the files each test program writes in its initTestCase.
    QTemporaryDir folder;
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<TfrmMain> window;

    // Sets up the services of a test before its window starts.
    virtual void PrepareServices(FakeServices&) {}
    // Runs after every start, once the window is set up.
    virtual void Started() {}
    // Runs after each test, once the window and the services are gone.
    virtual void Finished() {}

    // A fresh start of the program with the same services: the window there
    // is goes first, then a new one is shown and waits until it is set up.
    void Start();

    template <typename Widget> Widget* Get(const char* name) {
        return Child<Widget>(*window, name);
    }
    // ListBox1, ListBox2 or ListBox3.
    QListWidget* List(int number);
    QAction* Item(const char* name);
    // Clicks the "..." button `button` with `path` as its dialog's answer.
    void Load(const char* button, const QString& path);
    // Presses `key` where the keyboard focus is, as a user would.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);

private slots:
    // Qt Test calls these around every test function of the derived class.
    void init();
    void cleanup();
};

} // namespace an1x::ui::test
