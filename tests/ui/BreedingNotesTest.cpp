// What the main window tells about breeding from nothing, through the real
// window and session: a run from a chosen position that holds no sound is
// refused in a box and changes nothing, a chemical run counts the children
// of empty positions under the settings label, and a bank unlike the synth's
// is named once as it loads.

#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "breeding/session/BreedingSession.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// Positions 3, 10 and 11 of the holey bank hold no sound; row 2 is the
// third position.
constexpr int kEmptyRow = 2;
const std::vector<int> kEmptySlots = {2, 9, 10};

} // namespace

class BreedingNotesTest : public MainWindowFixture {
    Q_OBJECT

    QString fullBank;
    QString holeyBank;
    QString noiseBank;

    QLabel* EmptyPositionsLabel() { return window->findChild<QLabel*>("LabelEmptyPositions"); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        fullBank = WriteBank(folder, QStringLiteral("full.an1"), LetterNames('f'));
        holeyBank = WriteBank(folder, QStringLiteral("holey.an1"), LetterNames('h'),
                              {.emptySlots = kEmptySlots});
        noiseBank = WriteBank(folder, QStringLiteral("noise.an1"), LetterNames('n'),
                              {.emptySlots = {}, .outOfRange = true});
    }

    // Each run from a chosen empty position: the box names the list and the
    // position as the list shows it, and the offspring list stays empty.
    void aRunFromAnEmptyPosition_isRefusedInABoxAndChangesNothing_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("mutation");
        QTest::addColumn<QString>("box");
        QTest::newRow("generate, first empty")
            << holeyBank << fullBank << false << "First bank: position 3 holds no sound.";
        QTest::newRow("generate, second empty")
            << fullBank << holeyBank << false << "Second bank: position 3 holds no sound.";
        QTest::newRow("mutate, first empty")
            << holeyBank << fullBank << true << "First bank: position 3 holds no sound.";
    }
    void aRunFromAnEmptyPosition_isRefusedInABoxAndChangesNothing() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, mutation);
        QFETCH(QString, box);
        Load("Button1", first);
        Load("Button2", second);
        ClickRow(List(1), kEmptyRow);
        ClickRow(List(2), kEmptyRow);
        services->messages.clear();
        if (mutation)
            Item("Mutate1")->trigger();
        else
            Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(services->messages.size(), 1);
        QVERIFY2(services->messages.front().startsWith(box),
                 qPrintable(services->messages.front()));
        QCOMPARE(List(3)->count(), 0);
        QVERIFY(!window->Session()->Generated());
        // A position that holds a sound breeds as ever.
        ClickRow(List(1), kEmptyRow + 1);
        ClickRow(List(2), kEmptyRow + 1);
        if (mutation)
            Item("Mutate1")->trigger();
        else
            Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(List(3)->count(), 128);
    }

    // Chemical crosses every position, held or not, and says how many
    // children came from one that is empty; the label goes with a run that
    // has none.
    void aChemicalRun_countsTheChildrenOfEmptyPositionsUnderTheSettings() {
        Load("Button1", holeyBank);
        Load("Button2", fullBank);
        Click(Get<QRadioButton>("rbChemical"));
        QVERIFY(EmptyPositionsLabel() == nullptr || !EmptyPositionsLabel()->isVisible());
        Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(List(3)->count(), 128);
        QVERIFY(services->messages.isEmpty());
        QVERIFY(EmptyPositionsLabel() != nullptr);
        QVERIFY(EmptyPositionsLabel()->isVisible());
        QCOMPARE(EmptyPositionsLabel()->text(),
                 QStringLiteral("3 children came from empty positions"));
        Load("Button1", fullBank);
        Click(Get<QPushButton>("btnDoIt"));
        QVERIFY(!EmptyPositionsLabel()->isVisible());
    }

    // Named once a load, and only for a bank unlike the synth's.
    void aBankUnlikeTheSynths_isNamedOnceAsItLoads() {
        Load("Button1", fullBank);
        Load("Button2", holeyBank);
        QVERIFY(services->messages.isEmpty());
        Load("Button2", noiseBank);
        QCOMPARE(services->messages.size(), 1);
        QVERIFY2(services->messages.front().startsWith(
                     QStringLiteral("noise.an1 does not look like an AN1x bank")),
                 qPrintable(services->messages.front()));
        // It loads all the same; nothing failed, so it is a warning.
        QCOMPARE(EntryName(List(2)->item(0)->text()), QStringLiteral("n000nnnnnn"));
        QCOMPARE(services->kinds, QList{PlatformServices::MessageKind::Warning});
    }

    // Any file loads as a bank: one whose header no editor of the format
    // writes is named as it loads too, a tag of other bytes than text or
    // no sound announced.
    void aFileWithAForeignHeader_isNamedAsItLoads_data() {
        QTest::addColumn<QByteArray>("header"); // the bytes that start the file
        QTest::addColumn<int>("size");
        QTest::newRow("a program") << QByteArray("\x7f"
                                                 "ELF\x02\x01\x01",
                                                 7)
                                   << 200000;
        QTest::newRow("zeros") << QByteArray() << 100000;
    }

    void aFileWithAForeignHeader_isNamedAsItLoads() {
        QFETCH(QByteArray, header);
        QFETCH(int, size);
        QByteArray bytes(size, '\0');
        bytes.replace(0, header.size(), header);
        QFile file(QDir(folder.path()).filePath(QStringLiteral("odd.an1")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Load("Button1", file.fileName());
        QCOMPARE(services->messages,
                 QStringList{"odd.an1 does not look like an AN1x bank: its header is not one "
                             "that an editor of AN1x banks writes, and what is bred from it is "
                             "noise."});
        QCOMPARE(services->kinds, QList{PlatformServices::MessageKind::Warning});
    }
};

AN1X_WINDOW_TEST_MAIN(BreedingNotesTest)
#include "BreedingNotesTest.moc"
