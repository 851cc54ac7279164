// Brings a bank in through a real MIDI stack: a JACK server with a dummy
// sound card, a stand-in synth that answers dump requests from a bank, and
// an1x-breed receive and send on RtMidi's JACK ports. Skips where JACK
// cannot start.

#include "JackServer.h"
#include "SynthStandIn.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

namespace an1x::midi {
namespace {

constexpr int kDevice = 3;
constexpr int kRunMs = 60000;

std::filesystem::path PathOf(const QTemporaryDir& dir, const char* name) {
    return std::filesystem::path(dir.filePath(name).toStdString());
}

} // namespace

class JackReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (const QString why = jackd_.Start(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(dir_.isValid());
        bank_ = test::SendableBank(7);
        QCOMPARE(bank_->Save(PathOf(dir_, "bank.an1")), 1);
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
        QCOMPARE(Breed({"receive", "-o", an1, "--in", "standin-out", "--out", "standin:midi_in",
                        "--device", QString::number(kDevice)}),
                 0);
        const auto received = std::make_unique<CAN1xEditDoc>();
        QCOMPARE(received->Load(an1.toStdString()), 1);
        for (int slot = 0; slot < 128; ++slot) {
            QVERIFY2(received->Sound(slot) == bank_->Sound(slot),
                     qPrintable(QString::number(slot)));
            QVERIFY(received->Supplement(slot) == bank_->Supplement(slot));
        }
    }

    void aWrongAnswerFailsTheReceiveWithNothingWritten() {
        for (const char* fault : {"9:checksum", "9:voice"}) {
            StartSynth({"--fault", fault});
            const QString out = dir_.filePath("wrong.syx");
            QCOMPARE(Breed({"receive", "-o", out, "--port", "an1x-standin", "--device",
                            QString::number(kDevice)}),
                     1);
            QVERIFY2(said_.startsWith("an1x-breed: the synth's bank could not be received: "
                                      "voice 9: the answer is refused at byte "),
                     qPrintable(said_));
            QVERIFY(!QFile::exists(out));
            test::Interrupt(synth_);
        }
    }

    // The stand-in keeps what is sent to it, as the synth does.
    void aSentVoiceComesBackInTheNextReceive() {
        StartSynth({});
        const auto other = test::SendableBank(9);
        QCOMPARE(other->Save(PathOf(dir_, "other.an1")), 1);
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

private:
    void StartSynth(QStringList arguments) {
        test::Interrupt(synth_);
        synth_.setProcessChannelMode(QProcess::SeparateChannels);
        synth_.start(AN1X_STANDIN_SYNTH,
                     QStringList{dir_.filePath("bank.an1"), "--device", QString::number(kDevice)} +
                         arguments);
        QVERIFY(synth_.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += synth_.readAllStandardOutput(), said.contains("ready")) ||
                                     synth_.state() != QProcess::Running,
                                 5000);
        QVERIFY2(synth_.state() == QProcess::Running, synth_.readAllStandardError().constData());
    }

    // Runs an1x-breed to its end; keeps what it said on standard error.
    int Breed(const QStringList& arguments) {
        QProcess breed;
        breed.start(AN1X_BREED, arguments);
        if (!breed.waitForFinished(kRunMs)) {
            breed.kill();
            breed.waitForFinished();
            return -1;
        }
        said_ = QString::fromLocal8Bit(breed.readAllStandardError());
        return breed.exitStatus() == QProcess::NormalExit ? breed.exitCode() : -1;
    }

    test::JackServer jackd_;
    QProcess synth_;
    QTemporaryDir dir_;
    std::unique_ptr<CAN1xEditDoc> bank_;
    QString said_;
};

} // namespace an1x::midi

QTEST_GUILESS_MAIN(an1x::midi::JackReceiveTest)
#include "JackReceiveTest.moc"
