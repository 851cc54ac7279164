/*
 * Checks a program start with banks named on the command line, in two halves: ReadStartArguments
 * turning arguments into a request, and TfrmMain::OpenAtStart filling the two lists from paths.
 * The first half is driven by a table and needs no window. The window tests write their banks into
 * one temporary folder and go through Open, which makes new fake services and a new window;
 * cleanup takes both down after each test. What the fake services recorded tells whether a load
 * failed or banks were left out.
 */
#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "ui/app/StartArguments.h"
#include "ui/main/Main.h"

#include <QDir>
#include <QRadioButton>
#include <memory>

using namespace an1x::ui;
using namespace an1x::ui::test;

// QTest keeps table cells in QVariant, so the enum must be a known metatype for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(StartRequest::Kind)

// "an1x-splicor [FIRST [SECOND]]": what the arguments ask for, and the banks
// they name loaded as the "..." buttons load them.
class StartBanksTest : public QObject {
    Q_OBJECT

private slots:
    // A fixed number, set before the first row runs, lets the "version" row compare the whole
    // text.
    void initTestCase() { QApplication::setApplicationVersion(QStringLiteral("9.8.7")); }

    void readsTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartRequest::Kind>("kind");
        QTest::addColumn<QStringList>("banks");
        // The whole expected text, except in the "help" row, where it is just a part that must
        // occur.
        QTest::addColumn<QString>("text");
        using Kind = StartRequest::Kind;
        // A relative name is expected as a full path under the current directory, so the expected
        // values are worked out at run time.
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{} << Kind::Open << QStringList{} << "";
        QTest::newRow("one bank, relative")
            << QStringList{"pads.an1"} << Kind::Open << QStringList{here + "/pads.an1"} << "";
        // "/banks" on Linux, "C:/banks" on Windows (where "/banks" is on the
        // current drive, whichever that is).
        const QString root = QDir::rootPath();
        const QStringList absolute{root + "banks/pads.an1", root + "banks/leads.syx"};
        QTest::newRow("two banks, absolute") << absolute << Kind::Open << absolute << "";
        // The "--" ends the options and is not itself a bank, so the dash that follows belongs to
        // a file name.
        QTest::newRow("a name that starts with a dash, after --")
            << QStringList{"--", "-pads.an1"} << Kind::Open << QStringList{here + "/-pads.an1"}
            << "";
        // The window opens the first two and says which it left out.
        QTest::newRow("three banks")
            << QStringList{"a.an1", "b.an1", root + "c.an1"} << Kind::Open
            << QStringList{here + "/a.an1", here + "/b.an1", root + "c.an1"} << "";
        // A usage error hands on no banks, even though "a.an1" was named.
        QTest::newRow("unknown option")
            << QStringList{"--seed", "a.an1"} << Kind::UsageError << QStringList{}
            << "an1x-splicor: Unknown option 'seed'.\nTry \"an1x-splicor --help\".";
        QTest::newRow("help") << QStringList{"--help"} << Kind::Help << QStringList{}
                              << "[FIRST [SECOND]]";
        QTest::newRow("version") << QStringList{"--version"} << Kind::Version << QStringList{}
                                 << "an1x-splicor 9.8.7\n";
    }

    void readsTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(StartRequest::Kind, kind);
        QFETCH(QStringList, banks);
        QFETCH(QString, text);
        // The rows leave out the program name, which stands first in a real argument list.
        arguments.prepend(QStringLiteral("an1x-splicor"));
        const StartRequest request = ReadStartArguments(arguments);
        QCOMPARE(request.kind, kind);
        QCOMPARE(request.banks, banks);
        if (kind == StartRequest::Kind::Help)
            QVERIFY2(request.text.contains(text), qPrintable(request.text));
        else
            QCOMPARE(request.text, text);
    }

    void loadsBothBanksIntoTheirLists() {
        const QString first = WriteBank(folder, QStringLiteral("first.an1"), LetterNames('f'));
        const QString second =
            WriteSysexBank(folder, QStringLiteral("second.syx"),
                           WriteBank(folder, QStringLiteral("second.an1"), LetterNames('s')));
        Open({first, second});
        QCOMPARE(EntryTexts(*Child<QListWidget>(*window, "ListBox1")).size(), 128);
        QCOMPARE(EntryName(Child<QListWidget>(*window, "ListBox1")->item(0)->text()),
                 QStringLiteral("f000ffffff"));
        QCOMPARE(EntryName(Child<QListWidget>(*window, "ListBox2")->item(127)->text()),
                 QStringLiteral("s127ssssss"));
        QCOMPARE(services->messages, QStringList{});
    }

    // As with the "..." button: the failure is told, the list stays empty,
    // and the other bank loads all the same. The box names the file, which
    // the user did not choose in the window.
    void aBankThatDoesNotLoadIsToldAsForALoad() {
        // The file "missing.an1" is only named and never written, which is what makes the first
        // load fail.
        const QString second = WriteBank(folder, QStringLiteral("second.an1"), LetterNames('s'));
        const QString missing = folder.filePath(QStringLiteral("missing.an1"));
        Open({missing, second});
        QCOMPARE(services->messages, QStringList{"Error Opening File"});
        QCOMPARE(services->details,
                 QStringList{CouldNotRead(missing, "No such file or directory")});
        QCOMPARE(Child<QListWidget>(*window, "ListBox1")->count(), 0);
        QCOMPARE(Child<QListWidget>(*window, "ListBox2")->count(), 128);
    }

    // As a file manager may give them: the first two open, and a box names
    // the others.
    void banksBeyondTheSecond_areLeftOutAndNamed() {
        const QString first = WriteBank(folder, QStringLiteral("first.an1"), LetterNames('f'));
        const QString second = WriteBank(folder, QStringLiteral("second.an1"), LetterNames('s'));
        // The third and fourth files are never written: their names alone must be enough for the
        // note.
        const QString third = folder.filePath(QStringLiteral("third.an1"));
        const QString fourth = folder.filePath(QStringLiteral("fourth.an1"));
        Open({first, second, third, fourth});
        QCOMPARE(EntryName(Child<QListWidget>(*window, "ListBox1")->item(0)->text()),
                 QStringLiteral("f000ffffff"));
        QCOMPARE(EntryName(Child<QListWidget>(*window, "ListBox2")->item(0)->text()),
                 QStringLiteral("s000ssssss"));
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0],
                 QStringLiteral("Only the first two banks named were opened, into the first and "
                                "the second list. These were left out:\n\n%1\n%2")
                     .arg(QDir::toNativeSeparators(third), QDir::toNativeSeparators(fourth)));
        // Nothing failed: a note, not an error.
        QCOMPARE(services->kinds, QList{PlatformServices::MessageKind::Information});
    }

    // Runs after each table row as well, when no window was made. The window goes before the
    // services, because it was built on a reference to them.
    void cleanup() {
        if (window)
            window->close();
        window.reset();
        services.reset();
    }

private:
    void Open(const QStringList& banks) {
        services = std::make_unique<FakeServices>();
        window = std::make_unique<TfrmMain>(*services);
        // The banks are handed over before the window is shown, as at a real start.
        window->OpenAtStart(banks);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Keeps the event loop running until the button is checked, so the caller's checks come
        // after that.
        QTRY_VERIFY(Child<QRadioButton>(*window, "rbClassic")->isChecked());
    }

    QTemporaryDir folder;
    // Declared before the window, so that it is also destroyed after it if cleanup did not run.
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<TfrmMain> window;
};

AN1X_WINDOW_TEST_MAIN(StartBanksTest)
#include "StartBanksTest.moc"
