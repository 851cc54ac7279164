#include "midi/BankReception.h"

#include "FakeSynth.h"
#include "sysex/DumpRequest.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace an1x::midi {

using test::Bytes;
using test::FakeSynth;
using test::SynthStandIn;
using Fault = SynthStandIn::Fault;

class BankReceptionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { bank_ = test::SendableBank(3); }

    void init() {
        synth_ = std::make_unique<FakeSynth>(SynthStandIn(*bank_, 2));
        QCOMPARE(QString::fromStdString(synth_->input.Open(FakeSynth::kSynthPort)), QString());
        QCOMPARE(QString::fromStdString(synth_->output.Open(FakeSynth::kSynthPort)), QString());
    }

    void bringsEveryVoiceInAndCountsThem() {
        // Neither message is a voice, so the reception has to pass over both without counting them
        // or giving up.
        synth_->StandIn().SetNoise({{0xF8}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}});
        BankReception reception(synth_->input, synth_->output, 2);
        QSignalSpy voices(&reception, &BankReception::VoiceReceived);
        QSignalSpy finished(&reception, &BankReception::Finished);
        reception.Start();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.front(), (QVariantList{true, QString()}));
        QCOMPARE(voices.count(), 128);
        // The signal tells how many voices have arrived, counted from 1, not the slot counted from
        // 0.
        for (int i = 0; i < 128; ++i)
            QCOMPARE(voices.at(i).front().toInt(), i + 1);
        QVERIFY(sysex::Concatenate(reception.Receiver().Answers()) == synth_->StandIn().Dump());
        QCOMPARE(synth_->sent.size(), std::size_t{128});
        // Requests count voices from 0, so 127 asks for the last one.
        QVERIFY(synth_->sent.back() == sysex::UserVoiceRequest(127, 2));
    }

    // Each wait runs on the event loop; a silent voice is asked for twice.
    void aSilentVoiceIsAskedForOnceMoreThenFails() {
        // Faults are set by index from 0, while the reason names voices from 1: index 4 is voice
        // 5.
        synth_->StandIn().SetFault(4, Fault::Silent);
        BankReception reception(synth_->input, synth_->output, 2, 30);
        QSignalSpy finished(&reception, &BankReception::Finished);
        reception.Start();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(
            finished.front(),
            (QVariantList{false, "voice 5: no answer within 30 ms to 2 requests for device 2"}));
        // Voices 1 to 4 take one request each and voice 5 takes two, which must be the same
        // message.
        QCOMPARE(synth_->sent.size(), std::size_t{6});
        QVERIFY(synth_->sent[4] == synth_->sent[5]);
    }

    void aDamagedAnswerOrAFailedRequestStopsIt() {
        synth_->StandIn().SetFault(9, Fault::WrongVoice);
        BankReception reception(synth_->input, synth_->output, 2);
        QSignalSpy finished(&reception, &BankReception::Finished);
        reception.Start();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.front(),
                 (QVariantList{false, "voice 10: the answer is refused at byte 7: "
                                      "address 11 0A 00 where 11 09 00 was "
                                      "asked for"}));

        // The first reception ended after 10 requests, indices 0 to 9. Index 12 is then the third
        // request of the new one, for voice 3.
        synth_->failAt = static_cast<int>(synth_->sent.size()) + 2;
        BankReception again(synth_->input, synth_->output, 2);
        QSignalSpy failed(&again, &BankReception::Finished);
        again.Start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.front(), (QVariantList{false, "voice 3: the request could not be sent: "
                                                      "the cable came out"}));
    }

    // A cancel while a voice's arrival is told asks for nothing more.
    void aCancelledReceiveAsksForNothingMore() {
        BankReception reception(synth_->input, synth_->output, 2);
        QSignalSpy finished(&reception, &BankReception::Finished);
        // Sender and receiver live in one thread, so this runs inside the signal itself, before
        // the fourth voice can be asked for.
        connect(&reception, &BankReception::VoiceReceived, &reception, [&](int received) {
            if (received == 3)
                reception.Cancel();
        });
        reception.Start();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.front(), (QVariantList{false, QString()}));
        QCOMPARE(synth_->sent.size(), std::size_t{3});
        // A second cancel changes nothing. The wait gives a late Finished the time to show up.
        reception.Cancel();
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    void theInputPortIsOpenedFromTheSettings() {
        synth_->input.Close();
        MidiSettings settings;
        // Ports exist but none is chosen, which is told apart from having no ports at all, checked
        // at the end.
        QCOMPARE(OpenInput(synth_->input, settings), QString(kNoInPortChosen));
        settings.inPort = "Fake: gone";
        QCOMPARE(OpenInput(synth_->input, settings),
                 QString("The MIDI input port \"Fake: gone\" cannot be opened: no port named "
                         "Fake: gone"));
        settings.inPort = FakeSynth::kSynthPort;
        QCOMPARE(OpenInput(synth_->input, settings), QString());
        QCOMPARE(synth_->input.OpenPort(), std::string(FakeSynth::kSynthPort));
        synth_->input.ports.clear();
        synth_->input.Close();
        QCOMPARE(OpenInput(synth_->input, MidiSettings{}), QString(kNoMidiInput));
    }

private:
    std::unique_ptr<CAN1xEditDoc> bank_;
    std::unique_ptr<FakeSynth> synth_;
};

} // namespace an1x::midi

// The receptions need an event loop for their waits but no display.
QTEST_GUILESS_MAIN(an1x::midi::BankReceptionTest)
#include "BankReceptionTest.moc"
