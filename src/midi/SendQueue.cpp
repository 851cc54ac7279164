/*
 * Sends queued messages one at a time through a MidiOutput, paced by a single-shot timer. Enqueue
 * adds a batch and starts the timer if it is idle; each timeout runs SendNext, which takes the
 * front message and restarts the timer. BatchEnded reports true once a batch is fully sent, false
 * when it is dropped or a send fails.
 */
#include "midi/SendQueue.h"

#include "midi/MidiTiming.h"

#include <algorithm>
#include <set>

namespace an1x::midi {

SendQueue::SendQueue(MidiOutput& output, QObject* parent)
    : QObject(parent), output_(output), pauseMs_(kDefaultPauseMs) {
    timer_.setSingleShot(true);
    // A coarse timer may fire early, which would cut a pause short.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SendQueue::SendNext);
}

void SendQueue::SetPause(int milliseconds) {
    pauseMs_ = std::clamp(milliseconds, kMinPauseMs, kMaxPauseMs);
}

SendQueue::BatchId SendQueue::Enqueue(Kind kind, std::vector<sysex::Message> messages) {
    if (kind == Kind::Audition)
        Drop([](const Pending& pending) { return pending.kind == Kind::Audition; });
    const BatchId batch = ++lastBatch_;
    const int total = static_cast<int>(messages.size());
    for (int i = 0; i < total; ++i)
        pending_.push_back(
            {batch, kind, i, total, std::move(messages[static_cast<std::size_t>(i)])});
    // An empty batch would never reach SendNext, so it ends here, before the caller has its id. An
    // active timer is left alone, since restarting it at 0 would cut the current wait short.
    if (total == 0)
        emit BatchEnded(batch, true);
    else if (!timer_.isActive())
        timer_.start(0);
    return batch;
}

void SendQueue::Cancel(BatchId batch) {
    Drop([batch](const Pending& pending) { return pending.batch == batch; });
}

void SendQueue::Drop(const std::function<bool(const Pending&)>& which) {
    // A set, so that a batch with several waiting messages is reported once. The signals follow
    // the erasing, so slots find the queue already updated.
    std::set<BatchId> dropped;
    for (const Pending& pending : pending_)
        if (which(pending))
            dropped.insert(pending.batch);
    std::erase_if(pending_, which);
    for (const BatchId batch : dropped)
        emit BatchEnded(batch, false);
}

// With the default pause of 100 ms, a message of 1953 bytes (625 ms on the cable) holds the next
// one back for 725 ms.
void SendQueue::SendNext() {
    // The timer also runs after the last message, so it can find nothing left; it then rests until
    // Enqueue starts it.
    if (pending_.empty())
        return;
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    // The line is busy from now on, whatever the output answers.
    timer_.start(WireMilliseconds(next.message.size()) + pauseMs_);

    const std::string failure = output_.Send(next.message);
    if (!failure.empty()) {
        // A failure takes the rest of its batch along; other batches stay queued for the timer
        // already running.
        std::erase_if(pending_, [&](const Pending& p) { return p.batch == next.batch; });
        emit SendFailed(next.batch, QString::fromStdString(failure));
        emit BatchEnded(next.batch, false);
        return;
    }
    emit MessageSent(next.batch, next.index + 1, next.total);
    if (next.index + 1 == next.total)
        emit BatchEnded(next.batch, true);
}

} // namespace an1x::midi
