// Brings a bank in through a real MIDI stack: a JACK server with a dummy
// sound card, a stand-in synth that answers dump requests from a bank, and
// on RtMidi's JACK ports an1x-breed receive and send, and the main window's
// receive, through the module as the desktop program loads it. Skips where
// JACK cannot start.

#include "FakeServices.h"
#include "JackServer.h"
#include "SynthStandIn.h"
#include "TestPrograms.h"
#include "WindowTestSupport.h"
#include "midi/LazyMidiPorts.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace an1x::midi {
namespace {

constexpr int kDevice = 3;
// The longest a run of an1x-breed or a receive in the window may take before the test gives up.
constexpr int kRunMs = 60000;

// A stand-in's ports, as RtMidi names them.
std::string InputFrom(const std::string& standIn) {
    return "JACK: " + standIn + "-out:midi_out";
}
std::string OutputTo(const std::string& standIn) {
    return "JACK: " + standIn + ":midi_in";
}

// Asked again and again while waiting, since a port is listed some time after its process starts.
bool Offers(std::vector<std::string> ports, const std::string& port) {
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

std::filesystem::path PathOf(const QTemporaryDir& dir, const char* name) {
    return std::filesystem::path(dir.filePath(name).toStdString());
}

} // namespace

class JackReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        AN1X_START_JACK(jackd_);
        QVERIFY(dir_.isValid());
        bank_ = test::SendableBank(7);
        std::string reason;
        QCOMPARE(bank_->Save(PathOf(dir_, "bank.an1"), reason), 1);
    }

    void cleanup() { test::Interrupt(synth_); }

    void cleanupTestCase() { jackd_.Stop(); }

    void receiveBringsTheSynthsBankInByteForByte() {
        StartSynth({"--noise"});
        const QString syx = dir_.filePath("received.syx");
        QCOMPARE(Breed({"receive", "-o", syx, "--port", "an1x-standin", "--device",
                        QString::number(kDevice)}),
                 0);
        const test::Bytes expected = test::SynthStandIn(*bank_, kDevice).Dump();
        QVERIFY(test::ReadBytes(syx.toStdString()) == expected);

        const QString an1 = dir_.filePath("received.an1");
        // The same receive with each direction named by itself, and into a bank file, which is
        // loaded again to compare the slots.
        QCOMPARE(Breed({"receive", "-o", an1, "--in", "standin-out", "--out", "standin:midi_in",
                        "--device", QString::number(kDevice)}),
                 0);
        const auto received = std::make_unique<CAN1xEditDoc>();
        std::string reason;
        QCOMPARE(received->Load(an1.toStdString(), reason), 1);
        for (int slot = 0; slot < 128; ++slot) {
            QVERIFY2(received->Sound(slot) == bank_->Sound(slot),
                     qPrintable(QString::number(slot)));
            QVERIFY(received->Supplement(slot) == bank_->Supplement(slot));
        }
    }

    void receiveOfOneVoiceBringsThatVoiceToTheFirstPosition() {
        StartSynth({"--noise"});
        const QString an1 = dir_.filePath("one.an1");
        // The option counts voices from 1, so voice 100 is slot 99 of the synth's bank.
        QCOMPARE(Breed({"receive", "--voice", "100", "-o", an1, "--port", "an1x-standin",
                        "--device", QString::number(kDevice)}),
                 0);
        const auto received = std::make_unique<CAN1xEditDoc>();
        std::string reason;
        QCOMPARE(received->Load(an1.toStdString(), reason), 1);
        QVERIFY(received->Sound(0) == bank_->Sound(99));
        QVERIFY(received->Supplement(0) == bank_->Supplement(99));
        // Nothing follows the one voice: the next slot still equals a zeroed record.
        QVERIFY(received->Sound(1) == SoundRecord{});
    }

    void aWrongAnswerFailsTheReceiveWithNothingWritten() {
        // The number before the colon counts from 1, as the message does: both faults concern
        // voice 9, one in its checksum and one in which voice is sent.
        for (const char* fault : {"9:checksum", "9:voice"}) {
            StartSynth({"--fault", fault});
            const QString out = dir_.filePath("wrong.syx");
            QCOMPARE(Breed({"receive", "-o", out, "--port", "an1x-standin", "--device",
                            QString::number(kDevice)}),
                     1);
            // The byte is left open, as the two faults are noticed at different places in the
            // answer.
            QVERIFY2(said_.startsWith("an1x-breed: the synth's bank could not be received: "
                                      "voice 9: the answer is refused at byte "),
                     qPrintable(said_));
            // Eight good voices came before the bad one, yet no part of them may be left in a
            // file.
            QVERIFY(!QFile::exists(out));
            test::Interrupt(synth_);
        }
    }

    // The stand-in keeps what is sent to it, as the synth does.
    void aSentVoiceComesBackInTheNextReceive() {
        StartSynth({});
        const auto other = test::SendableBank(9);
        std::string reason;
        QCOMPARE(other->Save(PathOf(dir_, "other.an1"), reason), 1);
        // Option slot 5 is index 4, and the voice is taken from that same position in the other
        // bank.
        QCOMPARE(Breed({"send", dir_.filePath("other.an1"), "--port", "an1x-standin", "--device",
                        QString::number(kDevice), "--slot", "5", "--pause", "0"}),
                 0);
        const QString syx = dir_.filePath("after-send.syx");
        QCOMPARE(Breed({"receive", "-o", syx, "--port", "an1x-standin", "--device",
                        QString::number(kDevice)}),
                 0);
        CAN1xEditDoc expected(*bank_);
        expected.Sound(4) = other->Sound(4);
        expected.Supplement(4) = other->Supplement(4);
        QVERIFY(test::ReadBytes(syx.toStdString()) == test::SynthStandIn(expected, kDevice).Dump());
    }

    // The window's own MIDI system on the same ports: a whole bank into the
    // first list, and from a stand-in that answers wrongly, nothing into
    // the second.
    void windowReceivesTheBankIntoAList() {
        StartSynth({"--noise"});
        QProcess wrong;
        StartSynth({"--fault", "9:voice", "--name", "an1x-wrong"}, wrong);
        // The ports and the services are declared before the window, so they are destroyed after
        // it and its pointers to them hold to the end.
        LazyMidiInput input(MidiPortsFolders(), "an1x-test");
        LazyMidiOutput output(MidiPortsFolders(), "an1x-test");
        for (const char* standIn : {"an1x-standin", "an1x-wrong"}) {
            QTRY_VERIFY_WITH_TIMEOUT(Offers(input.ListPorts(), InputFrom(standIn)), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(Offers(output.ListPorts(), OutputTo(standIn)), 5000);
        }
        ui::test::FakeServices services;
        services.midiInput = &input;
        services.midiOutput = &output;
        // The output port comes first and the input port last.
        services.storedMidi = {QString::fromStdString(OutputTo("an1x-standin")), kDevice, 0,
                               QString::fromStdString(InputFrom("an1x-standin"))};
        ui::TfrmMain window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(ui::test::Child<QRadioButton>(window, "rbClassic")->isChecked());
        const auto item = [&window](const char* name) {
            return ui::test::Child<QAction>(window, name);
        };

        // The progress is there as soon as the action returns; the voices then arrive on the event
        // loop.
        item("ReceiveBank1")->trigger();
        QCOMPARE(services.progresses.size(), std::size_t{1});
        // The progress closes whether the receive succeeded or failed, so the messages and the
        // list are what tell the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(!services.progresses.back()->open, kRunMs);
        // A receive that succeeds says nothing.
        QCOMPARE(services.messages, QStringList());
        const CAN1xEditDoc& first = window.Session()->Bank(BankList::First);
        for (int slot = 0; slot < 128; ++slot) {
            QVERIFY2(first.Sound(slot) == bank_->Sound(slot), qPrintable(QString::number(slot)));
            QVERIFY(first.Supplement(slot) == bank_->Supplement(slot));
        }

        services.settingsAnswers = {{QString::fromStdString(OutputTo("an1x-wrong")), kDevice, 0,
                                     QString::fromStdString(InputFrom("an1x-wrong"))}};
        item("Settings1")->trigger();
        item("ReceiveBank2")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!services.progresses.back()->open, kRunMs);
        QTRY_COMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages.first().startsWith(
                     "The synth's bank could not be received: voice 9: the answer is refused"),
                 qPrintable(services.messages.first()));
        // The voices received before the refused one do not count as a loaded bank.
        QVERIFY(!window.Session()->Loaded(BankList::Second));
        // The cleanup after each test ends synth_ alone, so this process is ended here.
        test::Interrupt(wrong);
    }

private:
    void StartSynth(const QStringList& arguments) { StartSynth(arguments, synth_); }

    void StartSynth(const QStringList& arguments, QProcess& synth) {
        const QString failure = test::StartWhenReady(
            synth, AN1X_STANDIN_SYNTH,
            QStringList{dir_.filePath("bank.an1"), "--device", QString::number(kDevice)} +
                arguments);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Runs an1x-breed to its end; keeps what it said on standard error.
    int Breed(const QStringList& arguments) {
        return test::RunToEnd(AN1X_BREED, arguments, kRunMs, said_);
    }

    // Declared first and so destroyed last, after the process that uses the server.
    test::JackServer jackd_;
    QProcess synth_;
    QTemporaryDir dir_;
    std::unique_ptr<CAN1xEditDoc> bank_;
    QString said_;
};

} // namespace an1x::midi

AN1X_WINDOW_TEST_MAIN(an1x::midi::JackReceiveTest)
#include "JackReceiveTest.moc"
