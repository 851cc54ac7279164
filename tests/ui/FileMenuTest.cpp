// The "&File" menu and closing: its items do what the three "..." buttons
// and closing do, and closing with children nobody saved asks first, as
// closing with keepers that were not stored does.

#include "MainWindowFixture.h"
#include "TestBanks.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

using Answer = PlatformServices::SaveAnswer;

class FileMenuTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;
    QString blueBank;

    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void LoadBothAndGenerate() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(List(3)->count(), 128);
    }

    // The children the offspring list shows, by name.
    QStringList Listed() {
        QStringList names;
        for (const QString& entry : EntryTexts(*List(3)))
            names.append(EntryName(entry));
        return names;
    }

    // The ways a user closes the main window.
    using Close = std::function<void(FileMenuTest&)>;
    static const std::vector<std::pair<const char*, Close>>& Closings() {
        static const std::vector<std::pair<const char*, Close>> closings = {
            {"window", [](FileMenuTest& t) { t.window->close(); }},
            {"quit", [](FileMenuTest& t) { t.Item("Quit1")->trigger(); }},
            {"ctrl+q", [](FileMenuTest& t) { t.Press(Qt::Key_Q); }},
            {"ctrl+w", [](FileMenuTest& t) { t.Press(Qt::Key_W); }},
        };
        return closings;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void menu_standsFirstWithItsItemsAndShortcuts() {
        const QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.first()->text(), QStringLiteral("&File"));
        QStringList items;
        QStringList shortcuts;
        for (const QAction* item : Get<QMenu>("File1")->actions()) {
            if (item->isSeparator())
                continue;
            items.append(item->text());
            shortcuts.append(item->shortcut().toString());
        }
        QCOMPARE(items, (QStringList{"Open &First Bank...", "Open &Second Bank...",
                                     "Save &Offspring...", "&Quit"}));
        QCOMPARE(shortcuts, (QStringList{"Ctrl+O", "", "Ctrl+S", "Ctrl+Q"}));
    }

    // Each item is its button: the same dialog in the same folder, the same
    // load, the same save of the children listed; too early, nothing.
    void items_doWhatTheButtonsDo() {
        Item("SaveOffspring1")->trigger();
        QVERIFY(services->saveFolders.isEmpty());

        services->openAnswers.append(redBank);
        Press(Qt::Key_O);
        QCOMPARE(EntryName(List(1)->item(0)->text()), QStringLiteral("r000rrrrrr"));
        services->openAnswers.append(blueBank);
        Item("OpenSecond1")->trigger();
        QCOMPARE(EntryName(List(2)->item(0)->text()), QStringLiteral("b000bbbbbb"));
        const QString bankFolder = QDir::toNativeSeparators(folder.path());
        QCOMPARE(services->openFolders, (QStringList{QString(), bankFolder}));

        Click(Get<QPushButton>("btnDoIt"));
        const QString saved = InFolder(QStringLiteral("children.an1"));
        services->saveAnswers.append(saved);
        Press(Qt::Key_S);
        QCOMPARE(services->saveFolders, QStringList{bankFolder});
        QCOMPARE(SoundNamesIn(saved), Listed());
        QVERIFY(services->messages.isEmpty());
        // Saved: every way of closing closes without a question.
        Item("Quit1")->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(services->questions.isEmpty());
    }

    // Children the list shows that were not saved since they were made: the
    // user saves them as a bank, closes anyway, or stays (the default).
    void close_withChildrenNotSaved_asksFirst_data() {
        QTest::addColumn<int>("closing");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("savedAs"); // the save dialog's answer
        QTest::addColumn<bool>("closes");
        for (int i = 0; i < std::ssize(Closings()); ++i) {
            const char* how = Closings()[i].first;
            QTest::addRow("%s, cancel", how) << i << Answer::Cancel << QString() << false;
            QTest::addRow("%s, close anyway", how) << i << Answer::Discard << QString() << true;
            QTest::addRow("%s, save", how)
                << i << Answer::Save << QStringLiteral("saved-%1.an1").arg(i) << true;
        }
        QTest::newRow("save cancelled") << 0 << Answer::Save << QString() << false;
        QTest::newRow("save failed")
            << 0 << Answer::Save << QStringLiteral("none/saved.an1") << false;
    }

    void close_withChildrenNotSaved_asksFirst() {
        QFETCH(int, closing);
        QFETCH(Answer, answer);
        QFETCH(QString, savedAs);
        QFETCH(bool, closes);
        LoadBothAndGenerate();
        const QString target = savedAs.isEmpty() ? QString() : InFolder(savedAs);
        services->saveQuestionAnswers.append(answer);
        services->saveAnswers.append(target);

        Closings()[closing].second(*this);
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(services->questions,
                 QStringList{"The 128 children in the offspring list were not saved, so they "
                             "are lost when the program closes.\n\nSave them as a bank file "
                             "first?"});
        if (answer == Answer::Save && closes)
            QCOMPARE(SoundNamesIn(target), Listed());
        // What stays open asks again at the next close.
        if (!closes) {
            services->saveQuestionAnswers.append(Answer::Discard);
            QVERIFY(window->close());
            QCOMPARE(services->questions.size(), 2);
        }
    }

    // Only children not saved since they were made count: nothing to ask
    // before a run, nor once they are saved, nor when Undo brings back the
    // children saved; a new run, or Undo back to others, asks again.
    void close_asksOnlyForChildrenNotSaved() {
        QVERIFY(window->close());
        Start();
        Load("Button1", redBank);
        QVERIFY(window->close());
        Start();
        LoadBothAndGenerate();
        services->saveAnswers.append(InFolder(QStringLiteral("first.an1")));
        Click(Get<QPushButton>("Button3"));
        Click(Get<QPushButton>("btnDoIt"));
        Item("Undo1")->trigger();
        QVERIFY(window->close());
        QVERIFY(services->questions.isEmpty());

        Start();
        LoadBothAndGenerate();
        Click(Get<QPushButton>("btnDoIt"));
        services->saveAnswers.append(InFolder(QStringLiteral("second.an1")));
        Click(Get<QPushButton>("Button3"));
        Click(Get<QPushButton>("btnDoIt"));
        QVERIFY(!window->close());
        Item("Undo1")->trigger();
        Item("Undo1")->trigger();
        QVERIFY(!window->close());
        QCOMPARE(services->questions.size(), 2);
    }
};

AN1X_WINDOW_TEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
