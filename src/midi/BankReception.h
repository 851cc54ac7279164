#pragma once

#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/MidiSettings.h"
#include "sysex/BankReceiver.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace an1x::midi {

// Receives the synth's user bank, or one voice, on the user-interface thread: the steps of
// a BankReceiver, driven by what arrives at the input (looked at every few
// milliseconds) and by a timer for each wait, so that the window stays
// usable and the receive can be cancelled at any time.
//
// Finished comes once, and may come from inside Start or Cancel; a slot
// connected to it must not delete this object at once (deleteLater does).
class BankReception : public QObject {
    Q_OBJECT

public:
    // Both ports must be open.
    BankReception(MidiInput& input, MidiOutput& output, int device,
                  int timeoutMs = sysex::kDefaultAnswerTimeoutMs, QObject* parent = nullptr);
    // The steps of `receiver`, which has not started: one voice, say.
    BankReception(MidiInput& input, MidiOutput& output, sysex::BankReceiver receiver,
                  QObject* parent = nullptr);

    // Sends the first request.
    void Start();
    // Stops asking; what has arrived is dropped.
    void Cancel();

    // The answers and voices once Finished said complete.
    const sysex::BankReceiver& Receiver() const { return receiver_; }

signals:
    // Another voice has arrived; `received` of them so far.
    void VoiceReceived(int received);
    // `failure` names the voice and why; empty when complete or cancelled.
    void Finished(bool complete, const QString& failure);

private:
    void Poll();
    void Follow(sysex::BankReceiver::Step step);
    void Finish(bool complete, const QString& failure);

    MidiInput& input_;
    MidiOutput& output_;
    sysex::BankReceiver receiver_;
    QTimer poll_;
    QTimer wait_;
    int reported_ = 0; // voices VoiceReceived has told of
    bool finished_ = false;
};

// The names of the input ports there are now.
QStringList InputPorts(MidiInput& input);

// Opens `settings`' input port for a receive. Returns an empty string, or
// what to tell the user.
[[nodiscard]] QString OpenInput(MidiInput& input, const MidiSettings& settings);

inline constexpr char kNoMidiInput[] = "No MIDI input is available";
inline constexpr char kNoInPortChosen[] =
    "No MIDI input port is chosen: choose the one from the synth's MIDI OUT in MIDI Settings";

} // namespace an1x::midi
