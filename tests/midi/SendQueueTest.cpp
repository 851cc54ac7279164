/*
 * Drives a real send queue against a fake output that records the bytes and the time of what it is
 * given. Enqueue only stores a batch; the event loop then sends it message by message, so the
 * tests spin that loop with QTRY_VERIFY or WaitForCount and then read the fake's record. The
 * queue's signals tell the other half of the story: progress after a message, a failure with its
 * text, and the end of a batch with true for complete or false for cut short.
 */
#include "midi/SendQueue.h"

#include "FakeMidiOutput.h"
#include "midi/MidiTiming.h"

#include <QSignalSpy>
#include <QTest>

namespace an1x::midi {

using test::FakeMidiOutput;
using Kind = SendQueue::Kind;

// Messages whose first data byte tells them apart.
std::vector<sysex::Message> Batch(std::uint8_t first, int count, std::size_t size = 16) {
    std::vector<sysex::Message> messages;
    for (int i = 0; i < count; ++i) {
        sysex::Message message(size, 0x00);
        message.front() = 0xF0;
        // The tag counts up from `first`, so Batch(0x10, 3) is tagged 0x10, 0x11 and 0x12. Keep
        // first + count at or below 0x80, as SysEx data bytes have the top bit clear, and `size`
        // at three or more, or the end byte overwrites the tag.
        message[1] = static_cast<std::uint8_t>(first + i);
        message.back() = 0xF7;
        messages.push_back(message);
    }
    return messages;
}

// Reduces the record to one number per message, so order and omissions show in a single
// comparison.
std::vector<int> Tags(const FakeMidiOutput& output) {
    std::vector<int> tags;
    for (const auto& sent : output.sent)
        tags.push_back(sent.bytes[1]);
    return tags;
}

// Runs the event loop until the spied signal has come `count` times in all.
// Returns at once after it, so no later message slips in before the caller
// acts.
bool WaitForCount(QSignalSpy& spy, int count) {
    // Signals the spy caught before the call count too. The two seconds are the limit for each
    // further signal, not for the whole wait.
    while (spy.count() < count)
        if (!spy.wait(2000))
            return false;
    return true;
}

// At least `ms` milliseconds between two sends, give or take the clock's
// one-millisecond grain.
bool AtLeastApart(const FakeMidiOutput::Sent& earlier, const FakeMidiOutput::Sent& later, int ms) {
    // For 120 ms this asks for 119,000,000 ns. The factor is 64 bits wide because an int product
    // would overflow from 2149 ms on.
    return later.atNs - earlier.atNs >= (ms - 1) * qint64{1000000};
}

class SendQueueTest : public QObject {
    Q_OBJECT

private slots:
    void sendsBatchesInOrderAndReportsProgress() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        // The queue sends through this very object later on, so the output is declared first and
        // destroyed last.
        SendQueue queue(output);
        queue.SetPause(0);
        QSignalSpy sent(&queue, &SendQueue::MessageSent);
        QSignalSpy ended(&queue, &SendQueue::BatchEnded);
        const auto first = queue.Enqueue(Kind::Bank, Batch(0x10, 3));
        const auto second = queue.Enqueue(Kind::Audition, Batch(0x20, 2));
        QVERIFY(output.sent.empty()); // nothing goes out inside Enqueue

        QTRY_VERIFY(queue.IsIdle());
        QCOMPARE(Tags(output), (std::vector<int>{0x10, 0x11, 0x12, 0x20, 0x21}));
        QCOMPARE(sent.count(), 5);
        // The arguments are the batch, the messages sent of it so far, and its size. Entry 2 is
        // the third of three in the first batch; entry 3 starts the count again at one of two.
        QCOMPARE(sent.at(2), (QList<QVariant>{first, 3, 3}));
        QCOMPARE(sent.at(3), (QList<QVariant>{second, 1, 2}));
        QCOMPARE(ended.count(), 2);
        QCOMPARE(ended.at(0), (QList<QVariant>{first, true}));
        QCOMPARE(ended.at(1), (QList<QVariant>{second, true}));
    }

    void waitsForTheCableAndThePauseAfterEveryMessage() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        SendQueue queue(output);
        queue.SetPause(40);
        // 250 bytes take 80 ms on a cable, 16 bytes 6 ms.
        auto first = Batch(0x10, 2, 250);
        queue.Enqueue(Kind::Audition, first);
        // The spy misses nothing by coming after Enqueue, since sending waits for the event loop,
        // which first runs in WaitForCount.
        QSignalSpy sent(&queue, &SendQueue::MessageSent);
        QVERIFY(WaitForCount(sent, 2));
        // Both long messages are out by now, so this batch has nothing queued ahead of it and only
        // the last message's remaining time can hold it back.
        queue.Enqueue(Kind::Audition, Batch(0x20, 1));
        QTRY_VERIFY(queue.IsIdle());

        QCOMPARE(output.sent.size(), std::size_t{3});
        // A MIDI cable carries 31,250 bits a second and a byte takes ten, so 250 bytes need 2500 /
        // 31,250 s = 80 ms. With the pause that makes 120 ms from one send to the next.
        QVERIFY2(AtLeastApart(output.sent[0], output.sent[1], 80 + 40), "pause inside a batch");
        // The next batch waits for the last message of the one before.
        QVERIFY2(AtLeastApart(output.sent[1], output.sent[2], 80 + 40), "pause between batches");
    }

    void clampsThePauseToItsRange() {
        FakeMidiOutput output;
        SendQueue queue(output);
        QCOMPARE(queue.Pause(), kDefaultPauseMs);
        queue.SetPause(-5);
        QCOMPARE(queue.Pause(), 0);
        queue.SetPause(5000);
        QCOMPARE(queue.Pause(), 1000);
    }

    void newerAuditionDropsWhatIsQueuedOfAnOlderOne() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        SendQueue queue(output);
        queue.SetPause(30);
        QSignalSpy ended(&queue, &SendQueue::BatchEnded);
        QSignalSpy sent(&queue, &SendQueue::MessageSent);
        const auto bank = queue.Enqueue(Kind::Bank, Batch(0x01, 1));
        const auto older = queue.Enqueue(Kind::Audition, Batch(0x10, 4));
        QVERIFY(WaitForCount(sent, 2)); // the bank and the older audition's first
        const auto newer = queue.Enqueue(Kind::Audition, Batch(0x20, 4));
        // No event loop runs between Enqueue and this check, so the older batch must be reported
        // as ended inside Enqueue itself.
        QCOMPARE(ended.last(), (QList<QVariant>{older, false}));
        // Nothing of the batch tagged 0x20 has gone out yet, so it vanishes whole, while the older
        // one keeps its first message, 0x10.
        const auto newest = queue.Enqueue(Kind::Audition, Batch(0x30, 4));
        QCOMPARE(ended.last(), (QList<QVariant>{newer, false}));
        QTRY_VERIFY(queue.IsIdle());

        QCOMPARE(Tags(output), (std::vector<int>{0x01, 0x10, 0x30, 0x31, 0x32, 0x33}));
        QCOMPARE(ended.count(), 4);
        QCOMPARE(ended.at(0), (QList<QVariant>{bank, true}));
        QCOMPARE(ended.last(), (QList<QVariant>{newest, true}));
    }

    void auditionLeavesAQueuedBankAlone() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        SendQueue queue(output);
        queue.SetPause(0);
        queue.Enqueue(Kind::Bank, Batch(0x10, 3));
        queue.Enqueue(Kind::Audition, Batch(0x20, 1));
        // Replaces the audition before the loop has run at all, so 0x20 never appears; the three
        // bank messages queued ahead stay.
        queue.Enqueue(Kind::Audition, Batch(0x30, 1));
        QTRY_VERIFY(queue.IsIdle());
        QCOMPARE(Tags(output), (std::vector<int>{0x10, 0x11, 0x12, 0x30}));
    }

    void cancelDropsTheRestOfABatch() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        SendQueue queue(output);
        queue.SetPause(20);
        QSignalSpy ended(&queue, &SendQueue::BatchEnded);
        QSignalSpy sent(&queue, &SendQueue::MessageSent);
        const auto bank = queue.Enqueue(Kind::Bank, Batch(0x10, 5));
        QVERIFY(WaitForCount(sent, 2));
        queue.Cancel(bank);
        // Cancel, too, reports the end before it returns.
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0), (QList<QVariant>{bank, false}));
        QTRY_VERIFY(queue.IsIdle());
        QCOMPARE(output.sent.size(), std::size_t{2});
    }

    void aFailedSendEndsItsBatchAndTheNextOneStillGoes() {
        FakeMidiOutput output;
        output.Open("Fake: synth");
        output.failAt = 1;
        SendQueue queue(output);
        queue.SetPause(0);
        QSignalSpy failed(&queue, &SendQueue::SendFailed);
        QSignalSpy ended(&queue, &SendQueue::BatchEnded);
        const auto broken = queue.Enqueue(Kind::Bank, Batch(0x10, 4));
        const auto next = queue.Enqueue(Kind::Audition, Batch(0x20, 1));
        QTRY_VERIFY(queue.IsIdle());

        // With failAt at 1 the first message passes and the second is refused. 0x12 and 0x13 are
        // not tried, and 0x20 follows from the next batch.
        QCOMPARE(Tags(output), (std::vector<int>{0x10, 0x20}));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0), (QList<QVariant>{broken, QString("the cable came out")}));
        QCOMPARE(ended.at(0), (QList<QVariant>{broken, false}));
        QCOMPARE(ended.at(1), (QList<QVariant>{next, true}));
    }

    void sendingWithNoPortOpenFailsInsteadOfVanishing() {
        FakeMidiOutput output;
        SendQueue queue(output);
        QSignalSpy failed(&queue, &SendQueue::SendFailed);
        queue.Enqueue(Kind::Audition, Batch(0x10, 4));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(1).toString(), QString("no MIDI output port is open"));
    }
};

} // namespace an1x::midi

// Sets up a core application without a GUI: the queue needs an event loop but no display.
QTEST_GUILESS_MAIN(an1x::midi::SendQueueTest)
#include "SendQueueTest.moc"
