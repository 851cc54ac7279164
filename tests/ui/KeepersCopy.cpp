// One copy of the program for KeepersTwoCopiesTest: the real main window and
// keepers window, offscreen, with its keepers stored in the file given as
// its argument. It takes one command a line on standard input and answers
// each with one line on standard output:
//
//   load PATH     loads a bank into the first list            -> ok
//   keep ROW      selects ROW of the first list, Ctrl+K       -> ok
//   undo          Ctrl+Z                                      -> ok
//   remove ROW    selects ROW of the keepers window, Delete   -> ok
//   wait COUNT    until the keepers window lists COUNT        -> ok | timeout
//   list          the keepers window's names, '|' between     -> NAMES
//   quit          closes the main window and ends             -> bye
//
// It answers "ready" once the windows are up, and "error ..." to anything
// it cannot do.

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// How long `wait` waits for the other copy's change to show.
constexpr int kWaitMs = 30000;

class KeepersCopy {
public:
    explicit KeepersCopy(const QString& keepersFile) {
        services.keepersFile = keepersFile;
        window = std::make_unique<TfrmMain>(services);
        window->show();
    }

    bool Start() {
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        if (!QTest::qWaitFor([&] { return Get<QRadioButton>("rbClassic")->isChecked(); }))
            return false;
        Get<QAction>("ShowKeepers1")->trigger();
        return Keepers() != nullptr;
    }

    // Runs one command; false once the copy is to end.
    bool Run(const QString& line) {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString operand = line.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("quit")) {
            window->close();
            Answer(QStringLiteral("bye"));
            return false;
        }
        Answer(Do(command, operand));
        return true;
    }

private:
    template <typename Widget> Widget* Get(const char* name) {
        return window->findChild<Widget*>(QLatin1String(name));
    }
    QListWidget* FirstList() { return Get<QListWidget>("ListBox1"); }
    TfrmKeepers* Keepers() { return window->findChild<TfrmKeepers*>(); }
    QListWidget* KeepersList() {
        return Keepers()->findChild<QListWidget*>(QStringLiteral("ListBoxKeepers"));
    }

    QString Do(const QString& command, const QString& operand) {
        if (command == QLatin1String("load")) {
            services.openAnswers.append(operand);
            Click(Get<QPushButton>("Button1"));
        } else if (command == QLatin1String("keep")) {
            if (!Activate(window.get()))
                return QStringLiteral("error: the main window is not active");
            ClickRow(FirstList(), operand.toInt());
            QTest::keyClick(FirstList(), Qt::Key_K, Qt::ControlModifier);
        } else if (command == QLatin1String("undo")) {
            Get<QAction>("Undo1")->trigger();
        } else if (command == QLatin1String("remove")) {
            ClickRow(KeepersList(), operand.toInt());
            Click(Keepers()->findChild<QPushButton*>(QStringLiteral("btnRemove")));
        } else if (command == QLatin1String("wait")) {
            const int count = operand.toInt();
            return QTest::qWaitFor([&] { return KeepersList()->count() == count; }, kWaitMs)
                       ? QStringLiteral("ok")
                       : QStringLiteral("timeout at %1").arg(KeepersList()->count());
        } else if (command == QLatin1String("told")) {
            // Waits for a message that holds the words, and takes it.
            const auto told = [&] {
                for (qsizetype i = 0; i < services.messages.size(); ++i)
                    if (services.messages[i].contains(operand)) {
                        services.messages.removeAt(i);
                        return true;
                    }
                return false;
            };
            return QTest::qWaitFor(told, kWaitMs)
                       ? QStringLiteral("ok")
                       : QStringLiteral("timeout: %1")
                             .arg(services.messages.join(QLatin1Char('|')));
        } else if (command == QLatin1String("list")) {
            QStringList names;
            for (const QString& entry : EntryTexts(*KeepersList()))
                names.append(EntryName(entry));
            return names.join(QLatin1Char('|'));
        } else {
            return QStringLiteral("error: no command %1").arg(command);
        }
        if (!services.messages.isEmpty())
            return QStringLiteral("error: ") + services.messages.takeFirst();
        return QStringLiteral("ok");
    }

    // The offscreen platform activates no window of its own accord.
    static bool Activate(QWidget* which) {
        QApplication::setActiveWindow(which);
        return QTest::qWaitForWindowActive(which);
    }

    static void Answer(const QString& text) { std::cout << text.toStdString() << std::endl; }

    FakeServices services;
    std::unique_ptr<TfrmMain> window;
};

} // namespace

int main(int argc, char** argv) {
    an1x::ui::SplicorApplication application(argc, argv);
    RecordExceptionBoxes(application);
    if (argc != 2) {
        std::cerr << "usage: keepers_copy KEEPERS_FILE\n";
        return 2;
    }
    KeepersCopy copy(QString::fromLocal8Bit(argv[1]));
    if (!copy.Start()) {
        std::cout << "error: the windows did not come up" << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    // Commands are taken as the event loop runs, so that the copy follows the
    // other's changes between them.
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        do {
            if (!std::getline(std::cin, line) || !copy.Run(QString::fromStdString(line))) {
                input.setEnabled(false);
                QCoreApplication::exit(0);
                return;
            }
        } while (std::cin.rdbuf()->in_avail() > 0);
    });
    return QCoreApplication::exec();
}
