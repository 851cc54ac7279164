#pragma once

#include "bank/CAN1xEditDoc.h"
#include "midi/MidiSettings.h"
#include "midi/SendQueue.h"
#include "sysex/BankReceiver.h"
#include "sysex/VoiceDump.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace an1x::midi {
class BankReception;
class MidiOutput;
class SynthLink;
} // namespace an1x::midi

namespace an1x::ui {

class PlatformServices;
class ProgressView;

// The voices a bank send or a SysEx export takes: those among the first
// `count` slots of `bank` that hold a sound, each to the user voice of its
// own number; positions that hold no sound are left out. `name` is how the user is
// told about them, lower case, as in "Send the offspring bank now?".
struct VoicesToSend {
    const CAN1xEditDoc& bank;
    int count;
    QString name;
};

// What the "&MIDI" menu does, for any window that shows sounds: the MIDI
// settings, auditioning a sound, sending voices to the synth after asking,
// and exporting them as SysEx. It holds the link to the synth, the settings
// and the bank send in progress; windows only pass it what they show.
//
// Everything goes out through the link's queue on the event loop, so no
// window waits for the cable. Each operation takes the window it was asked
// from: its questions and messages open over that window, and so do the
// messages that come later about what it started.
class MidiMenu : public QObject {
    Q_OBJECT

public:
    MidiMenu(PlatformServices& services, QObject* parent = nullptr);
    ~MidiMenu() override;

    // "Settings...": shows the settings dialog, then stores and applies
    // what the user chose.
    void EditSettings(QWidget* from);

    // "Audition selected sound". Turning it on when nothing can be sent says
    // why and leaves it off.
    bool Auditioning() const { return auditioning_; }
    void SetAuditioning(QWidget* from, bool on);
    // While auditioning, sends sound `slot` of `bank` to the synth's edit
    // buffer, dropping what is still queued of an older audition.
    void Audition(QWidget* from, const CAN1xEditDoc& bank, int slot);

    // Asks, then sends `voices` to the synth behind a progress dialog that
    // can stop it. Does nothing while another send or a receive is on its
    // way.
    void SendVoices(QWidget* from, const VoicesToSend& voices);
    bool Sending() const { return batch_ != 0; }

    // Asks the synth for its 128 user voices, one at a time, behind a
    // progress dialog that can stop it, and hands them to `received` once
    // every one has arrived intact. `name` is where they go, lower case, as
    // in "the first list". A receive that cannot start, fails or is stopped
    // says why, and `received` is not called. Does nothing while a send or
    // another receive is on its way.
    using BankReceived = std::function<void(const sysex::BankReceiver&)>;
    void ReceiveBank(QWidget* from, const QString& name, BankReceived received);
    // The same for the synth's user voice `voice` alone (0 to 127): the
    // receiver handed on holds it at the first position.
    void ReceiveVoice(QWidget* from, int voice, const QString& name, BankReceived received);
    bool Receiving() const { return reception_ != nullptr; }

    // Writes `voices` as user-voice messages to a file the user chooses in
    // a dialog opened in `initialFolder`; a name that does not end in ".syx"
    // is refused.
    void ExportVoices(QWidget* from, const VoicesToSend& voices, const QString& initialFolder);
    // How every window writes a bank to `path`, chosen already: as the kind
    // its name asks for (sysex::SaveBankFile), the voices as SysEx for the
    // device of the settings, or the whole bank as a bank file. False when
    // nothing was written, which a box over `from` has said.
    [[nodiscard]] bool SaveBank(QWidget* from, const VoicesToSend& voices, const QString& path);

    // For a recording of previews, which sends on its own from another
    // thread: the synth's output, open on the port of the settings, with the
    // settings; null with why in `why` when the synth cannot be reached or
    // a send or a receive is on its way. Auditioning stops.
    midi::MidiOutput* OutputForRecording(QString& why);
    // The output lent for recording is the menu's again. Until then nothing
    // else goes to the synth (auditioning, sending, receiving), so that only
    // the recording's thread uses the port.
    void ReturnOutput();
    bool OutputLent() const { return lent_; }
    const midi::MidiSettings& Settings() { return CurrentSettings(); }

signals:
    // Auditioning was turned on or off, by the user or by a failure.
    void AuditioningChanged(bool on);

private:
    // The link reads the stored settings and tries their port the first time
    // it is used, so starting the program touches no MIDI system.
    midi::SynthLink& Synth();
    const midi::MidiSettings& CurrentSettings();
    void StopAuditioning(const QString& why);
    void VoiceSent(quint64 batch, int sent);
    void BatchEnded(quint64 batch, bool complete);
    // `receiving` says what comes, as in "Receiving ... into the first list".
    void Receive(QWidget* from, const QString& name, sysex::BankReceiver receiver,
                 const QString& receiving, BankReceived received);
    void ReceiveFinished(bool complete, const QString& failure);
    void SendFailed(quint64 batch, const QString& reason);
    // Shows `text` once the current event is done with, so that no box opens
    // in the middle of a click on a list or inside a send.
    void ShowMessageLater(const QPointer<QWidget>& over, const QString& text);
    // The voices as user-voice messages; none when a byte cannot be sent,
    // which it has said.
    std::optional<sysex::Dump> DumpOf(QWidget* from, const VoicesToSend& voices);

    PlatformServices& services_;
    std::unique_ptr<midi::SynthLink> synth_;
    std::optional<midi::MidiSettings> settings_;
    bool synthReady_ = false;

    bool auditioning_ = false;
    bool lent_ = false; // to a recording, OutputForRecording to ReturnOutput
    QPointer<QWidget> auditionFrom_;

    // The voices on their way to the synth, while they are.
    midi::SendQueue::BatchId batch_ = 0;
    QPointer<QWidget> batchFrom_;
    QString batchName_;
    // The slots of the send on its way, in sending order.
    std::vector<int> batchSlots_;
    // The progress of the send or the receive on its way.
    std::unique_ptr<ProgressView> progress_;
    int voicesSent_ = 0;
    QString failure_;

    // The receive on its way, while it is; it goes by deleteLater.
    midi::BankReception* reception_ = nullptr;
    QPointer<QWidget> receiveFrom_;
    QString receiveName_;
    QString receivedWhat_; // "the synth's bank" or "the synth's voice"
    BankReceived received_;
};

} // namespace an1x::ui
