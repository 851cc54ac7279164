/*
 * Sends voices to the synth, receives them from it, plays selected sounds on it and writes voices
 * to SysEx files. These uses share one output port, so each first looks at who has it: `lent_`
 * marks it as given to a preview recording, `batch_` names the bank on its way out, and
 * `reception_` is the receive under way. Sending and receiving return at once and go on through
 * signals, which move the progress display and report how it ended. Settings are read, and the
 * port opened, when first needed.
 */
#include "ui/midi/MidiMenu.h"

#include "midi/BankReception.h"
#include "midi/MidiTiming.h"
#include "midi/SynthLink.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SentVoices.h"
#include "sysex/VoiceDump.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace an1x::ui {
namespace {

// While previews are recorded, the recording's thread alone talks to the synth.
const QString kBusyRecording = QStringLiteral(
    "The synth is recording previews. Try again once they are recorded, or stop the recording.");

const QString kSendAnswer = QStringLiteral("Send");

// The user voices that the slots `filled` replace: "user voice 5", "user
// voices 1 to 3", "all 128 user voices", "5 user voices (1 to 3, 7 and 9)".
QString UserVoices(const std::vector<int>& filled) {
    // `filled` holds slots counted from 0, ascending, without duplicates and not empty, since its
    // first and last are read below. Slots 0, 1 and 2 span 2 - 0 + 1 = 3, their own count, and so
    // read "user voices 1 to 3"; 0, 1, 2, 6 and 8 span 9 but count 5, and are listed instead.
    const auto count = static_cast<int>(filled.size());
    const QString positions = QString::fromStdString(sysex::PositionsText(filled));
    if (count == midi::kBankVoices)
        return QStringLiteral("all %1 user voices").arg(count);
    if (count == 1)
        return QStringLiteral("user voice %1").arg(positions);
    if (filled.back() - filled.front() + 1 == count)
        return QStringLiteral("user voices %1 to %2")
            .arg(filled.front() + 1)
            .arg(filled.back() + 1);
    return QStringLiteral("%1 user voices (%2)").arg(count).arg(positions);
}

// What becomes of the positions that hold no sound; nothing when there are
// none.
QString LeftOut(const std::vector<int>& filled, int count) {
    // The slots below `count` that `filled` lacks. In the single case one argument fills both
    // places marked %1, as a position and its user voice have the same number.
    const std::vector<int> empty = sysex::OtherSlots(filled, count);
    if (empty.empty())
        return {};
    const QString positions = QString::fromStdString(sysex::PositionsText(empty));
    if (empty.size() == 1)
        return QStringLiteral(" Position %1 holds no sound: it is not sent, and user voice %1 "
                              "stays as it is.")
            .arg(positions);
    return QStringLiteral(" Positions %1 hold no sound: they are not sent, and the user voices "
                          "of those numbers stay as they are.")
        .arg(positions);
}

QString ReplaceQuestion(const VoicesToSend& voices, const std::vector<int>& filled) {
    const QString lost = filled.size() == 1
                             ? QStringLiteral("The voice stored there now is lost unless it is "
                                              "saved elsewhere.")
                             : QStringLiteral("The voices stored there now are lost unless they "
                                              "are saved elsewhere.");
    // The four texts go into one `arg` call, so a percent sign in the name is not taken for a
    // place to fill. The name stands in two places.
    return QStringLiteral("Sending %1 replaces %2 in the synth's memory. %3%4\n\nSend %1 now?")
        .arg(voices.name, UserVoices(filled), lost, LeftOut(filled, voices.count));
}

QString NothingToSend(const VoicesToSend& voices) {
    return QStringLiteral("No position of %1 holds a sound; there is nothing to send.")
        .arg(voices.name);
}

// How long the send takes: each voice crosses the cable, then the pause.
QString SendingText(const VoicesToSend& voices, std::size_t count, int pauseMs) {
    const int perVoice =
        midi::WireMilliseconds(sysex::kUserVoiceMessageSize) + std::max(pauseMs, 0);
    // Adding 999 rounds up to whole seconds: 3 voices of 700 ms make 2100 ms, shown as 3 seconds.
    // A negative pause counts as none.
    const int seconds = (static_cast<int>(count) * perVoice + 999) / 1000;
    return QStringLiteral("Sending %1 to the synth (about %2 seconds)...")
        .arg(voices.name)
        .arg(seconds);
}

// Works on its own copy of the text; an empty one has no first character to change and is returned
// as it is.
QString AtSentenceStart(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// What a send that stopped part-way has done to the synth's memory: the
// first `sent` of `filled` are replaced.
QString VoicesReplaced(const std::vector<int>& filled, int sent) {
    // Relies on the voices going out in the order of `filled`, so that a count is enough to tell
    // which were replaced. With slots 0, 1, 2 and 6 and `sent` at 3, it says that user voices 1 to
    // 3 have been replaced. The check for 0 also keeps an empty list from UserVoices.
    if (sent == 0)
        return QStringLiteral("The synth's user voices are as they were.");
    const std::vector<int> replaced(filled.begin(), filled.begin() + sent);
    return QStringLiteral("%1 in the synth %2 been replaced; the others are as they were.")
        .arg(AtSentenceStart(UserVoices(replaced)),
             sent == 1 ? QStringLiteral("has") : QStringLiteral("have"));
}

QString ReceivingText(const QString& what, const QString& name, int voices) {
    // Each voice costs a request out and a dump back, so both sizes count. The total is rounded up
    // to whole seconds, as for sending.
    const int perVoice = midi::WireMilliseconds(sysex::kRequestSize) +
                         midi::WireMilliseconds(sysex::kUserVoiceMessageSize);
    const int seconds = (voices * perVoice + 999) / 1000;
    return QStringLiteral("Receiving %1 into %2 (about %3 %4)...")
        .arg(what, name)
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

} // namespace

MidiMenu::MidiMenu(PlatformServices& services, QObject* parent)
    : QObject(parent), services_(services),
      synth_(std::make_unique<midi::SynthLink>(services.MidiOutput())) {
    // Bank sends and auditioned sounds report through this one queue, so the handlers compare the
    // batch number with `batch_` to tell them apart.
    const midi::SendQueue& queue = synth_->Queue();
    connect(&queue, &midi::SendQueue::MessageSent, this,
            [this](quint64 batch, int sent, int) { VoiceSent(batch, sent); });
    connect(&queue, &midi::SendQueue::BatchEnded, this, &MidiMenu::BatchEnded);
    connect(&queue, &midi::SendQueue::SendFailed, this, &MidiMenu::SendFailed);
}

MidiMenu::~MidiMenu() = default;

// Read from the store at the first call and kept; after that EditSettings is what replaces them.
const midi::MidiSettings& MidiMenu::CurrentSettings() {
    if (!settings_)
        settings_ = services_.ReadMidiSettings();
    return *settings_;
}

midi::SynthLink& MidiMenu::Synth() {
    // A port that cannot be opened now is tried again, and reported, when
    // something is to be sent.
    if (!synthReady_)
        static_cast<void>(synth_->Apply(CurrentSettings()));
    // Set even if the port failed to open, so that later calls do not apply the settings again;
    // callers ask the link itself whether it can send.
    synthReady_ = true;
    return *synth_;
}

void MidiMenu::ShowMessageLater(const QPointer<QWidget>& over, const QString& text) {
    // A delay of 0 shows the box from the event loop, after the signal handler or selection that
    // led here has returned. With `this` as context the call is dropped if the menu is gone by
    // then, and `over` turns null if its widget is.
    QTimer::singleShot(0, this, [this, over, text] { services_.ShowMessage(over, text); });
}

void MidiMenu::EditSettings(QWidget* from) {
    // A copy is edited, so cancelling the dialog leaves the settings in use untouched.
    midi::MidiSettings chosen = CurrentSettings();
    PreviewSettings preview = services_.ReadPreviewSettings();
    const SettingsChoices choices{synth_->Ports(), midi::InputPorts(services_.MidiInput()),
                                  services_.AudioPorts(true), services_.AudioPorts(false)};
    if (!services_.EditMidiSettings(from, choices, chosen, preview))
        return;
    settings_ = chosen;
    // Kept for this run even when the store fails, so the user can go on.
    const bool midiStored = services_.WriteMidiSettings(chosen);
    // Both stores are written whatever the other does: the MIDI result is already held in a
    // variable, and the preview write stands first in the condition, where it cannot be skipped.
    if (!services_.WritePreviewSettings(preview) || !midiStored)
        services_.ShowMessage(from, QStringLiteral("The MIDI settings could not be stored; they "
                                                   "hold until the program ends."));
    // The chosen settings are applied right here, so Synth need not do it later.
    synthReady_ = true;
    if (const QString failure = synth_->Apply(chosen); !failure.isEmpty())
        services_.ShowMessage(from, midi::PortCannotBeOpened(chosen.port, failure));
}

// Lends the output port to a recording, or returns null with the reason in `why`. Until
// ReturnOutput is called, sending, receiving and auditioning are refused, because two senders
// would mix their messages on one port.
midi::MidiOutput* MidiMenu::OutputForRecording(QString& why) {
    if (lent_) {
        why = QStringLiteral("Previews are being recorded already.");
        return nullptr;
    }
    if (Sending() || Receiving()) {
        why = QStringLiteral("Previews cannot be recorded while a bank is on its way to or from "
                             "the synth.");
        return nullptr;
    }
    if (why = Synth().Unavailable(); !why.isEmpty())
        return nullptr;
    // Auditioning ends before the port is lent, so a selection made during the recording sends
    // nothing.
    if (auditioning_) {
        auditioning_ = false;
        emit AuditioningChanged(false);
    }
    lent_ = true;
    return &services_.MidiOutput();
}

void MidiMenu::ReturnOutput() {
    lent_ = false;
}

void MidiMenu::SetAuditioning(QWidget* from, bool on) {
    if (on && lent_) {
        // `auditioning_` is already off here, since lending the port turned it off. The signal
        // goes out all the same, so that a control just switched on can go back.
        emit AuditioningChanged(false);
        services_.ShowMessage(from, kBusyRecording);
        return;
    }
    if (on) {
        if (const QString why = Synth().Unavailable(); !why.isEmpty()) {
            auditioning_ = false;
            emit AuditioningChanged(false);
            services_.ShowMessage(from, why);
            return;
        }
    }
    // Asking for the state already held sends no signal.
    if (auditioning_ == on)
        return;
    auditioning_ = on;
    emit AuditioningChanged(on);
}

// Switches auditioning off for a reason found while playing, and gives it over the widget of the
// latest Audition.
void MidiMenu::StopAuditioning(const QString& why) {
    auditioning_ = false;
    emit AuditioningChanged(false);
    ShowMessageLater(auditionFrom_, why);
}

void MidiMenu::Audition(QWidget* from, const CAN1xEditDoc& bank, int slot) {
    if (!auditioning_)
        return;
    // Kept because a failed send is reported later, through SendFailed, which has no widget of its
    // own.
    auditionFrom_ = from;
    midi::SynthLink& link = Synth();
    if (const QString why = link.Unavailable(); !why.isEmpty()) {
        // Said once: every further selection would only say it again.
        StopAuditioning(why);
        return;
    }
    // Trouble with this one sound is said but leaves auditioning on, unlike an unavailable port
    // above.
    if (const QString why = link.Audition(bank, slot); !why.isEmpty())
        ShowMessageLater(from, why);
}

// Everything that can rule the send out is checked before the user is asked to confirm. The batch
// is then queued, and VoiceSent, SendFailed and BatchEnded follow it by its number.
void MidiMenu::SendVoices(QWidget* from, const VoicesToSend& voices) {
    if (Sending() || Receiving())
        return;
    if (lent_) {
        services_.ShowMessage(from, kBusyRecording);
        return;
    }
    midi::SynthLink& link = Synth();
    if (const QString why = link.CheckBank(voices.bank, voices.count); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    std::vector<int> filled = sysex::FilledSlots(voices.bank, voices.count);
    if (filled.empty()) {
        services_.ShowMessage(from, NothingToSend(voices));
        return;
    }
    if (!services_.Confirm(from, ReplaceQuestion(voices, filled), kSendAnswer))
        return;
    midi::SendQueue::BatchId batch = 0;
    if (const QString why = link.SendBank(voices.bank, batch, voices.count); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    // From here the queue's signals for this number are taken as the bank's. The count and the
    // failure text are reset, so that nothing of an earlier send gets into this one's report.
    batch_ = batch;
    batchFrom_ = from;
    batchName_ = voices.name;
    voicesSent_ = 0;
    failure_.clear();
    // The display counts the filled slots, not all positions of the bank. Its cancel action holds
    // the batch number by value, so it can stop this batch alone.
    progress_ = services_.OpenProgress(
        from, SendingText(voices, filled.size(), link.Settings().pauseMs),
        static_cast<int>(filled.size()), [this, batch] { synth_->Queue().Cancel(batch); });
    // Moved last, because the lines above still read the size of `filled`.
    batchSlots_ = std::move(filled);
}

void MidiMenu::VoiceSent(quint64 batch, int sent) {
    if (batch != batch_)
        return;
    // Kept besides the display, as BatchEnded needs the count to say which voices were replaced.
    voicesSent_ = sent;
    if (progress_)
        progress_->SetValue(sent);
}

void MidiMenu::SendFailed(quint64 batch, const QString& reason) {
    // For the bank the reason is only stored, and BatchEnded puts it in its message; it therefore
    // has to arrive before that signal. A failure of another batch is taken as an auditioned
    // sound's and ends auditioning.
    if (batch == batch_)
        failure_ = reason;
    else
        StopAuditioning(QStringLiteral("The sound could not be sent to the synth: %1").arg(reason));
}

void MidiMenu::BatchEnded(quint64 batch, bool complete) {
    if (batch != batch_)
        return;
    // Back to 0 before anything is reported, so the bank no longer counts as on its way.
    batch_ = 0;
    progress_.reset();
    if (complete)
        return;
    // No stored reason means that the send was stopped rather than failed. Either way the message
    // says which voices the synth has already taken.
    if (failure_.isEmpty())
        ShowMessageLater(batchFrom_, QStringLiteral("Sending stopped. ") +
                                         VoicesReplaced(batchSlots_, voicesSent_));
    else
        ShowMessageLater(batchFrom_, QStringLiteral("%1 could not be sent: %2. %3")
                                         .arg(AtSentenceStart(batchName_), failure_,
                                              VoicesReplaced(batchSlots_, voicesSent_)));
}

void MidiMenu::ReceiveBank(QWidget* from, const QString& name, BankReceived received) {
    if (Sending() || Receiving())
        return;
    Receive(from, name, sysex::BankReceiver(CurrentSettings().device),
            QStringLiteral("the synth's 128 user voices"), std::move(received));
}

void MidiMenu::ReceiveVoice(QWidget* from, int voice, const QString& name, BankReceived received) {
    if (Sending() || Receiving())
        return;
    // `voice` counts from 0 and the text from 1: voice 4 is shown as "user voice 5".
    Receive(from, name, sysex::BankReceiver::OneVoice(voice, CurrentSettings().device),
            QStringLiteral("the synth's user voice %1").arg(voice + 1), std::move(received));
}

// The common part of receiving a bank or one voice. It returns once the receive has started;
// `received` is called later, from ReceiveFinished, and only if the receive was complete.
void MidiMenu::Receive(QWidget* from, const QString& name, sysex::BankReceiver receiver,
                       const QString& receiving, BankReceived received) {
    if (lent_) {
        services_.ShowMessage(from, kBusyRecording);
        return;
    }
    midi::SynthLink& link = Synth();
    if (const QString why = link.Unavailable(); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    midi::MidiInput& input = services_.MidiInput();
    if (const QString why = midi::OpenInput(input, CurrentSettings()); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    // Read now, because `receiver` is moved into the reception below.
    const int voices = receiver.Expected();
    receivedWhat_ =
        voices == 1 ? QStringLiteral("the synth's voice") : QStringLiteral("the synth's bank");
    reception_ = new midi::BankReception(input, services_.MidiOutput(), std::move(receiver), this);
    receiveFrom_ = from;
    receiveName_ = name;
    received_ = std::move(received);
    connect(reception_, &midi::BankReception::VoiceReceived, this, [this](int voices) {
        if (progress_)
            progress_->SetValue(voices);
    });
    connect(reception_, &midi::BankReception::Finished, this, &MidiMenu::ReceiveFinished);
    progress_ =
        services_.OpenProgress(from, ReceivingText(receiving, name, voices), voices, [this] {
            // ReceiveFinished clears `reception_`, so a cancel that comes after it does nothing.
            if (reception_)
                reception_->Cancel();
        });
    // Started last: the signals are connected and the callback and the progress display are in
    // place before the first voice can arrive.
    reception_->Start();
}

void MidiMenu::ReceiveFinished(bool complete, const QString& failure) {
    // `reception_` and `received_` are emptied before the callback runs, so the callback may begin
    // another receive without its state being overwritten here.
    midi::BankReception* done = std::exchange(reception_, nullptr);
    // Nothing arrives for a receive that is not on its way.
    services_.MidiInput().Close();
    progress_.reset();
    const BankReceived received = std::exchange(received_, nullptr);
    if (complete) {
        received(done->Receiver());
    } else {
        const QString unchanged = AtSentenceStart(receiveName_) + QStringLiteral(" is as it was.");
        ShowMessageLater(receiveFrom_,
                         failure.isEmpty()
                             ? QStringLiteral("Receiving stopped. ") + unchanged
                             : QStringLiteral("%1 could not be received: %2. %3")
                                   .arg(AtSentenceStart(receivedWhat_), failure, unchanged));
    }
    // Deleted from the event loop, as this handler is running on a signal of that very object. Its
    // receiver has been handed to the callback by now.
    done->deleteLater();
}

// Returns the voices as SysEx, or nothing once a box has said why: either they cannot be sent, or
// no position holds a sound.
std::optional<sysex::Dump> MidiMenu::DumpOf(QWidget* from, const VoicesToSend& voices) {
    std::string reason;
    std::optional<sysex::Dump> dump =
        midi::UserVoicesDump(voices.bank, voices.count, CurrentSettings().device, reason);
    if (!dump)
        services_.ShowMessage(from, midi::CannotSendAsSysex(reason));
    else if (dump->messages.empty())
        services_.ShowMessage(from, NothingToSend(voices));
    else
        return dump;
    return std::nullopt;
}

// Returns true only when the file was written. For other outcomes a box has already given the
// reason, so callers need not report again.
bool MidiMenu::SaveBank(QWidget* from, const VoicesToSend& voices, const QString& path) {
    const sysex::SysexVoices sysex{CurrentSettings().device, 0, voices.count};
    std::string reason;
    switch (sysex::SaveBankFile(voices.bank, ToFileSystemPath(path), sysex, reason)) {
    case sysex::SaveOutcome::Saved:
        return true;
    case sysex::SaveOutcome::CannotSendAsSysex:
        services_.ShowMessage(from, QString::fromLocal8Bit(sysex::CannotSendAsSysex(reason)));
        return false;
    case sysex::SaveOutcome::FileError:
        // Leaves the switch for the file error box below.
        break;
    }
    ShowFileError(services_, from, FileAction::Write, path, reason);
    return false;
}

void MidiMenu::ExportVoices(QWidget* from, const VoicesToSend& voices,
                            const QString& initialFolder) {
    // A voice that cannot go is said before a name is asked for.
    if (!DumpOf(from, voices))
        return;
    // An empty name means that none was chosen, and the export ends without a message.
    const QString path = services_.GetSysexSaveFileName(from, initialFolder);
    if (path.isEmpty())
        return;
    // What is written follows the name everywhere, and this writes SysEx only.
    if (!sysex::HasSysexName(ToFileSystemPath(path))) {
        ShowFileError(services_, from, FileAction::Write, path,
                      "SysEx is written only to a name ending in .syx");
        return;
    }
    // Nothing follows the writing: a failure has been said in its box.
    static_cast<void>(SaveBank(from, voices, path));
}

} // namespace an1x::ui
