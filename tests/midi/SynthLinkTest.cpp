/*
 * Checks how the MIDI settings are stored and what a SynthLink sends, with a fake output that
 * records messages in place of a port. Each test builds the output first and the link on it
 * second, so the link is gone before the output it refers to. Apply sets port, device and pause;
 * Audition and SendBank then fill the link's queue and return a text that is empty on success. The
 * queue works through the event loop, so the tests wait for it to go idle, or for its signals,
 * before they read what was sent.
 */
#include "midi/SynthLink.h"

#include "FakeMidiOutput.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace an1x::midi {

using test::FakeMidiOutput;

// A bank whose every sound can be sent, with sound 9 naming itself.
// A new bank with one sound, in slot 9; the others hold none.
std::unique_ptr<CAN1xEditDoc> SendableBank() {
    auto bank = std::make_unique<CAN1xEditDoc>();
    // One non-zero byte of the name is enough for the slot to count as holding a sound; the
    // untouched slots do not. The same letter is the tenth byte of the audition message.
    bank->Sound(9)[0] = 'N';
    return bank;
}

// A sound in every slot.
std::unique_ptr<CAN1xEditDoc> FullBank() {
    auto bank = std::make_unique<CAN1xEditDoc>();
    // Slots count from 0, and each must be marked, since an unmarked slot would be left out of the
    // batch.
    for (int slot = 0; slot < kBankVoices; ++slot)
        bank->Sound(slot)[0] = 'N';
    return bank;
}

std::vector<std::uint8_t> Head(const FakeMidiOutput::Sent& sent, std::size_t count) {
    // The caller must know that the message has at least `count` bytes; a shorter one would be
    // read past its end.
    return {sent.bytes.begin(), sent.bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

class SynthLinkTest : public QObject {
    Q_OBJECT

private slots:
    void settingsKeepTheirValuesAndFallBackToDefaults() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("splicor.conf"), QSettings::IniFormat);
        settings.setValue("LastDir", "/banks");
        // A file that holds only another program value reads as the defaults.
        QCOMPARE(ReadMidiSettings(settings), MidiSettings{});

        const MidiSettings chosen{"JACK: synth:in", 16, 250, "JACK: synth:out"};
        QVERIFY(WriteMidiSettings(settings, chosen));
        // A second object on the same path must find the chosen values, with the unrelated LastDir
        // still in place.
        QSettings reopened(dir.filePath("splicor.conf"), QSettings::IniFormat);
        QCOMPARE(ReadMidiSettings(reopened), chosen);
        QCOMPARE(reopened.value("LastDir").toString(), QString("/banks"));
        QCOMPARE(reopened.value("MidiInPort").toString(), QString("JACK: synth:out"));

        // Numbers out of range go to the nearest limit (device 40 becomes 16), while a value of
        // the wrong kind falls back to its default: the pause "soon" becomes 100, and the input
        // port 7 is dropped.
        reopened.setValue(kMidiDeviceValue, 40);
        reopened.setValue(kMidiPauseValue, "soon");
        reopened.setValue(kMidiInPortValue, 7);
        QCOMPARE(ReadMidiSettings(reopened), (MidiSettings{"JACK: synth:in", 16, 100}));
        // The lower device limit and the upper pause limit: 0 becomes 1, and 5000 becomes 1000.
        reopened.setValue(kMidiDeviceValue, 0);
        reopened.setValue(kMidiPauseValue, 5000);
        QCOMPARE(ReadMidiSettings(reopened), (MidiSettings{"JACK: synth:in", 1, 1000}));
    }

    void saysWhyNothingCanBeSent() {
        FakeMidiOutput output;
        output.ports.clear();
        SynthLink link(output);
        QCOMPARE(link.Unavailable(), QString(kNoMidiOutput));
        QCOMPARE(link.Audition(*SendableBank(), 9), QString(kNoMidiOutput));
        QCOMPARE(link.CheckBank(*SendableBank()), QString(kNoMidiOutput));

        // Without a MIDI system at all, the message says why.
        output.missing = "MIDI is not available: the module is not there";
        QCOMPARE(link.Unavailable(),
                 QString("No MIDI output is available (MIDI is not available: the module is "
                         "not there)"));
        output.missing.clear();

        output.ports = {"Fake: synth"};
        QCOMPARE(link.Unavailable(), QString(kNoPortChosen));

        // Apply reports the failure but keeps the choice, which is why the next call can name the
        // port.
        QVERIFY(!link.Apply({"Fake: later", 1, 100}).isEmpty());
        QVERIFY(
            link.Unavailable().startsWith("The MIDI output port \"Fake: later\" cannot be opened"));
        // A port that turns up later is opened on the next try.
        output.ports.push_back("Fake: later");
        // Asking is also a retry: Unavailable opens the chosen port when it can, as OpenPort shows
        // afterwards.
        QCOMPARE(link.Unavailable(), QString());
        QCOMPARE(output.OpenPort(), std::string("Fake: later"));

        // An empty port name is a valid choice and no error: it closes the open port.
        QCOMPARE(link.Apply({"", 1, 100}), QString());
        QCOMPARE(output.OpenPort(), std::string());
    }

    void auditionSendsTheEditBufferForTheChosenDevice() {
        FakeMidiOutput output;
        SynthLink link(output);
        QCOMPARE(link.Apply({"Fake: synth", 3, 0}), QString());
        QCOMPARE(link.Queue().Pause(), 0);
        QCOMPARE(link.Audition(*SendableBank(), 9), QString());
        QTRY_VERIFY(link.Queue().IsIdle());

        QCOMPARE(output.sent.size(), std::size_t{4});
        // The third byte is the device less one, so device 3 gives 0x02.
        QCOMPARE(
            Head(output.sent[0], 10),
            (std::vector<std::uint8_t>{0xF0, 0x43, 0x02, 0x5C, 0x0C, 0x68, 0x10, 0x00, 0x00, 'N'}));
        QCOMPARE(Head(output.sent[3], 9),
                 (std::vector<std::uint8_t>{0xF0, 0x43, 0x02, 0x5C, 0x00, 0x46, 0x10, 0x0E, 0x00}));
    }

    void aSoundThatCannotBeSentIsNamedAndNothingGoesOut() {
        FakeMidiOutput output;
        SynthLink link(output);
        QCOMPARE(link.Apply({"Fake: synth", 1, 0}), QString());
        auto bank = SendableBank();
        // A SysEx data byte must keep its top bit clear, and 0xA0 has it set. The message counts
        // positions from 1, so slot 9 is position 10, but bytes from 0.
        bank->Supplement(9)[3] = 0xA0;
        const QString why("Cannot Send As SysEx (position 10: byte 3 of its supplement record is "
                          "0xA0; only bytes below 0x80 can be sent there)");
        QCOMPARE(link.Audition(*bank, 9), why);
        QCOMPARE(link.CheckBank(*bank), why);
        SendQueue::BatchId batch = 0;
        QCOMPARE(link.SendBank(*bank, batch), why);
        // The refusal belongs to the bank, not to the link: a good bank passes right after.
        QCOMPARE(link.CheckBank(*SendableBank()), QString());
        QVERIFY(link.Queue().IsIdle());
        QVERIFY(output.sent.empty());
    }

    void bankGoesOutAsUserVoicesAndCanBeCancelled() {
        FakeMidiOutput output;
        SynthLink link(output);
        QCOMPARE(link.Apply({"Fake: synth", 1, 0}), QString());
        // The spies come before SendBank, so that no signal is missed.
        QSignalSpy sent(&link.Queue(), &SendQueue::MessageSent);
        QSignalSpy ended(&link.Queue(), &SendQueue::BatchEnded);
        SendQueue::BatchId batch = 0;
        QCOMPARE(link.SendBank(*FullBank(), batch), QString());
        QVERIFY(sent.wait());
        // The batch, the messages sent so far and the total: 1 of 128.
        QCOMPARE(sent.at(0), (QList<QVariant>{batch, 1, 128}));
        link.Queue().Cancel(batch);
        // Read with no wait in between: Cancel itself ends the batch, and false says that it did
        // not run to its end.
        QCOMPARE(ended.at(0), (QList<QVariant>{batch, false}));
        QTRY_VERIFY(link.Queue().IsIdle());
        QCOMPARE(output.sent.size(), std::size_t{1});
        QCOMPARE(Head(output.sent[0], 9),
                 (std::vector<std::uint8_t>{0xF0, 0x43, 0x00, 0x5C, 0x0F, 0x16, 0x11, 0x00, 0x00}));
    }

    // Positions that hold no sound never blank the synth's voices: a bank
    // with one sound sends that one, to the user voice of its number.
    void emptyPositionsAreNotSent() {
        FakeMidiOutput output;
        SynthLink link(output);
        QCOMPARE(link.Apply({"Fake: synth", 1, 0}), QString());
        QSignalSpy ended(&link.Queue(), &SendQueue::BatchEnded);
        SendQueue::BatchId batch = 0;
        QCOMPARE(link.SendBank(*SendableBank(), batch), QString());
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0), (QList<QVariant>{batch, true}));
        QCOMPARE(output.sent.size(), std::size_t{1});
        // The eighth byte is the slot, 0x09 here, where the full bank's first message has 0x00.
        QCOMPARE(Head(output.sent[0], 9),
                 (std::vector<std::uint8_t>{0xF0, 0x43, 0x00, 0x5C, 0x0F, 0x16, 0x11, 0x09, 0x00}));
    }
};

} // namespace an1x::midi

QTEST_GUILESS_MAIN(an1x::midi::SynthLinkTest)
#include "SynthLinkTest.moc"
