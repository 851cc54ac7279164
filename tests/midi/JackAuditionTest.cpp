// Runs through a real MIDI stack: a JACK server with a dummy sound card,
// its MIDI dump client as the synth, and in between RtMidi's JACK output,
// loaded from the module as the desktop program loads it; first from the
// send queue alone and then from the main window's menu. Skips where JACK
// cannot start.

#include "ExpectedDumps.h"
#include "FakeServices.h"
#include "JackServer.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "midi/LazyMidiPorts.h"
#include "midi/SendQueue.h"
#include "ui/main/Main.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace an1x::midi {
namespace {

constexpr const char* kDumpClient = "an1x-dump";
constexpr int kStartSeconds = 5;

// The messages in jack_midi_dump's output, one a line: "   0: f0 43 ... f7".
std::vector<sysex::Message> DumpedMessages(const QByteArray& output) {
    std::vector<sysex::Message> messages;
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        sysex::Message message;
        for (const QByteArray& word : line.mid(colon + 1).simplified().split(' ')) {
            bool ok = false;
            const uint byte = word.toUInt(&ok, 16);
            if (ok)
                message.push_back(static_cast<std::uint8_t>(byte));
        }
        if (!message.empty())
            messages.push_back(message);
    }
    return messages;
}

// A sound with every kind of byte, sendable as it stands.
std::unique_ptr<CAN1xEditDoc> BankWithOneSound(int slot) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    SoundRecord& sound = bank->Sound(slot);
    for (std::size_t k = 0; k < sound.size(); ++k)
        sound[k] = static_cast<Byte>(k % 0x80);
    for (std::size_t k = sysex::kPairedBegin; k < sysex::kPairedEnd; ++k)
        sound[k] = static_cast<Byte>(k);
    bank->Supplement(slot).fill(0x33);
    return bank;
}

} // namespace

class JackAuditionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        AN1X_START_JACK(jackd_, {"jack_midi_dump"});

        dump_.start("jack_midi_dump", {kDumpClient});
        QVERIFY(dump_.waitForStarted());
        output_ = std::make_unique<LazyMidiOutput>(MidiPortsFolders(), "an1x-test");
        port_ = std::string("JACK: ") + kDumpClient + ":input";
        QTRY_VERIFY_WITH_TIMEOUT(Contains(output_->ListPorts(), port_), kStartSeconds * 1000);
        QCOMPARE(QString::fromStdString(output_->Open(port_)), QString());
    }

    void cleanupTestCase() {
        output_.reset();
        test::Interrupt(dump_);
        jackd_.Stop();
    }

    void init() {
        // What an earlier test left in the dump is not this test's.
        dump_.readAllStandardOutput();
    }

    void auditionArrivesAsTheFourEditBufferMessages() {
        const auto bank = BankWithOneSound(42);
        const std::vector<sysex::Message> dump = an1x::test::EditBufferMessagesOf(*bank, 42, 1);
        // An older audition still queued is dropped by the newer one.
        const std::vector<sysex::Message> older = an1x::test::EditBufferMessagesOf(*bank, 0, 1);
        SendQueue queue(*output_);
        queue.SetPause(10);
        queue.Enqueue(SendQueue::Kind::Audition, older);
        queue.Enqueue(SendQueue::Kind::Audition, dump);
        QSignalSpy failed(&queue, &SendQueue::SendFailed);
        QTRY_VERIFY_WITH_TIMEOUT(queue.IsIdle(), 5000);
        QCOMPARE(failed.count(), 0);

        QByteArray dumped;
        QTRY_VERIFY_WITH_TIMEOUT(
            (dumped += dump_.readAllStandardOutput(), DumpedMessages(dumped).size() >= 4), 5000);
        const std::vector<sysex::Message> messages = DumpedMessages(dumped);
        QCOMPARE(messages.size(), std::size_t{4});
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(messages[i] == dump[i], qPrintable(QString("message %1").arg(i)));
    }

    // The window with the real output behind its menu: a selection in the
    // offspring list is heard, and the bank send puts user voices on the
    // port until it is cancelled.
    void windowAuditionsAndSendsTheBank() {
        using namespace ui::test;
        QTemporaryDir folder;
        ui::test::FakeServices services;
        services.midiOutput = output_.get();
        services.storedMidi = {QString::fromStdString(port_), 1, 10};
        ui::TfrmMain window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(Child<QRadioButton>(window, "rbClassic")->isChecked());
        services.openAnswers = {WriteBank(folder, "red.an1", LetterNames('r')),
                                WriteBank(folder, "blue.an1", LetterNames('b'))};
        Click(Child<QPushButton>(window, "Button1"));
        Click(Child<QPushButton>(window, "Button2"));
        Click(Child<QPushButton>(window, "btnDoIt"));
        const QString saved = QDir(folder.path()).filePath("offspring.an1");
        services.saveAnswers = {saved};
        Click(Child<QPushButton>(window, "Button3"));
        const std::unique_ptr<CAN1xEditDoc> offspring = ReadBank(saved);
        QVERIFY(offspring != nullptr);

        Child<QAction>(window, "Audition1")->trigger();
        ClickRow(Child<QListWidget>(window, "ListBox3"), 5);
        QByteArray dumped;
        QTRY_VERIFY_WITH_TIMEOUT(
            (dumped += dump_.readAllStandardOutput(), DumpedMessages(dumped).size() >= 4), 5000);
        QVERIFY(DumpedMessages(dumped) == an1x::test::EditBufferMessagesOf(*offspring, 5, 1));

        services.confirmAnswers = {true};
        Child<QAction>(window, "SendBank1")->trigger();
        QCOMPARE(services.progresses.size(), std::size_t{1});
        const auto progress = services.progresses.front();
        QTRY_VERIFY_WITH_TIMEOUT(progress->values.size() >= 2, 5000);
        progress->cancel();
        const int sent = progress->values.last();
        QTRY_VERIFY_WITH_TIMEOUT((dumped += dump_.readAllStandardOutput(),
                                  DumpedMessages(dumped).size() >= std::size_t(4 + sent)),
                                 5000);
        const std::vector<sysex::Message> messages = DumpedMessages(dumped);
        QCOMPARE(messages.size(), std::size_t(4 + sent));
        const std::vector<sysex::Message> bank = an1x::test::BankMessages(*offspring, 1);
        for (int voice = 0; voice < sent; ++voice)
            QVERIFY2(messages[std::size_t(4 + voice)] == bank[std::size_t(voice)],
                     qPrintable(QString("voice %1").arg(voice + 1)));
        QTRY_COMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first().startsWith("Sending stopped."));
    }

private:
    static bool Contains(const std::vector<std::string>& ports, const std::string& port) {
        return std::find(ports.begin(), ports.end(), port) != ports.end();
    }

    test::JackServer jackd_;
    QProcess dump_;
    std::unique_ptr<LazyMidiOutput> output_;
    std::string port_;
};

} // namespace an1x::midi

AN1X_WINDOW_TEST_MAIN(an1x::midi::JackAuditionTest)
#include "JackAuditionTest.moc"
