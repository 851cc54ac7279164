// The keepers window against a real breeding session: it shows the session's
// keepers whoever changes them, its removals and moves are steps of the
// session's history, it saves the keepers as the bank they make, and it
// auditions, sends and exports them through the MIDI menu.

#include "ui/keepers/KeepersWindow.h"

#include "ExpectedDumps.h"
#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "breeding/session/BreedingSession.h"
#include "midi/SynthLink.h"
#include "sysex/VoiceDump.h"
#include "ui/midi/MidiMenu.h"
#include "ui/shared/NativeText.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

QString NameOf(const KeptSound& kept) {
    return FromBankText(std::string(kept.sound.begin(), kept.sound.begin() + bankfile::kNameSize));
}

// What the list must show for the session's keepers: numbered 1 upward, the
// slots they take in a keepers bank.
QStringList ExpectedEntries(const Keepers& keepers) {
    QStringList entries;
    for (std::size_t i = 0; i < keepers.Size(); ++i)
        entries.append(QString::asprintf("%-3d  ", static_cast<int>(i) + 1) +
                       NameOf(keepers.At(i)));
    return entries;
}

QStringList Names(const QListWidget* list) {
    QStringList names;
    for (const QString& entry : EntryTexts(*list))
        names.append(EntryName(entry));
    return names;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

std::vector<sysex::Message> Sent(const FakeServices& services, std::size_t from = 0) {
    std::vector<sysex::Message> messages;
    for (std::size_t i = from; i < services.fakeMidi.sent.size(); ++i)
        messages.push_back(services.fakeMidi.sent[i].bytes);
    return messages;
}

} // namespace

class KeepersWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString redBank;
    QString blueBank;

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<BreedingSession> session;
    std::unique_ptr<MidiMenu> midi;
    std::unique_ptr<TfrmKeepers> window;

    template <typename Widget> Widget* Get(const char* name) {
        return Child<Widget>(*window, name);
    }
    QListWidget* List() { return Get<QListWidget>("ListBoxKeepers"); }
    QPushButton* Button(const char* name) { return Get<QPushButton>(name); }

    // Keeps sound `position` of the first list, as Ctrl+K there would.
    void KeepFirst(int position) {
        session->Select(BankList::First, position);
        QVERIFY(session->KeepSelected(BankList::First));
    }

    // Red sounds 0, 1, 2 kept, then blue sound 5.
    void KeepFour() {
        for (int position = 0; position < 3; ++position)
            KeepFirst(position);
        session->Select(BankList::Second, 5);
        QVERIFY(session->KeepSelected(BankList::Second));
    }

    void SelectKeeper(int row) {
        ClickRow(List(), row);
        QCOMPARE(SelectedRow(List()), row);
    }

    void Press(QKeySequence keys) { QTest::keySequence(List(), keys); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void init() {
        services = std::make_unique<FakeServices>();
        services->storedMidi = {QStringLiteral("Fake: synth"), 2, 0};
        session = std::make_unique<BreedingSession>();
        std::string reason;
        QVERIFY(session->LoadBank(BankList::First, ToFileSystemPath(redBank), reason));
        QVERIFY(session->LoadBank(BankList::Second, ToFileSystemPath(blueBank), reason));
        midi = std::make_unique<MidiMenu>(*services);
        window = std::make_unique<TfrmKeepers>(*session, *services, *midi);
        window->ShowKeepers();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        midi.reset();
        session.reset();
    }

    // Whoever changes the keepers, the list shows them at once: keeps from
    // any list, undo and redo in the main window, and the window's own steps.
    void followsTheSessionKeepers() {
        QVERIFY(EntryTexts(*List()).isEmpty());
        QVERIFY(!Button("btnSaveBank")->isEnabled());
        struct Step {
            const char* what;
            std::function<bool(BreedingSession&)> run;
        };
        const Step steps[] = {
            {"keep from the first list",
             [](BreedingSession& s) {
                 s.Select(BankList::First, 3);
                 return s.KeepSelected(BankList::First);
             }},
            {"keep from the second list",
             [](BreedingSession& s) {
                 s.Select(BankList::Second, 127);
                 return s.KeepSelected(BankList::Second);
             }},
            {"keep a child",
             [](BreedingSession& s) {
                 s.Select(BankList::First, 1);
                 s.Select(BankList::Second, 2);
                 if (!s.Generate(true))
                     return false;
                 s.Select(BankList::Offspring, 64);
                 return s.KeepSelected(BankList::Offspring);
             }},
            {"move", [](BreedingSession& s) { return s.MoveKeeper(2, 0); }},
            {"remove", [](BreedingSession& s) { return s.RemoveKeeper(1); }},
            {"undo", [](BreedingSession& s) { return s.Undo(); }},
            {"undo again", [](BreedingSession& s) { return s.Undo(); }},
            {"redo", [](BreedingSession& s) { return s.Redo(); }},
            {"undo to the first keep",
             [](BreedingSession& s) { return s.Undo() && s.Undo() && s.Undo() && s.Undo(); }},
        };
        for (const Step& step : steps) {
            QVERIFY2(step.run(*session), step.what);
            QCOMPARE(EntryTexts(*List()), ExpectedEntries(session->GetKeepers()));
            QVERIFY2(Get<QLabel>("LabelCount")
                         ->text()
                         .startsWith(QString::number(session->GetKeepers().Size())),
                     step.what);
        }
        QCOMPARE(Names(List()), QStringList{QStringLiteral("r003rrrrrr")});
        // The list shows the same font and row height as the main window's.
        QCOMPARE(List()->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(List()->font().pixelSize(), 11);
        QCOMPARE(List()->visualItemRect(List()->item(0)).height(), 14);
    }

    // Every removal and move, by button, key or drag, is one step of the
    // session, taken the main window's way, that Undo takes back; the
    // selection follows the moved keeper.
    void removeAndMoveAreUndoableSteps_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selectedAfter");
        const QString r0 = QStringLiteral("r000rrrrrr");
        const QString r1 = QStringLiteral("r001rrrrrr");
        const QString r2 = QStringLiteral("r002rrrrrr");
        const QString b5 = QStringLiteral("b005bbbbbb");
        QTest::newRow("Remove button") << 1 << "btnRemove" << QStringList{r0, r2, b5} << 1;
        QTest::newRow("Delete key") << 3 << "Del" << QStringList{r0, r1, r2} << 2;
        QTest::newRow("Move up button") << 2 << "btnMoveUp" << QStringList{r0, r2, r1, b5} << 1;
        QTest::newRow("Ctrl+Up") << 1 << "Ctrl+Up" << QStringList{r1, r0, r2, b5} << 0;
        QTest::newRow("Move down button") << 0 << "btnMoveDown" << QStringList{r1, r0, r2, b5} << 1;
        QTest::newRow("Ctrl+Down") << 2 << "Ctrl+Down" << QStringList{r0, r1, b5, r2} << 3;
        QTest::newRow("drag to the top") << 3 << "drag 0" << QStringList{b5, r0, r1, r2} << 0;
        QTest::newRow("drag down") << 0 << "drag 2" << QStringList{r1, r2, r0, b5} << 2;
    }

    void removeAndMoveAreUndoableSteps() {
        QFETCH(int, row);
        QFETCH(QString, how);
        QFETCH(QStringList, names);
        QFETCH(int, selectedAfter);
        KeepFour();
        const QStringList before = Names(List());
        SelectKeeper(row);
        const std::size_t depth = session->UndoDepth();
        // The window's own step reaches every window that follows the
        // session, as one step.
        int performed = 0;
        const Subscription following = session->Subscribe(
            [&](const SessionChange& change) { performed += change.step ? 1 : 0; });

        if (how.startsWith(QLatin1String("btn")))
            Click(Button(qPrintable(how)));
        else if (how.startsWith(QLatin1String("drag ")))
            // What a drop within the list does to its model.
            QVERIFY(List()->model()->moveRow({}, row, {},
                                             how.mid(5).toInt() > row ? how.mid(5).toInt() + 1
                                                                      : how.mid(5).toInt()));
        else
            Press(QKeySequence(how));

        // A drop hands its move to the session once the drop is over.
        QTRY_COMPARE(session->UndoDepth(), depth + 1);
        QCOMPARE(Names(List()), names);
        QCOMPARE(EntryTexts(*List()), ExpectedEntries(session->GetKeepers()));
        QCOMPARE(SelectedRow(List()), selectedAfter);
        QCOMPARE(performed, 1);
        QVERIFY(session->Undo());
        QCOMPARE(Names(List()), before);
        QVERIFY(session->Redo());
        QCOMPARE(Names(List()), names);
    }

    // Nothing to remove or move, or nowhere to move to: no step, no change.
    // A keeper is always selected, so the keys act from the first on.
    void buttonsWaitUntilTheyCanAct() {
        QVERIFY(!Button("btnRemove")->isEnabled());
        KeepFour();
        QCOMPARE(SelectedRow(List()), 0);
        QVERIFY(Button("btnSaveBank")->isEnabled());
        QVERIFY(Button("btnRemove")->isEnabled());
        QVERIFY(!Button("btnMoveUp")->isEnabled());
        QVERIFY(Button("btnMoveDown")->isEnabled());
        const std::size_t depth = session->UndoDepth();
        Press(QKeySequence(QStringLiteral("Ctrl+Up")));
        SelectKeeper(3);
        QVERIFY(!Button("btnMoveDown")->isEnabled());
        Press(QKeySequence(QStringLiteral("Ctrl+Down")));
        QCOMPARE(session->UndoDepth(), depth);
        // The last keeper removed leaves an empty list and nothing to save.
        for (int i = 0; i < 4; ++i) {
            SelectKeeper(0);
            Click(Button("btnRemove"));
        }
        QVERIFY(EntryTexts(*List()).isEmpty());
        QVERIFY(!Button("btnRemove")->isEnabled());
        QVERIFY(!Button("btnSaveBank")->isEnabled());
    }

    // "Save as bank..." writes the bytes of the keepers' bank through the
    // main window's save dialog, in its folder, and a failure goes to the
    // same error box.
    void saveWritesTheKeepersBank() {
        KeepFour();
        QVERIFY(session->MoveKeeper(3, 0));
        QString remembered;
        window->ShareFolder([this] { return folder.path(); },
                            [&](const QString& path) { remembered = path; });
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("keepers.an1"));
        services->saveAnswers = {QString(), saved};

        Click(Button("btnSaveBank"));
        QVERIFY(!QFile::exists(saved));
        Click(Button("btnSaveBank"));
        QCOMPARE(services->saveFolders, QStringList(2, folder.path()));
        QCOMPARE(remembered, saved);
        QVERIFY(services->messages.isEmpty());

        CAN1xEditDoc expected = session->GetKeepers().ToBank();
        const QString expectedPath = QDir(folder.path()).filePath(QStringLiteral("expected.an1"));
        std::string reason;
        QCOMPARE(expected.Save(ToFileSystemPath(expectedPath), reason), 1);
        QCOMPARE(FileBytes(saved), FileBytes(expectedPath));
        const QStringList names = SoundNamesIn(saved);
        QCOMPARE(names.mid(0, 5), (QStringList{"b005bbbbbb", "r000rrrrrr", "r001rrrrrr",
                                               "r002rrrrrr", "r004rrrrrr"}));

        remembered.clear();
        const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("none/k.an1"));
        services->saveAnswers = {nowhere};
        Click(Button("btnSaveBank"));
        QCOMPARE(services->messages, QStringList{QString::fromLatin1(kErrorOpeningFile)});
        QCOMPARE(services->details,
                 QStringList{CouldNotWrite(nowhere, "No such file or directory")});
        QVERIFY(remembered.isEmpty());
    }

    // A name ending in ".syx", in any case, gets the keepers as SysEx, as
    // "Export as SysEx..." writes them; never bank-file bytes.
    void saveToASysexNameWritesTheKeepersAsSysex() {
        KeepFour();
        std::string reason;
        const auto expected = an1x::test::MessagesOf(
            midi::UserVoicesDump(session->GetKeepers().ToBank(), 4, 2, reason), reason);
        for (const char* name : {"keepers.syx", "KEEPERS2.SYX"}) {
            const QString saved = QDir(folder.path()).filePath(QLatin1String(name));
            services->saveAnswers = {saved};
            Click(Button("btnSaveBank"));
            QCOMPARE(FileBytes(saved), Bytes(sysex::Concatenate(expected)));
        }
        QVERIFY(services->messages.isEmpty());
    }

    // "Send to synth..." asks first, naming the user voices that only the
    // keepers replace, then sends them as voices 1 to N; "Export as
    // SysEx..." writes the same messages.
    void sendAndExportTakeOnlyTheKeepers() {
        KeepFour();
        QVERIFY(Button("btnSendToSynth")->isEnabled());
        const CAN1xEditDoc bank = session->GetKeepers().ToBank();
        std::string reason;
        const auto expected =
            an1x::test::MessagesOf(midi::UserVoicesDump(bank, 4, 2, reason), reason);
        QCOMPARE(expected.size(), std::size_t{4});

        Click(Button("btnSendToSynth"));
        QCOMPARE(services->questions.size(), 1);
        QVERIFY2(services->questions.first().contains(QLatin1String("replaces user voices 1 to 4")),
                 qPrintable(services->questions.first()));
        QVERIFY(services->fakeMidi.sent.empty());

        services->confirmAnswers.append(true);
        Click(Button("btnSendToSynth"));
        QCOMPARE(services->progresses.size(), std::size_t{1});
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.front()->open, 10000);
        QVERIFY(Sent(*services) == expected);

        const QString target = QDir(folder.path()).filePath(QStringLiteral("keepers.syx"));
        services->sysexSaveAnswers.append(target);
        window->ShareFolder([this] { return folder.path(); }, {});
        Click(Button("btnExportSysEx"));
        QCOMPARE(services->sysexSaveFolders, QStringList{folder.path()});
        QCOMPARE(FileBytes(target), Bytes(sysex::Concatenate(expected)));
        QVERIFY(services->messages.isEmpty());
    }

    // With the main window's switch on, a keeper the user selects goes to
    // the synth's edit buffer; the window's box is that same switch, and a
    // list filled anew sends nothing.
    void auditionsTheSelectedKeeper() {
        KeepFour();
        QCheckBox* audition = Get<QCheckBox>("chkbAudition");
        QVERIFY(!audition->isChecked());
        midi->SetAuditioning(nullptr, true);
        QVERIFY(audition->isChecked());

        ClickRow(List(), 3);
        QTRY_COMPARE(services->fakeMidi.sent.size(), std::size_t{4});
        const CAN1xEditDoc bank = session->GetKeepers().ToBank();
        QVERIFY(Sent(*services) == an1x::test::EditBufferMessagesOf(bank, 3, 2));
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Up);
        QTRY_COMPARE(services->fakeMidi.sent.size(), std::size_t{8});
        QVERIFY(Sent(*services, 4) == an1x::test::EditBufferMessagesOf(bank, 2, 2));

        KeepFirst(20);
        QVERIFY(session->Undo());
        QCoreApplication::processEvents();
        QCOMPARE(services->fakeMidi.sent.size(), std::size_t{8});

        Click(audition);
        QVERIFY(!midi->Auditioning());
        ClickRow(List(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(services->fakeMidi.sent.size(), std::size_t{8});
        QVERIFY(services->messages.isEmpty());
    }

    // Opened from the main window, it first stands beside it, not over it.
    void opensBesideTheMainWindow() {
        QWidget main;
        main.setGeometry(20, 20, 300, 200);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TfrmKeepers beside(*session, *services, *midi, &main);
        beside.ShowKeepers();
        QVERIFY(QTest::qWaitForWindowExposed(&beside));
        QVERIFY(beside.isWindow());
        QVERIFY(beside.frameGeometry().left() > main.frameGeometry().right());
        QVERIFY(!beside.isModal());
    }

    // Closing only hides the window; showing it again shows the keepers.
    void closeHidesAndShowingFollowsOn() {
        KeepFirst(7);
        Click(Button("btnClose"));
        QVERIFY(!window->isVisible());
        KeepFirst(8);
        window->ShowKeepers();
        QVERIFY(window->isVisible());
        QCOMPARE(Names(List()),
                 (QStringList{QStringLiteral("r007rrrrrr"), QStringLiteral("r008rrrrrr")}));
    }
};

AN1X_WINDOW_TEST_MAIN(KeepersWindowTest)
#include "KeepersWindowTest.moc"
