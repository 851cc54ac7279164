// The "&MIDI" menu's receive of the synth's bank into the first or second
// list, against an in-process stand-in for the synth: what arrives is
// loaded as a bank file would be, and can be undone; a receive that fails
// or is stopped changes no list and says why.

#include "FakeSynth.h"
#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "sysex/DumpRequest.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;
using an1x::test::FakeSynth;
using an1x::test::SynthStandIn;

namespace {

// Slots, request numbers and fault positions count from 0, while the texts shown to the user count
// voices and positions from 1: slot 22 is "voice 23".
constexpr int kSlots = 128;
constexpr int kDevice = 2;
const QString kSynthPort = QString::fromLatin1(FakeSynth::kSynthPort);

} // namespace

class ReceiveBankTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;
    std::unique_ptr<CAN1xEditDoc> synthBank;

    // A stand-in for the synth, new for each test, on the ports the
    // services offer.
    std::unique_ptr<FakeSynth> synth;

    void PrepareServices(FakeServices& fake) override {
        synth = std::make_unique<FakeSynth>(SynthStandIn(*synthBank, kDevice));
        fake.midiOutput = &synth->output;
        fake.midiInput = &synth->input;
        // The fields are output port, device, 0, input port; both directions use the same port
        // name here.
        fake.storedMidi = {kSynthPort, kDevice, 0, kSynthPort};
    }
    // From here on the port pointers handed out in PrepareServices dangle.
    void Finished() override { synth.reset(); }

    // Leaves one undo step behind, which is why the failure tests expect a depth of 1 and not 0. A
    // failed QCOMPARE in here returns only from this helper, though the test is still marked as
    // failed.
    void LoadRed() {
        Load("Button1", redBank);
        QCOMPARE(EntryName(List(1)->item(0)->text()), QStringLiteral("r000rrrrrr"));
    }

    // Every sound and supplement of `list`'s bank is the synth's.
    bool HoldsTheSynthsBank(BankList list) const {
        // Compares slot with slot in the bank itself, whatever order the list shows its rows in.
        const CAN1xEditDoc& bank = window->Session()->Bank(list);
        for (int slot = 0; slot < kSlots; ++slot)
            if (bank.Sound(slot) != synthBank->Sound(slot) ||
                bank.Supplement(slot) != synthBank->Supplement(slot))
                return false;
        return true;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        synthBank = an1x::test::SendableBank(4);
    }

    void receive_goesIntoTheListAsIfLoadedAndCanBeUndone() {
        QVERIFY(Item("ReceiveBank1")->isEnabled());
        QVERIFY(Item("ReceiveBank2")->isEnabled());
        Item("ReceiveBank1")->trigger();
        QCOMPARE(services->progresses.size(), std::size_t{1});
        const auto progress = services->progresses.front();
        // MIDI carries 31250 bits a second at ten bits a byte, so the 1962 bytes of one voice take
        // about 0.63 seconds and 128 voices about 80.4, which the text below gives as 81.
        QCOMPARE(progress->total, kSlots);
        // Each voice: a request of 9 bytes, then its answer of 1953.
        QVERIFY2(progress->text == QStringLiteral("Receiving the synth's 128 user voices into the "
                                                  "first list (about 81 seconds)..."),
                 qPrintable(progress->text));
        QTRY_VERIFY(!progress->open);
        QCOMPARE(progress->values.last(), kSlots);
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(synth->sent.size(), std::size_t{kSlots});
        // Requests count from 0, so the last of 128 asks for 127.
        QVERIFY(synth->sent.back() == sysex::UserVoiceRequest(127, kDevice));
        // Nothing more comes in once the receive is over.
        QCOMPARE(synth->input.OpenPort(), std::string());

        QCOMPARE(List(1)->count(), kSlots);
        // Names are ten characters wide, so the trailing blank belongs to the expected text.
        QCOMPARE(EntryName(List(1)->item(127)->text()), QStringLiteral("Sound 128 "));
        QCOMPARE(SelectedRow(List(1)), 0);
        // As a bank file loaded into the first list, it is read into the
        // offspring document too.
        QVERIFY(HoldsTheSynthsBank(BankList::First));
        QVERIFY(HoldsTheSynthsBank(BankList::Offspring));

        Item("ReceiveBank2")->trigger();
        QTRY_VERIFY(!services->progresses.back()->open);
        QVERIFY(services->progresses.back()->text.contains(QStringLiteral("the second list")));
        QVERIFY(HoldsTheSynthsBank(BankList::Second));
        // One step for each receive, although the first one filled two banks; two undos therefore
        // empty both lists.
        QCOMPARE(window->Session()->UndoDepth(), std::size_t{2});

        Item("Undo1")->trigger();
        Item("Undo1")->trigger();
        QVERIFY(!window->Session()->Loaded(BankList::First));
        QVERIFY(!window->Session()->Loaded(BankList::Second));
        QCOMPARE(List(1)->count(), 0);
        QCOMPARE(List(2)->count(), 0);
        QVERIFY(services->messages.isEmpty());
    }

    // One voice, asked for by number, takes the place of the sound at the
    // selection of the parent list last in focus, as a step Undo takes back.
    void receiveOneVoice_replacesTheSelectedSoundOfTheListInFocus() {
        LoadRed();
        Load("Button2", redBank);
        List(2)->setFocus();
        List(2)->setCurrentRow(4);
        // The receive must not start before the session has row 4 as its selection.
        QTRY_COMPARE(window->Session()->Selected(BankList::Second), 4);
        const QStringList before = EntryTexts(*List(2));
        // Answers to the question for a voice number, one per trigger. The first, nullopt, gives
        // no number, so nothing may be sent and no progress opened; the second asks for voice 23.
        services->voiceAnswers = {std::nullopt, 23};
        Item("ReceiveVoice1")->trigger();
        QVERIFY(services->progresses.empty());
        QVERIFY(synth->sent.empty());
        Item("ReceiveVoice1")->trigger();
        QCOMPARE(services->progresses.size(), std::size_t{1});
        const auto progress = services->progresses.front();
        QCOMPARE(progress->total, 1);
        QVERIFY2(progress->text == QStringLiteral("Receiving the synth's user voice 23 into "
                                                  "position 5 of the second list (about 1 "
                                                  "second)..."),
                 qPrintable(progress->text));
        QTRY_VERIFY(!progress->open);
        QVERIFY(services->messages.isEmpty());
        // Exactly one request goes out, for number 22, which is voice 23 counted from 0.
        QVERIFY(synth->sent ==
                std::vector<an1x::test::Bytes>{sysex::UserVoiceRequest(22, kDevice)});
        const CAN1xEditDoc& bank = window->Session()->Bank(BankList::Second);
        // The bank is addressed by slot and the list by row, so the session translates row 4.
        const int slot = window->Session()->SlotAt(BankList::Second, 4);
        QVERIFY(bank.Sound(slot) == synthBank->Sound(22));
        QVERIFY(bank.Supplement(slot) == synthBank->Supplement(22));
        QCOMPARE(EntryName(List(2)->item(4)->text()), QStringLiteral("Sound 23  "));
        QCOMPARE(SelectedRow(List(2)), 4);
        // With the old text put back at row 4, comparing the whole lists shows that no other row
        // changed.
        QStringList others = EntryTexts(*List(2));
        others[4] = before[4];
        QCOMPARE(others, before);

        Item("Undo1")->trigger();
        QCOMPARE(EntryTexts(*List(2)), before);
    }

    void receiveOneVoice_thatFailsSaysSoAndChangesNothing() {
        LoadRed();
        const QStringList before = EntryTexts(*List(1));
        // Fault position 9 is voice 10, the number answered on the next line.
        synth->StandIn().SetFault(9, SynthStandIn::Fault::BadChecksum);
        services->voiceAnswers = {10};
        Item("ReceiveVoice1")->trigger();
        QTRY_COMPARE(services->messages.size(), 1);
        const QString message = services->messages.first();
        QVERIFY2(message.startsWith("The synth's voice could not be received: voice 10: "),
                 qPrintable(message));
        QVERIFY2(message.endsWith(". Position 1 of the first list is as it was."),
                 qPrintable(message));
        QCOMPARE(EntryTexts(*List(1)), before);
        // The one step is LoadRed's; a failed receive must not add another.
        QCOMPARE(window->Session()->UndoDepth(), std::size_t{1});
    }

    void receive_thatFailsChangesNoListAndSaysWhichVoice_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        // Byte offsets count from 0: an answer of 1953 bytes ends at 1952 with the end-of-message
        // byte, and the checksum stands just before it, at 1951.
        QTest::newRow("bad checksum") << int(SynthStandIn::Fault::BadChecksum)
                                      << "voice 7: the answer is refused at byte "
                                         "1951: checksum";
        // The middle address byte is the voice counted from 0, so voice 7 is 11 06 00; an answer
        // for the next voice first differs there, at byte 7.
        QTest::newRow("wrong voice")
            << int(SynthStandIn::Fault::WrongVoice)
            << "voice 7: the answer is refused at byte 7: address 11 07 00 where 11 06 00 was "
               "asked for";
        // A whole answer is 1942 data bytes and 11 of framing, 1953 in all. One data byte too few
        // is refused at the byte count, before the checksum matters.
        QTest::newRow("wrong length") << int(SynthStandIn::Fault::Short)
                                      << "voice 7: the answer is refused at byte 4: user voice "
                                         "11 06 00 holds 1941 data bytes, not 1942";
    }

    void receive_thatFailsChangesNoListAndSaysWhichVoice() {
        QFETCH(int, fault);
        QFETCH(QString, said);
        LoadRed();
        const QStringList before = EntryTexts(*List(1));
        // The fault travels as an int in the test table and is cast back here; position 6 is voice
        // 7.
        synth->StandIn().SetFault(6, SynthStandIn::Fault(fault));
        Item("ReceiveBank1")->trigger();
        QTRY_COMPARE(services->messages.size(), 1);
        const QString message = services->messages.first();
        QVERIFY2(message.startsWith("The synth's bank could not be received: " + said),
                 qPrintable(message));
        QVERIFY2(message.endsWith(". The first list is as it was."), qPrintable(message));
        QVERIFY(!services->progresses.front()->open);
        QCOMPARE(EntryTexts(*List(1)), before);
        QCOMPARE(window->Session()->UndoDepth(), std::size_t{1});
        // Six good answers and the bad one: asking stops at the first failure, and the six voices
        // already received are dropped.
        QCOMPARE(synth->sent.size(), std::size_t{7});
    }

    void receive_thatIsStoppedChangesNoList() {
        // Voice 3 never answers; the receive waits for it until stopped.
        synth->StandIn().SetFault(2, SynthStandIn::Fault::Silent);
        Item("ReceiveBank2")->trigger();
        const auto progress = services->progresses.front();
        // Two values mean voices 1 and 2 are in; the third request is then out and unanswered.
        QTRY_COMPARE(progress->values.size(), 2);
        QCOMPARE(synth->sent.size(), std::size_t{3});
        progress->cancel();
        // Cancelling closes the progress at once, while the message may come later.
        QVERIFY(!progress->open);
        QTRY_COMPARE(services->messages,
                     QStringList{"Receiving stopped. The second list is as it was."});
        QCOMPARE(List(2)->count(), 0);
        QVERIFY(!window->Session()->Loaded(BankList::Second));
        QCOMPARE(window->Session()->UndoDepth(), std::size_t{0});
        // Gives a late request time to show itself; the count must still be 3.
        QTest::qWait(50);
        QCOMPARE(synth->sent.size(), std::size_t{3});
        QCOMPARE(synth->input.OpenPort(), std::string());
    }

    void receive_withoutAPortSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("said");
        QTest::newRow("no output") << QString() << kSynthPort << "No MIDI output port is chosen";
        QTest::newRow("no input") << kSynthPort << QString()
                                  << "No MIDI input port is chosen: choose the one from the "
                                     "synth's MIDI OUT in MIDI Settings";
        // The output is good here, so the missing input has to be noticed before the first request
        // is sent.
        QTest::newRow("input gone")
            << kSynthPort << "Fake: gone"
            << "The MIDI input port \"Fake: gone\" cannot be opened: no port named Fake: gone";
    }

    void receive_withoutAPortSaysWhatIsMissing() {
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(QString, said);
        // Replaces the settings made in PrepareServices, so the receive has to go by what is
        // stored when it is triggered.
        services->storedMidi = {output, kDevice, 0, input};
        Item("ReceiveBank1")->trigger();
        // Checked without waiting: the refusal comes within the trigger itself, as the only
        // message.
        QCOMPARE(services->messages, QStringList{said});
        QVERIFY(services->progresses.empty());
        QVERIFY(synth->sent.empty());
    }
};

AN1X_WINDOW_TEST_MAIN(ReceiveBankTest)
#include "ReceiveBankTest.moc"
