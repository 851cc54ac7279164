// The main window's "&MIDI" menu against a fake MIDI output: what goes out
// for a selection, the bank send with its question and progress, the SysEx
// export, the settings, and what the user is told when nothing can be sent.

#include "ui/midi/MidiMenu.h"

#include "ExpectedDumps.h"
#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "midi/SynthLink.h"
#include "sysex/VoiceDump.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// Drives the MIDI menu against fake services: answers to dialogs are queued, an action is
// triggered, and then what was asked, said, shown as progress and sent is compared. A dialog with
// no queued answer counts as cancelled, and a question as answered no. Sending goes on from the
// event loop, so the tests wait for a count or a text before they look at the bytes. The expected
// bytes are encoded from banks read back from files, so a sound taken from the wrong list or
// position shows up. Some tests use a MidiMenu of their own with another window.
constexpr int kSlots = 128;
// Has to be among the ports the fake offers by default; otherwise the sending tests would stop at
// the message that the port cannot be opened.
const QString kFakePort = QStringLiteral("Fake: synth");

// Copies the bytes of the messages recorded from index from onwards. Passing the count taken
// before an action leaves just what that action sent; a start at or past the end gives an empty
// list.
std::vector<sysex::Message> SentMessages(const FakeServices& services, std::size_t from = 0) {
    std::vector<sysex::Message> messages;
    const auto& sent = services.fakeMidi.sent;
    for (std::size_t i = from; i < sent.size(); ++i)
        messages.push_back(sent[i].bytes);
    return messages;
}

// The slot a list entry shows: its number minus one.
int SlotShownAt(const QListWidget* list, int row) {
    return EntryNumber(list->item(row)->text()) - 1;
}

// An unselected row whose entry is not the slot of the same number, so that
// a sound found there can only have come through the population order.
int ShuffledRow(const QListWidget* list) {
    // The last row is left out because the audition test steps on to the row below the one found.
    // The selected row is left out because clicking it again would change no selection. An
    // unshuffled list gives -1, which callers have to check.
    for (int row = 0; row + 1 < list->count(); ++row)
        if (SlotShownAt(list, row) != row && row != SelectedRow(list))
            return row;
    return -1;
}

// Copies the data with its length, so zero bytes inside a dump are kept.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace

// Window, services and folder come from the fixture. The tests compare whole lists of messages and
// absolute counts, so they need services that start empty for each test; the bank files written in
// initTestCase are shared and must stay as they are.
class MidiMenuTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;
    QString blueBank;
    QString accentBank; // every name holds the byte 0xE9, which cannot be sent

    // The fake synth's port is the one chosen.
    void PrepareServices(FakeServices& fake) override { fake.storedMidi = {kFakePort, 1, 0}; }

    // Breeds a full offspring list from two bank files, which is what enables the send and export
    // items. A failed check leaves only this helper, not the test that called it.
    void Generate(const QString& first, const QString& second) {
        Load("Button1", first);
        Load("Button2", second);
        Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(List(3)->count(), kSlots);
    }

    // The offspring bank as it stands, read back from a save.
    std::unique_ptr<CAN1xEditDoc> Offspring() {
        // The name does not end in .syx, so Save writes a bank file that ReadBank can load. The
        // queued answer is used up by this one click; callers queue their own save answers
        // afterwards.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("offspring.an1"));
        services->saveAnswers.append(path);
        Click(Get<QPushButton>("Button3"));
        return ReadBank(path);
    }

    // Triggering toggles the item, so it is done only when the state differs. Turning on can be
    // refused, for example without a port, and the item then stays unchecked.
    void Audition(bool on) {
        if (Item("Audition1")->isChecked() != on)
            Item("Audition1")->trigger();
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
        // The letters C, a and f take offsets 0 to 2, so 0xE9 is byte 3 of the name, the position
        // that the refusal message gives.
        accentBank = WriteBank(folder, QStringLiteral("accent.an1"),
                               [](int slot) { return "Caf\xe9" + std::to_string(slot); });
    }

    void menu_standsBetweenBreedingAndHelpAndWaitsForOffspring() {
        QStringList menus;
        for (const QAction* menu : window->menuBar()->actions())
            menus.append(menu->text());
        QCOMPARE(menus, (QStringList{"&File", "&Breeding", "&MIDI", "&Previews", "&Help"}));
        QStringList items;
        for (const QAction* item : Get<QMenu>("MIDI1")->actions())
            if (!item->isSeparator())
                items.append(item->text());
        QCOMPARE(
            items,
            (QStringList{"Settings...", "Audition selected sound",
                         "Receive synth bank into &first list...",
                         "Receive synth bank into &second list...", "Receive one synth &voice...",
                         "Send offspring bank to synth...", "Export offspring as SysEx..."}));
        QVERIFY(Item("Audition1")->isCheckable());
        QVERIFY(!Item("Audition1")->isChecked());
        QVERIFY(!Item("SendBank1")->isEnabled());
        QVERIFY(!Item("ExportSysEx1")->isEnabled());
        QCOMPARE(window->centralWidget()->size(), QSize(770, 502));
        // Starting the program touches no MIDI system and no MIDI setting.
        QCOMPARE(services->midiReads, 0);
        QCOMPARE(services->fakeMidi.OpenPort(), std::string());

        Generate(redBank, blueBank);
        QVERIFY(Item("SendBank1")->isEnabled());
        QVERIFY(Item("ExportSysEx1")->isEnabled());
    }

    // The first two rows differ only in the ports offered: with no port at all, that is said
    // before the missing choice is. In the third row the text after the colon is the reason the
    // fake gives for a name it does not offer.
    void nothingToSendThrough_isSaidAndNothingGoesOut_data() {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("said");
        QTest::newRow("no MIDI system")
            << QStringList() << QString() << "No MIDI output is available";
        QTest::newRow("no port chosen")
            << QStringList{kFakePort} << QString() << "No MIDI output port is chosen";
        QTest::newRow("chosen port gone")
            << QStringList{kFakePort} << "Fake: gone"
            << "The MIDI output port \"Fake: gone\" cannot be opened: no port named Fake: gone";
    }

    void nothingToSendThrough_isSaidAndNothingGoesOut() {
        QFETCH(QStringList, ports);
        QFETCH(QString, chosen);
        QFETCH(QString, said);
        services->fakeMidi.ports.clear();
        for (const QString& port : ports)
            services->fakeMidi.ports.push_back(port.toStdString());
        // Setting this after the window exists still works, since the menu reads the stored
        // settings at the first use and not at the start.
        services->storedMidi.port = chosen;
        Generate(redBank, blueBank);

        Item("Audition1")->trigger();
        QCOMPARE(services->messages, QStringList{said});
        // The trigger has just toggled the item on; the failure has to take that back, or the menu
        // would claim an audition that sends nothing.
        QVERIFY(!Item("Audition1")->isChecked());

        // The port is tried before the question: nobody is asked to replace voices that cannot be
        // sent.
        Item("SendBank1")->trigger();
        QCOMPARE(services->messages, (QStringList{said, said}));
        QVERIFY(services->questions.isEmpty());
        QVERIFY(services->progresses.empty());

        // Export needs no synth.
        const QString target = QDir(folder.path()).filePath(QStringLiteral("no-midi.syx"));
        services->sysexSaveAnswers.append(target);
        Item("ExportSysEx1")->trigger();
        QCOMPARE(QFileInfo(target).size(), qint64{sysex::kBankDumpSize});
        QCOMPARE(services->messages.size(), 2);
        QVERIFY(services->fakeMidi.sent.empty());
    }

    void audition_sendsTheSelectedSoundThroughTheOrders() {
        services->storedMidi = {kFakePort, 3, 0};
        Load("Button1", redBank);
        Load("Button2", blueBank);
        Click(Get<QRadioButton>("rbChemical"));
        // Dispersing reorders the shown lists, so a row and its slot no longer match. Choosing the
        // sound by row instead of by entry would then send the wrong one.
        Click(Get<QPushButton>("ButtonDisperse1"));
        Click(Get<QPushButton>("ButtonDisperse2"));
        Click(Get<QPushButton>("btnDoIt"));
        const auto red = ReadBank(redBank);
        const auto blue = ReadBank(blueBank);
        const auto offspring = Offspring();
        QVERIFY(red && blue && offspring);

        Audition(true);
        QVERIFY(Item("Audition1")->isChecked());
        // What to click, and the slot and bank the bytes must come from. The bank is borrowed from
        // the pointers above.
        struct Case {
            int list;
            int row;
            int slot;
            const CAN1xEditDoc* bank;
        };
        const int row1 = ShuffledRow(List(1));
        const int row2 = ShuffledRow(List(2));
        QVERIFY(row1 >= 0 && row2 >= 0);
        // Lists 1 and 2 are checked at a shuffled row; list 3 shows the children in slot order, so
        // row 7 is slot 7.
        for (const Case& c : {Case{1, row1, SlotShownAt(List(1), row1), red.get()},
                              Case{2, row2, SlotShownAt(List(2), row2), blue.get()},
                              Case{3, 7, 7, offspring.get()}}) {
            const std::size_t before = services->fakeMidi.sent.size();
            ClickRow(List(c.list), c.row);
            // One sound goes out as four messages, here for device 3. Counting from the size
            // before the click keeps the cases apart.
            QTRY_COMPARE(services->fakeMidi.sent.size(), before + 4);
            QVERIFY2(SentMessages(*services, before) ==
                         an1x::test::EditBufferMessagesOf(*c.bank, c.slot, 3),
                     qPrintable(QStringLiteral("list %1").arg(c.list)));
        }

        // The keyboard selects too.
        List(1)->setFocus();
        // List 1 still has row1 as its current row, so Down selects row1 + 1. Three sounds of four
        // messages make 12, so this one fills indexes 12 to 15.
        QTest::keyClick(List(1), Qt::Key_Down);
        QTRY_COMPARE(services->fakeMidi.sent.size(), std::size_t{16});
        QCOMPARE(SentMessages(*services, 12),
                 an1x::test::EditBufferMessagesOf(*red, SlotShownAt(List(1), row1 + 1), 3));

        Audition(false);
        ClickRow(List(2), 0);
        // Lets a message queued by mistake get out before the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(services->fakeMidi.sent.size(), std::size_t{16});
        QVERIFY(services->messages.isEmpty());
    }

    void audition_newerSelectionDropsWhatIsQueuedForAnOlderOne() {
        // A pause of 500 ms between messages leaves time to select another sound while three
        // messages of the first are still waiting.
        services->storedMidi.pauseMs = 500;
        Load("Button1", redBank);
        const auto red = ReadBank(redBank);
        Audition(true);
        ClickRow(List(1), 1);
        QTRY_COMPARE(services->fakeMidi.sent.size(), std::size_t{1});
        ClickRow(List(1), 2);
        // One message of the older sound plus four of the newer make 5; sending both in full would
        // make 8. The pauses alone take about two seconds, hence the long wait.
        QTRY_COMPARE_WITH_TIMEOUT(services->fakeMidi.sent.size(), std::size_t{5}, 10000);

        const auto older = an1x::test::EditBufferMessagesOf(*red, 1, 1);
        const auto newer = an1x::test::EditBufferMessagesOf(*red, 2, 1);
        QVERIFY(SentMessages(*services, 0).front() == older.front());
        QVERIFY(SentMessages(*services, 1) == newer);
    }

    void audition_thatFailsIsReportedOnceAndStops() {
        // failAt is the number of messages that get through before the fake reports an error: 0
        // fails the first.
        services->fakeMidi.failAt = 0;
        Load("Button1", redBank);
        Audition(true);
        ClickRow(List(1), 4);
        QTRY_COMPARE(services->messages,
                     QStringList{"The sound could not be sent to the synth: the cable came out"});
        QVERIFY(!Item("Audition1")->isChecked());
        // With the item unchecked, a further selection must neither send nor repeat the message.
        ClickRow(List(1), 5);
        QCoreApplication::processEvents();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY(services->fakeMidi.sent.empty());
    }

    void sendBank_asksFirstThenSendsUntilCancelled() {
        Generate(redBank, blueBank);
        const auto offspring = Offspring();

        Item("SendBank1")->trigger(); // the question is answered no
        QCOMPARE(services->questions.size(), 1);
        QVERIFY(services->questions.first().contains(
            QStringLiteral("replaces all 128 user voices in the synth's memory")));
        // Sending would start from the event loop, so it is given the chance before the two lists
        // are checked.
        QCoreApplication::processEvents();
        QVERIFY(services->progresses.empty());
        QVERIFY(services->fakeMidi.sent.empty());

        services->confirmAnswers.append(true);
        Item("SendBank1")->trigger();
        QCOMPARE(services->progresses.size(), std::size_t{1});
        const auto progress = services->progresses.front();
        QCOMPARE(progress->total, kSlots);
        // 128 messages of 1953 bytes at 3125 bytes a second, no pause.
        QVERIFY2(progress->text.contains(QStringLiteral("about 80 seconds")),
                 qPrintable(progress->text));
        // Waiting for progress before the cancel makes sure that sending is under way.
        QTRY_VERIFY(progress->values.size() >= 2);

        progress->cancel();
        QVERIFY(!progress->open);
        // How far sending gets depends on timing, so the last reported value is taken as the
        // number of voices sent; the message and the recorded output must both agree with it.
        const int sent = progress->values.last();
        QTRY_COMPARE(services->messages,
                     QStringList{QStringLiteral("Sending stopped. User voices 1 to %1 in the "
                                                "synth have been replaced; the others are as "
                                                "they were.")
                                     .arg(sent)});
        const auto messages = SentMessages(*services);
        QCOMPARE(messages.size(), std::size_t(sent));
        // One message carries one voice, so the messages sent must be the first ones of the full
        // bank, in order.
        const auto expected = an1x::test::BankMessages(*offspring, 1);
        for (int voice = 0; voice < sent; ++voice)
            QVERIFY(messages[voice] == expected[voice]);
    }

    void sendBank_thatFailsSaysHowFarItGot() {
        // Voice 1 gets through and voice 2 fails, which also brings out the singular wording.
        services->fakeMidi.failAt = 1;
        services->confirmAnswers.append(true);
        Generate(redBank, blueBank);
        Item("SendBank1")->trigger();
        QCOMPARE(services->progresses.size(), std::size_t{1});
        // A failure has to close the progress as well, without a cancel.
        QTRY_VERIFY(!services->progresses.front()->open);
        QTRY_COMPARE(services->messages,
                     QStringList{"The offspring bank could not be sent: the cable came out. User "
                                 "voice 1 in the synth has been replaced; the others are as they "
                                 "were."});
        QCOMPARE(services->fakeMidi.sent.size(), std::size_t{1});
    }

    // A sound whose name holds a byte the synth cannot take is named, and
    // nothing is asked, written or sent.
    void unsendableSound_isNamedEverywhere() {
        const QString said = QStringLiteral(
            "Cannot Send As SysEx (position %1: byte 3 of its sound record is 0xE9; only bytes "
            "below 0x80 can be sent there)");
        Generate(accentBank, accentBank);
        // The answers queued here and below would let a send or an export go ahead; they have to
        // stay unused.
        services->confirmAnswers.append(true);
        Item("SendBank1")->trigger();
        services->sysexSaveAnswers.append(QDir(folder.path()).filePath(QStringLiteral("x.syx")));
        Item("ExportSysEx1")->trigger();
        const QString syx = QDir(folder.path()).filePath(QStringLiteral("unsendable.syx"));
        services->saveAnswers.append(syx);
        Click(Get<QPushButton>("Button3"));
        QCOMPARE(services->messages, (QStringList{said.arg(1), said.arg(1), said.arg(1)}));
        QVERIFY(services->questions.isEmpty());
        QVERIFY(services->sysexSaveFolders.isEmpty());
        QVERIFY(!QFile::exists(syx));

        Audition(true);
        ClickRow(List(1), 9);
        QTRY_COMPARE(services->messages.size(), 4);
        // Row 9 is position 10, counted from 1 as in the list.
        QCOMPARE(services->messages.last(), said.arg(10));
        // Unlike a broken connection, a sound that cannot be encoded leaves audition on, so the
        // next selection can still be sent.
        QVERIFY(Item("Audition1")->isChecked());
        QVERIFY(services->fakeMidi.sent.empty());
    }

    // Save writes SysEx to a name ending in ".syx", whatever its case, with
    // the device of the settings as the export does, and never .an1 bytes.
    void save_toASysexNameWritesUserVoices() {
        services->storedMidi.device = 3;
        Generate(redBank, blueBank);
        const auto offspring = Offspring();
        const QByteArray expected =
            Bytes(sysex::Concatenate(an1x::test::BankMessages(*offspring, 3)));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("saved")));
        for (const char* name : {"saved/kids.syx", "saved/KIDS2.SYX"}) {
            const QString target = QDir(folder.path()).filePath(QLatin1String(name));
            services->saveAnswers.append(target);
            Click(Get<QPushButton>("Button3"));
            QFile written(target);
            QVERIFY2(written.open(QIODevice::ReadOnly), name);
            QCOMPARE(written.readAll(), expected);
        }
        QVERIFY(services->messages.isEmpty());
        // No answer is queued, so the open dialog is cancelled; it is opened to see its starting
        // folder. Saving SysEx moves the remembered folder, which exporting does not.
        Click(Get<QPushButton>("Button1"));
        QCOMPARE(services->openFolders.last(),
                 QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("saved"))));

        // The one box of every failed file operation, with its reason.
        const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("missing/kids.syx"));
        services->saveAnswers.append(nowhere);
        Click(Get<QPushButton>("Button3"));
        QCOMPARE(services->messages, QStringList{QStringLiteral("Error Opening File")});
        QCOMPARE(services->details,
                 QStringList{CouldNotWrite(nowhere, "No such file or directory")});
    }

    // After a run, a first bank loaded to look at leaves the offspring list
    // as it was; what goes from it to the synth or to a SysEx file is the
    // children it shows.
    void offspringItems_afterLoadingAnotherFirstBankTakeTheChildrenListed() {
        Generate(redBank, blueBank);
        // Read before the first bank is replaced, as the reference for the four ways out that
        // follow: export, save, audition and bank send.
        const auto children = Offspring();
        QVERIFY(children);
        Load("Button1", blueBank);
        const auto voices = an1x::test::BankMessages(*children, 1);
        const QByteArray expected = Bytes(sysex::Concatenate(voices));

        const QString exported = QDir(folder.path()).filePath(QStringLiteral("reload-export.syx"));
        services->sysexSaveAnswers.append(exported);
        Item("ExportSysEx1")->trigger();
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("reload-save.syx"));
        services->saveAnswers.append(saved);
        Click(Get<QPushButton>("Button3"));
        for (const QString& path : {exported, saved}) {
            QFile written(path);
            QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY2(written.readAll() == expected, qPrintable(path));
        }

        Audition(true);
        ClickRow(List(3), 7);
        QTRY_COMPARE(services->fakeMidi.sent.size(), std::size_t{4});
        QVERIFY(SentMessages(*services) == an1x::test::EditBufferMessagesOf(*children, 7, 1));
        Audition(false);

        services->confirmAnswers.append(true);
        Item("SendBank1")->trigger();
        QCOMPARE(services->progresses.size(), std::size_t{1});
        QTRY_VERIFY(services->fakeMidi.sent.size() > 4);
        // Index 4 is the first message after the four of the audition, and has to be voice 1.
        QVERIFY(SentMessages(*services, 4).front() == voices.front());
        // Cancelling spares the remaining voices, and waiting for the message lets the send end
        // before the test does.
        services->progresses.front()->cancel();
        QTRY_COMPARE(services->messages.size(), 1);
    }

    void export_writesTheOffspringAsUserVoices() {
        services->storedMidi.device = 2;
        Generate(redBank, blueBank);
        const auto offspring = Offspring();
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("exports")));
        const QString target = QDir(folder.path()).filePath(QStringLiteral("exports/kids.syx"));
        // An existing file must be replaced whole. It is closed before the export, so that its
        // text is on disk and not written over the result later.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file");
        old.close();

        Item("ExportSysEx1")->trigger(); // cancelled
        services->sysexSaveAnswers.append(target);
        Item("ExportSysEx1")->trigger();
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(),
                 Bytes(sysex::Concatenate(an1x::test::BankMessages(*offspring, 2))));
        QVERIFY(services->messages.isEmpty());
        // Both dialogs opened in the remembered folder, which stays the
        // folder of the last bank file.
        const QString bankFolder = QDir::toNativeSeparators(QFileInfo(redBank).absolutePath());
        QCOMPARE(services->sysexSaveFolders, (QStringList{bankFolder, bankFolder}));
        // Opens a dialog just to see where it starts: the export into "exports" has not moved the
        // remembered folder.
        Click(Get<QPushButton>("Button1"));
        QCOMPARE(services->openFolders.last(), bankFolder);

        const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("missing/kids.syx"));
        services->sysexSaveAnswers.append(nowhere);
        Item("ExportSysEx1")->trigger();
        QCOMPARE(services->messages, QStringList{QStringLiteral("Error Opening File")});
        QCOMPARE(services->details,
                 QStringList{CouldNotWrite(nowhere, "No such file or directory")});

        // An export writes SysEx only, and only where the name says so.
        const QString bankName = QDir(folder.path()).filePath(QStringLiteral("exports/kids.an1"));
        // A refused name gives the same box as a failed write, with its own reason in the details,
        // and no file.
        services->sysexSaveAnswers.append(bankName);
        Item("ExportSysEx1")->trigger();
        QVERIFY(!QFile::exists(bankName));
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages.last(), QStringLiteral("Error Opening File"));
        QCOMPARE(services->details.last(),
                 CouldNotWrite(bankName, "SysEx is written only to a name ending in .syx"));
    }

    // Another window sends and exports only the voices it holds: the
    // question, the progress, what goes out and what the user is told all
    // name exactly those voices.
    void firstVoices_areAskedForSentAndExportedByNumber_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("lost");
        QTest::newRow("one") << 1 << "user voice 1"
                             << "The voice stored there now is lost unless it is saved elsewhere.";
        QTest::newRow("three")
            << 3 << "user voices 1 to 3"
            << "The voices stored there now are lost unless they are saved elsewhere.";
    }

    void firstVoices_areAskedForSentAndExportedByNumber() {
        QFETCH(int, count);
        QFETCH(QString, replaced);
        QFETCH(QString, lost);
        // Slots past the voices taken hold a byte that cannot be sent, which
        // must not matter.
        auto bank = ReadBank(accentBank);
        const auto red = ReadBank(redBank);
        QVERIFY(bank && red);
        for (int slot = 0; slot < count; ++slot) {
            // A voice is made of both parts; copying one alone would leave the other from the
            // accent bank.
            bank->Sound(slot) = red->Sound(slot);
            bank->Supplement(slot) = red->Supplement(slot);
        }
        std::string reason;
        // Encodes the first count slots for device 1. The byte 0xE9 in the slots after them must
        // not make this fail.
        const auto expected =
            an1x::test::MessagesOf(midi::UserVoicesDump(*bank, count, 1, reason), reason);
        QCOMPARE(expected.size(), std::size_t(count));
        QWidget other;
        // A menu object of its own, sharing the fake services with the main window, serves a
        // window that holds no offspring list.
        MidiMenu menu(*services);
        const VoicesToSend voices{*bank, count, QStringLiteral("the keepers")};

        services->confirmAnswers.append(true);
        menu.SendVoices(&other, voices);
        QCOMPARE(services->questions,
                 QStringList{QStringLiteral("Sending the keepers replaces %1 in the synth's "
                                            "memory. %2\n\nSend the keepers now?")
                                 .arg(replaced, lost)});
        QCOMPARE(services->progresses.size(), std::size_t{1});
        const auto progress = services->progresses.front();
        // Progress counts the voices chosen, not the 128 slots of the bank.
        QCOMPARE(progress->total, count);
        QVERIFY2(progress->text.startsWith(QStringLiteral("Sending the keepers to the synth")),
                 qPrintable(progress->text));
        // The progress closes by itself after the last voice, and nothing is said when all went
        // well.
        QTRY_VERIFY_WITH_TIMEOUT(!progress->open, 10000);
        QVERIFY(SentMessages(*services) == expected);
        QVERIFY(services->messages.isEmpty());

        const QString target = QDir(folder.path()).filePath(QStringLiteral("keepers.syx"));
        services->sysexSaveAnswers.append(target);
        menu.ExportVoices(&other, voices, folder.path());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), Bytes(sysex::Concatenate(expected)));
        QCOMPARE(services->sysexSaveFolders, QStringList{folder.path()});
        QVERIFY(services->messages.isEmpty());
    }

    void firstVoices_thatStopPartWaySayWhichWereReplaced() {
        // Three voices get through and the fourth fails, so 9 of the 12 stay as they were.
        services->fakeMidi.failAt = 3;
        services->confirmAnswers.append(true);
        const auto red = ReadBank(redBank);
        QWidget other;
        MidiMenu menu(*services);
        menu.SendVoices(&other, {*red, 12, QStringLiteral("the keepers")});
        QTRY_COMPARE(services->messages,
                     QStringList{"The keepers could not be sent: the cable came out. User voices "
                                 "1 to 3 in the synth have been replaced; the others are as they "
                                 "were."});
    }

    // Positions that hold no sound never blank the synth's voices: the
    // question says how many voices go where and which stay as they are, and
    // only those voices are sent, exported and named when a send stops.
    void emptyPositions_areLeftOutAndSaidSo() {
        auto bank = ReadBank(redBank);
        QVERIFY(bank);
        // Leaves sounds in slots 0, 1, 2 and 6, which the user sees as positions 1 to 3 and 7. A
        // sound record filled with zeros counts as empty.
        for (int slot = 3; slot < kSlots; ++slot)
            if (slot != 6)
                bank->Sound(slot).fill(0);
        std::vector<sysex::Message> expected;
        // Each voice keeps its own number: slot 6 is sent as voice 7, not moved up to 4.
        for (const int slot : {0, 1, 2, 6})
            expected.push_back(an1x::test::UserVoiceMessages(*bank, slot, 1).front());
        QWidget other;
        MidiMenu menu(*services);
        const VoicesToSend voices{*bank, kSlots, QStringLiteral("the offspring bank")};

        services->confirmAnswers.append(true);
        menu.SendVoices(&other, voices);
        QCOMPARE(services->questions,
                 QStringList{QStringLiteral(
                     "Sending the offspring bank replaces 4 user voices (1 to 3 and 7) in the "
                     "synth's memory. The voices stored there now are lost unless they are saved "
                     "elsewhere. Positions 4 to 6 and 8 to 128 hold no sound: they are not sent, "
                     "and the user voices of those numbers stay as they are.\n\nSend the "
                     "offspring bank now?")});
        QCOMPARE(services->progresses.size(), std::size_t{1});
        QCOMPARE(services->progresses.front()->total, 4);
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.front()->open, 10000);
        QVERIFY(SentMessages(*services) == expected);
        QVERIFY(services->messages.isEmpty());

        const QString target = QDir(folder.path()).filePath(QStringLiteral("some.syx"));
        services->sysexSaveAnswers.append(target);
        menu.ExportVoices(&other, voices, folder.path());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), Bytes(sysex::Concatenate(expected)));

        // Stopped after two: the two sent are named, not voices 1 and 2.
        bank->Sound(0).fill(0);
        // failAt counts over the life of the fake: 4 messages are recorded from the first send, so
        // 4 + 2 = 6 lets voices 2 and 3 through and fails on 7.
        services->fakeMidi.failAt = static_cast<int>(services->fakeMidi.sent.size()) + 2;
        services->confirmAnswers.append(true);
        // The voices refer to the bank and hold no copy of it, so clearing slot 0 above is seen
        // here; the bank has to outlive them.
        menu.SendVoices(&other, voices);
        // In the question two neighbours are listed singly and longer runs become a range, which
        // gives 2, 3 and 7; the message after a stop says "2 to 3".
        QVERIFY2(services->questions.last().contains(QLatin1String("replaces 3 user voices (2, 3 "
                                                                   "and 7)")),
                 qPrintable(services->questions.last()));
        QVERIFY2(services->questions.last().contains(QLatin1String("Positions 1, 4 to 6 and 8 to "
                                                                   "128 hold no sound")),
                 qPrintable(services->questions.last()));
        QTRY_COMPARE(services->messages,
                     QStringList{"The offspring bank could not be sent: the cable came out. User "
                                 "voices 2 to 3 in the synth have been replaced; the others are "
                                 "as they were."});

        // Nothing to send: said, and nothing asked or written.
        const auto empty = std::make_unique<CAN1xEditDoc>();
        const int asked = static_cast<int>(services->questions.size());
        menu.SendVoices(&other, {*empty, kSlots, QStringLiteral("the keepers")});
        services->sysexSaveAnswers.append(QDir(folder.path()).filePath(QStringLiteral("no.syx")));
        menu.ExportVoices(&other, {*empty, kSlots, QStringLiteral("the keepers")}, folder.path());
        const QString nothing =
            QStringLiteral("No position of the keepers holds a sound; there is nothing to send.");
        QCOMPARE(services->messages.mid(1), (QStringList{nothing, nothing}));
        QCOMPARE(services->questions.size(), asked);
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("no.syx"))));
    }

    void settings_areOfferedStoredAndApplied() {
        services->fakeMidi.ports = {"Fake: synth", "Fake: other"};
        services->fakeMidiIn.ports = {"Fake: from synth"};
        services->storedMidi = {QString(), 1, 100};

        Item("Settings1")->trigger(); // cancelled
        QCOMPARE(services->offeredPorts, (QList<QStringList>{{"Fake: synth", "Fake: other"}}));
        QCOMPARE(services->offeredInPorts, (QList<QStringList>{{"Fake: from synth"}}));
        QCOMPARE(services->shownSettings.first(), (midi::MidiSettings{QString(), 1, 100}));
        QCOMPARE(services->storedMidi, (midi::MidiSettings{QString(), 1, 100}));
        QCOMPARE(services->fakeMidi.OpenPort(), std::string());

        const midi::MidiSettings other{"Fake: other", 5, 250};
        services->settingsAnswers.append(other);
        Item("Settings1")->trigger();
        QCOMPARE(services->storedMidi, other);
        // Accepting opens the port at once, without waiting for the first send.
        QCOMPARE(services->fakeMidi.OpenPort(), std::string("Fake: other"));
        QVERIFY(services->messages.isEmpty());

        // A port that cannot be opened is said so, and kept for later.
        services->settingsAnswers.append({"Fake: gone", 5, 250});
        Item("Settings1")->trigger();
        QCOMPARE(services->shownSettings.last(), other);
        QCOMPARE(services->messages, QStringList{"The MIDI output port \"Fake: gone\" cannot be "
                                                 "opened: no port named Fake: gone"});
        QCOMPARE(services->storedMidi.port, QStringLiteral("Fake: gone"));

        // A store that cannot be written is said so; the settings still hold.
        services->midiWriteFails = true;
        services->settingsAnswers.append(other);
        Item("Settings1")->trigger();
        QCOMPARE(services->messages.size(), 2);
        QVERIFY(services->messages.last().startsWith("The MIDI settings could not be stored"));
        QCOMPARE(services->fakeMidi.OpenPort(), std::string("Fake: other"));
        // The settings are read from the store once and kept in memory from then on, through four
        // openings of the dialog. A change made to the store behind the menu's back would not be
        // seen.
        QCOMPARE(services->midiReads, 1);
    }
};

// The .moc include has to follow, because the class with Q_OBJECT is declared in this source file
// and not in a header.
AN1X_WINDOW_TEST_MAIN(MidiMenuTest)
#include "MidiMenuTest.moc"
