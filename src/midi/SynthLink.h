#pragma once

#include "bank/CAN1xEditDoc.h"
#include "midi/MidiOutput.h"
#include "midi/MidiSettings.h"
#include "midi/SendQueue.h"
#include "sysex/VoiceDump.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace an1x::midi {

inline constexpr int kBankVoices = static_cast<int>(bankfile::kSlotCount);

// The slots among 0 to `count` - 1 of `bank` that hold a sound, as the
// synth's user voices of the same numbers, in order: an empty position never
// blanks the synth's voice. Fails whole on the first slot that cannot be
// sent, with why in `reason`, so slots past `count` never matter.
[[nodiscard]] std::optional<sysex::Dump> UserVoicesDump(const CAN1xEditDoc& bank, int count,
                                                        int device, std::string& reason);

// What the window's MIDI menu works through: the chosen port and device, the
// send queue, and the dumps of bank slots. Every failure comes back as text
// for the user; nothing here throws at the window.
class SynthLink : public QObject {
    Q_OBJECT

public:
    explicit SynthLink(MidiOutput& output, QObject* parent = nullptr);

    const MidiSettings& Settings() const { return settings_; }
    // Takes `settings` and opens their port (an empty port closes it).
    // Returns an empty string, or why the port could not be opened; the
    // settings are taken either way, so the port is tried again later.
    [[nodiscard]] QString Apply(const MidiSettings& settings);

    QStringList Ports();

    // Empty when messages can go out now; otherwise what to tell the user.
    // A chosen port that could not be opened before is tried again.
    [[nodiscard]] QString Unavailable();

    // Sends sound `slot` of `bank` to the synth's edit buffer, dropping what
    // is still queued of an older audition. Returns an empty string, or why
    // it cannot be sent.
    [[nodiscard]] QString Audition(const CAN1xEditDoc& bank, int slot);

    // Empty when the sounds among the first `count` of `bank` can be sent now;
    // otherwise what to tell the user. Lets the caller ask before anything
    // goes out.
    [[nodiscard]] QString CheckBank(const CAN1xEditDoc& bank, int count = kBankVoices);

    // Queues the sounds among the first `count` of `bank` as the user voices
    // of their numbers, leaving out positions that hold no sound.
    // Returns an empty string and sets `batch`, or returns why it cannot be
    // sent.
    [[nodiscard]] QString SendBank(const CAN1xEditDoc& bank, SendQueue::BatchId& batch,
                                   int count = kBankVoices);

    SendQueue& Queue() { return queue_; }

private:
    MidiOutput& output_;
    SendQueue queue_;
    MidiSettings settings_;
};

// What the menu items say when there is nothing to send through.
inline constexpr char kNoMidiOutput[] = "No MIDI output is available";
inline constexpr char kNoPortChosen[] = "No MIDI output port is chosen";

// What the user is told about a sound that cannot be sent, `reason` naming
// its position and byte; the same words as the command-line tool's.
QString CannotSendAsSysex(const std::string& reason);

// What the user is told when the chosen port refuses to open.
QString PortCannotBeOpened(const QString& port, const QString& failure);

} // namespace an1x::midi
