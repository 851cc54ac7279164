#pragma once

#include "midi/MidiOutput.h"
#include "sysex/VoiceDump.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace an1x::midi {

// Sends batches of messages one at a time from the user-interface thread.
// After each message a timer waits for the message to cross the cable and
// then for the pause the synth needs, so the window stays responsive. The
// first message of a batch goes out on the next turn of the event loop when
// the line is quiet.
class SendQueue : public QObject {
    Q_OBJECT

public:
    enum class Kind { Audition, Bank };
    using BatchId = quint64;

    explicit SendQueue(MidiOutput& output, QObject* parent = nullptr);

    // Milliseconds between the end of one message and the start of the next.
    void SetPause(int milliseconds);
    int Pause() const { return pauseMs_; }

    // Queues `messages` as one batch and returns its id. A new audition drops
    // whatever is still queued of older auditions; nothing drops a bank.
    BatchId Enqueue(Kind kind, std::vector<sysex::Message> messages);
    // Drops what is still queued of `batch`.
    void Cancel(BatchId batch);

    // Nothing queued and no pause running.
    bool IsIdle() const { return pending_.empty() && !timer_.isActive(); }

signals:
    void MessageSent(quint64 batch, int sent, int total);
    // Every batch ends once: complete, or not when dropped, cancelled or failed.
    void BatchEnded(quint64 batch, bool complete);
    void SendFailed(quint64 batch, const QString& reason);

private:
    struct Pending {
        BatchId batch;
        Kind kind;
        int index;
        int total;
        sysex::Message message;
    };

    void SendNext();
    void Drop(const std::function<bool(const Pending&)>& which);

    MidiOutput& output_;
    QTimer timer_;
    std::deque<Pending> pending_;
    BatchId lastBatch_ = 0;
    int pauseMs_;
};

} // namespace an1x::midi
