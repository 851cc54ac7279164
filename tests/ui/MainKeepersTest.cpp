// The keepers window and store wired into the main window: "Show kee&pers..."
// opens the window beside it, keeps from the main window show there at once,
// steps taken there are the main window's steps (Undo included, from either
// window), its save shares the main window's folder, and what was kept is
// there again after the program is started anew.

#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "breeding/keepers/KeepersFile.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/shared/NativeText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

class MainKeepersTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;

    // Each test keeps its keepers in a file of its own.
    void PrepareServices(FakeServices& fake) override {
        fake.keepersFile = QDir(folder.path())
                               .filePath(QStringLiteral("data/%1.an1k"))
                               .arg(QTest::currentTestFunction());
    }

    TfrmKeepers* Keepers() { return window->findChild<TfrmKeepers*>(); }
    QListWidget* KeepersList() { return Child<QListWidget>(*Keepers(), "ListBoxKeepers"); }

    // How many keepers the file holds (earlier rows of a test share it).
    std::size_t StoredKeepers() {
        std::string reason;
        const std::optional<KeepersRead> read =
            ReadKeepersFile(ToFileSystemPath(services->keepersFile), reason);
        return read ? read->keepers.Size() : 0;
    }

    void Press(QWidget* where, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(where, key, modifiers);
    }

    // Makes `other` the active window, as a click on it would; the offscreen
    // platform activates no window of its own accord.
    static bool Activate(QWidget* other) {
        QApplication::setActiveWindow(other);
        return QTest::qWaitForWindowActive(other);
    }

    void LoadRedAndKeep(std::initializer_list<int> rows) {
        Load("Button1", redBank);
        for (const int row : rows) {
            ClickRow(List(1), row);
            Press(List(1), Qt::Key_K, Qt::ControlModifier);
        }
    }

    QStringList KeptNames() {
        QStringList names;
        for (const QString& entry : EntryTexts(*KeepersList()))
            names.append(EntryName(entry));
        return names;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
    }

    // The keyboard that moves into a list selects the item it lands on, so
    // that Ctrl+K keeps it, whatever key follows that stays on it.
    void keyboardMovedIntoAList_selectsTheItemItLandsOn_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("home"); // Home pressed before Ctrl+K
        for (const int list : {1, 2, 3}) {
            QTest::addRow("Alt+%d, Ctrl+K", list) << list << false;
            QTest::addRow("Alt+%d, Home, Ctrl+K", list) << list << true;
        }
    }

    void keyboardMovedIntoAList_selectsTheItemItLandsOn() {
        QFETCH(int, list);
        QFETCH(bool, home);
        Load("Button1", redBank);
        Load("Button2", redBank);
        Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(List(3)->count(), 128);
        for (const int number : {1, 2, 3})
            List(number)->clearSelection();
        Get<QPushButton>("Button1")->setFocus();
        QVERIFY(Activate(window.get()));
        QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_0 + list), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), List(list));
        if (home)
            Press(List(list), Qt::Key_Home, Qt::NoModifier);
        const std::size_t before = StoredKeepers();
        Press(List(list), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(List(list)->selectedItems().size(), 1);
        QCOMPARE(List(list)->row(List(list)->selectedItems().first()), 0);
        QTRY_COMPARE(StoredKeepers(), before + 1);
    }

    // Ctrl+Shift+K opens the window; it shows keeps
    // from the main window at once, and its own steps are undone by Ctrl+Z
    // in either window.
    void showKeepers_followsTheMainWindowAndSharesItsSteps() {
        LoadRedAndKeep({4});
        QVERIFY(Keepers() == nullptr);
        Press(List(1), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Keepers() != nullptr);
        QTRY_VERIFY(Keepers()->isVisible());
        QCOMPARE(KeptNames(), QStringList{QStringLiteral("r004rrrrrr")});

        QVERIFY(Activate(window.get()));
        ClickRow(List(1), 9);
        Press(List(1), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(KeptNames(), (QStringList{"r004rrrrrr", "r009rrrrrr"}));

        QVERIFY(Activate(Keepers()));
        ClickRow(KeepersList(), 0);
        Press(KeepersList(), Qt::Key_Delete, Qt::NoModifier);
        QCOMPARE(KeptNames(), QStringList{QStringLiteral("r009rrrrrr")});
        QVERIFY(Item("Redo1")->isEnabled() == false);
        Press(KeepersList(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(KeptNames(), (QStringList{"r004rrrrrr", "r009rrrrrr"}));
        QVERIFY(Item("Redo1")->isEnabled());

        QVERIFY(Activate(window.get()));
        Press(List(1), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(KeptNames(), QStringList{QStringLiteral("r009rrrrrr")});
        Press(List(1), Qt::Key_Z, Qt::ControlModifier);
        Press(List(1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(KeptNames(), QStringList{QStringLiteral("r004rrrrrr")});
        QVERIFY(services->messages.isEmpty());
    }

    // "Save as bank..." opens where the main window's dialogs open, and a
    // save moves that folder as the main window's own save does.
    void saveAsBank_sharesTheRememberedFolder() {
        LoadRedAndKeep({1, 2});
        Item("ShowKeepers1")->trigger();
        QTRY_VERIFY(Keepers()->isVisible());
        QVERIFY(QDir().mkpath(QDir(folder.path()).filePath(QStringLiteral("kept"))));
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("kept/mine.an1"));
        services->saveAnswers.append(saved);
        Click(Child<QPushButton>(*Keepers(), "btnSaveBank"));
        QCOMPARE(services->saveFolders, QStringList{QDir::toNativeSeparators(folder.path())});
        QCOMPARE(SoundNamesIn(saved).mid(0, 3),
                 (QStringList{"r001rrrrrr", "r002rrrrrr", "r002rrrrrr"}));

        Click(Get<QPushButton>("Button2"));
        QCOMPARE(services->openFolders.last(),
                 QDir::toNativeSeparators(QFileInfo(saved).absolutePath()));
    }

    // Closing the program writes the last change; the next start has the
    // keepers back, ready to breed from, with nothing to undo.
    void restart_bringsTheKeepersBack() {
        LoadRedAndKeep({7, 3, 5});
        window->close();
        std::string reason;
        const std::optional<KeepersRead> stored =
            ReadKeepersFile(ToFileSystemPath(services->keepersFile), reason);
        QVERIFY2(stored, reason.c_str());
        QCOMPARE(stored->keepers.Size(), std::size_t{3});

        Start();
        QCOMPARE(window->Session()->GetKeepers(), stored->keepers);
        QVERIFY(Item("KeepersAsFirst1")->isEnabled());
        QVERIFY(!Item("Undo1")->isEnabled());
        Item("ShowKeepers1")->trigger();
        QTRY_VERIFY(Keepers()->isVisible());
        QCOMPARE(KeptNames(), (QStringList{"r007rrrrrr", "r003rrrrrr", "r005rrrrrr"}));
        QVERIFY(services->messages.isEmpty());
    }

    // An unreadable store is told once, at start, over the main window.
    void unreadableStore_isToldOnceAtStart() {
        window.reset();
        QVERIFY(QDir().mkpath(QFileInfo(services->keepersFile).path()));
        QFile damaged(services->keepersFile);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("damaged");
        damaged.close();
        Start();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY(services->messages.first().contains(QLatin1String(".unreadable")));
        LoadRedAndKeep({1, 2});
        window->close();
        QCOMPARE(services->messages.size(), 1);
    }

    // Keepers that could not be stored (here a file stands where the data
    // folder should be) are not lost at close without a word: the user saves
    // them as a bank, closes anyway, or stays. Stored keepers ask nothing.
    void close_withKeepersNotStored_asksFirst_data() {
        using Answer = PlatformServices::SaveAnswer;
        QTest::addColumn<bool>("stored");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("savedAs"); // the save dialog's answer
        QTest::addColumn<bool>("closes");
        QTest::newRow("stored") << true << Answer::Cancel << QString() << true;
        QTest::newRow("cancel") << false << Answer::Cancel << QString() << false;
        QTest::newRow("close anyway") << false << Answer::Discard << QString() << true;
        QTest::newRow("save") << false << Answer::Save << QStringLiteral("saved.an1") << true;
        QTest::newRow("save cancelled") << false << Answer::Save << QString() << false;
        QTest::newRow("save failed")
            << false << Answer::Save << QStringLiteral("none/saved.an1") << false;
    }

    void close_withKeepersNotStored_asksFirst() {
        QFETCH(bool, stored);
        QFETCH(PlatformServices::SaveAnswer, answer);
        QFETCH(QString, savedAs);
        QFETCH(bool, closes);
        if (!stored) {
            window.reset();
            const QString blocker =
                QDir(folder.path())
                    .filePath(QStringLiteral("blocked-%1").arg(QTest::currentDataTag()));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            services->keepersFile = QDir(blocker).filePath(QStringLiteral("keepers.an1k"));
            Start();
        }
        LoadRedAndKeep({1, 2});
        QTRY_COMPARE(services->messages.size(), stored ? 0 : 1);
        const QString target =
            savedAs.isEmpty() ? QString() : QDir(folder.path()).filePath(savedAs);
        QFile::remove(target);
        services->saveQuestionAnswers.append(answer);
        services->saveAnswers.append(target);

        QCOMPARE(window->close(), closes);
        QCOMPARE(window->isVisible(), !closes);
        if (stored) {
            QVERIFY(services->questions.isEmpty());
            return;
        }
        QCOMPARE(services->questions.size(), 1);
        const QString& asked = services->questions.first();
        QVERIFY2(asked.contains(QDir::toNativeSeparators(services->keepersFile)) &&
                     asked.contains(QLatin1String("the 2 sounds kept are lost")),
                 qPrintable(asked));
        if (answer == PlatformServices::SaveAnswer::Save && closes)
            QCOMPARE(SoundNamesIn(target).mid(0, 2), (QStringList{"r001rrrrrr", "r002rrrrrr"}));
        // What stays open asks again at the next close.
        if (!closes) {
            services->saveQuestionAnswers.append(PlatformServices::SaveAnswer::Discard);
            QVERIFY(window->close());
            QCOMPARE(services->questions.size(), 2);
        }
    }

    // Keepers stored before a write failed are in the file and survive the
    // close: the question counts only the ones that are not. Here the
    // file's lock cannot be had once the first keeper is stored.
    void close_withSomeKeepersNotStored_countsOnlyThose() {
        LoadRedAndKeep({1});
        QTRY_VERIFY(QFile::exists(services->keepersFile));
        QVERIFY(QDir().mkpath(services->keepersFile + QStringLiteral(".lock/held")));
        for (const int row : {2, 3}) {
            ClickRow(List(1), row);
            Press(List(1), Qt::Key_K, Qt::ControlModifier);
        }
        QTRY_COMPARE_WITH_TIMEOUT(services->messages.size(), 1, 60000);
        services->saveQuestionAnswers.append(PlatformServices::SaveAnswer::Discard);
        QVERIFY(window->close());
        QCOMPARE(services->questions.size(), 1);
        const QString& asked = services->questions.first();
        QVERIFY2(asked.contains(QLatin1String("2 of the 3 sounds kept are not in it")) &&
                     asked.contains(QLatin1String("the file holds the other 1.")),
                 qPrintable(asked));
    }
};

AN1X_WINDOW_TEST_MAIN(MainKeepersTest)
#include "MainKeepersTest.moc"
