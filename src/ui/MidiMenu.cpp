/*
 * Runs the MIDI work the user asks for: changing the settings, auditioning single voices, sending
 * a bank's first voices to the synth, receiving its user bank and exporting voices as SysEx. Sends
 * report back through the queue's signals, tagged with a batch number; batch_ holds the bank
 * send's number, and a failure under another number is taken as the audition's. Sending and
 * receiving share progress_, so neither starts while the other is under way. Code that needs the
 * output port reaches it through Synth(), which applies the stored settings at first use.
 */
#include "ui/MidiMenu.h"

#include "bank/ErrorReport.h"
#include "midi/BankReception.h"
#include "midi/MidiTiming.h"
#include "midi/SynthLink.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/VoiceDump.h"
#include "ui/NativeText.h"
#include "ui/PlatformServices.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace an1x::ui {
namespace {

const QString kSendAnswer = QStringLiteral("Send");

// The user voices that the first `count` voices of a bank replace.
QString UserVoices(int count) {
    // The full bank is tested first so that it reads as "all"; a count of 5, when that is not the
    // full bank, gives "user voices 1 to 5".
    if (count == midi::kBankVoices)
        return QStringLiteral("all %1 user voices").arg(count);
    if (count == 1)
        return QStringLiteral("user voice 1");
    return QStringLiteral("user voices 1 to %1").arg(count);
}

QString ReplaceQuestion(const VoicesToSend& voices) {
    const QString lost = voices.count == 1
                             ? QStringLiteral("The voice stored there now is lost unless it is "
                                              "saved elsewhere.")
                             : QStringLiteral("The voices stored there now are lost unless they "
                                              "are saved elsewhere.");
    // One arg() call fills all three places in a single pass, so a "%2" inside a voice or bank
    // name is not itself replaced.
    return QStringLiteral("Sending %1 replaces %2 in the synth's memory. %3\n\nSend %1 now?")
        .arg(voices.name, UserVoices(voices.count), lost);
}

// How long the send takes: each voice crosses the cable, then the pause.
QString SendingText(const VoicesToSend& voices, int pauseMs) {
    // A negative pause counts as none, so it cannot shorten the estimate.
    const int perVoice =
        midi::WireMilliseconds(sysex::kUserVoiceMessageSize) + std::max(pauseMs, 0);
    // Rounds up to whole seconds: 2 voices at 600 ms each make 1200 ms, and (1200 + 999) / 1000
    // gives 2.
    const int seconds = (voices.count * perVoice + 999) / 1000;
    return QStringLiteral("Sending %1 to the synth (about %2 seconds)...")
        .arg(voices.name)
        .arg(seconds);
}

// What a send that stopped part-way has done to the synth's memory.
QString VoicesReplaced(int sent) {
    // Voices are replaced from 1 upwards, so the count alone tells which ones have changed.
    if (sent == 0)
        return QStringLiteral("The synth's user voices are as they were.");
    if (sent == 1)
        return QStringLiteral("User voice 1 in the synth has been replaced; the others are as "
                              "they were.");
    return QStringLiteral("User voices 1 to %1 in the synth have been replaced; the others are "
                          "as they were.")
        .arg(sent);
}

QString ReceivingText(const QString& name) {
    // A voice costs a request going out and its dump coming back; no pause is counted here, unlike
    // when sending.
    const int perVoice = midi::WireMilliseconds(sysex::kRequestSize) +
                         midi::WireMilliseconds(sysex::kUserVoiceMessageSize);
    const int seconds = (midi::kBankVoices * perVoice + 999) / 1000;
    return QStringLiteral("Receiving the synth's 128 user voices into %1 (about %2 seconds)...")
        .arg(name)
        .arg(seconds);
}

QString AtSentenceStart(QString text) {
    // An empty text has no first character to change.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

MidiMenu::MidiMenu(PlatformServices& services, QObject* parent)
    : QObject(parent), services_(services),
      synth_(std::make_unique<midi::SynthLink>(services.MidiOutput())) {
    const midi::SendQueue& queue = synth_->Queue();
    // Auditions and bank sends both report here, so each handler compares the batch number with
    // batch_ before acting on it.
    connect(&queue, &midi::SendQueue::MessageSent, this,
            [this](quint64 batch, int sent, int) { VoiceSent(batch, sent); });
    connect(&queue, &midi::SendQueue::BatchEnded, this, &MidiMenu::BatchEnded);
    connect(&queue, &midi::SendQueue::SendFailed, this, &MidiMenu::SendFailed);
}

MidiMenu::~MidiMenu() = default;

// Reads the store once, at the first call, and answers from settings_ after that; EditSettings
// replaces the kept copy.
const midi::MidiSettings& MidiMenu::CurrentSettings() {
    if (!settings_)
        settings_ = services_.ReadMidiSettings();
    return *settings_;
}

midi::SynthLink& MidiMenu::Synth() {
    // A port that cannot be opened now is tried again, and reported, when
    // something is to be sent.
    if (!synthReady_)
        synth_->Apply(CurrentSettings());
    // Set even when the port did not open, so the settings are applied here only once.
    synthReady_ = true;
    return *synth_;
}

// Waits until control is back in the event loop, so a modal box does not open in the middle of a
// signal handler or a selection change. The QPointer turns null if the widget is destroyed
// meanwhile, and the timer is dropped if this object goes first.
void MidiMenu::ShowMessageLater(const QPointer<QWidget>& over, const QString& text) {
    QTimer::singleShot(0, this, [this, over, text] { services_.ShowMessage(over, text); });
}

void MidiMenu::EditSettings(QWidget* from) {
    // The dialog works on a copy, so cancelling leaves the settings in use untouched.
    midi::MidiSettings chosen = CurrentSettings();
    if (!services_.EditMidiSettings(from, synth_->Ports(), midi::InputPorts(services_.MidiInput()),
                                    chosen))
        return;
    settings_ = chosen;
    // Kept for this run even when the store fails, so the user can go on.
    if (!services_.WriteMidiSettings(chosen))
        services_.ShowMessage(from, QStringLiteral("The MIDI settings could not be stored; they "
                                                   "hold until the program ends."));
    // The new settings are applied right here, so Synth() need not apply them again.
    synthReady_ = true;
    if (const QString failure = synth_->Apply(chosen); !failure.isEmpty())
        services_.ShowMessage(from, midi::PortCannotBeOpened(chosen.port, failure));
}

void MidiMenu::SetAuditioning(QWidget* from, bool on) {
    if (on) {
        // Turning on needs a usable synth. When there is none, the signal goes out even if
        // auditioning was already off, so that whatever already shows it as on is put back.
        if (const QString why = Synth().Unavailable(); !why.isEmpty()) {
            auditioning_ = false;
            emit AuditioningChanged(false);
            services_.ShowMessage(from, why);
            return;
        }
    }
    // No change, no signal.
    if (auditioning_ == on)
        return;
    auditioning_ = on;
    emit AuditioningChanged(on);
}

// Ends auditioning for Audition and SendFailed alike; the message appears over the widget that
// last asked for an audition.
void MidiMenu::StopAuditioning(const QString& why) {
    auditioning_ = false;
    emit AuditioningChanged(false);
    ShowMessageLater(auditionFrom_, why);
}

void MidiMenu::Audition(QWidget* from, const CAN1xEditDoc& bank, int slot) {
    if (!auditioning_)
        return;
    // Must be set before StopAuditioning can run, and kept for a failure that the queue reports
    // later.
    auditionFrom_ = from;
    midi::SynthLink& link = Synth();
    if (const QString why = link.Unavailable(); !why.isEmpty()) {
        // Said once: every further selection would only say it again.
        StopAuditioning(why);
        return;
    }
    // A voice that is refused is reported but leaves auditioning on, since the next one may go
    // through.
    if (const QString why = link.Audition(bank, slot); !why.isEmpty())
        ShowMessageLater(from, why);
}

void MidiMenu::SendVoices(QWidget* from, const VoicesToSend& voices) {
    if (Sending() || Receiving())
        return;
    midi::SynthLink& link = Synth();
    // Checked before the question, so the user is not asked to confirm a send that would be
    // refused.
    if (const QString why = link.CheckBank(voices.bank, voices.count); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    if (!services_.Confirm(from, ReplaceQuestion(voices), kSendAnswer))
        return;
    midi::SendQueue::BatchId batch = 0;
    if (const QString why = link.SendBank(voices.bank, batch, voices.count); !why.isEmpty()) {
        services_.ShowMessage(from, why);
        return;
    }
    // From here on the queue's signals for this batch are taken as the bank send's; the count and
    // failure of the previous send are cleared so they cannot show up in this one's closing
    // message.
    batch_ = batch;
    batchFrom_ = from;
    batchName_ = voices.name;
    voicesSent_ = 0;
    failure_.clear();
    // The cancel action holds its own copy of the batch number, so it can only cancel this send,
    // whatever batch_ holds by then.
    progress_ =
        services_.OpenProgress(from, SendingText(voices, link.Settings().pauseMs), voices.count,
                               [this, batch] { synth_->Queue().Cancel(batch); });
}

void MidiMenu::VoiceSent(quint64 batch, int sent) {
    if (batch != batch_)
        return;
    // Kept apart from the progress display because BatchEnded needs it to tell which voices were
    // replaced.
    voicesSent_ = sent;
    if (progress_)
        progress_->SetValue(sent);
}

void MidiMenu::SendFailed(quint64 batch, const QString& reason) {
    // Only noted here; BatchEnded builds the message from it, so the failure has to be reported
    // before the batch ends.
    if (batch == batch_)
        failure_ = reason;
    else
        StopAuditioning(QStringLiteral("The sound could not be sent to the synth: %1").arg(reason));
}

void MidiMenu::BatchEnded(quint64 batch, bool complete) {
    if (batch != batch_)
        return;
    // Cleared first, so that later signals with this number are no longer taken for a running bank
    // send.
    batch_ = 0;
    progress_.reset();
    if (complete)
        return;
    // With no failure noted, the send was stopped. Otherwise "bank A", "port closed" and 3 voices
    // sent give "Bank A could not be sent: port closed. User voices 1 to 3 in the synth have been
    // replaced; the others are as they were."
    if (failure_.isEmpty())
        ShowMessageLater(batchFrom_,
                         QStringLiteral("Sending stopped. ") + VoicesReplaced(voicesSent_));
    else
        ShowMessageLater(batchFrom_, QStringLiteral("%1 could not be sent: %2. %3")
                                         .arg(AtSentenceStart(batchName_), failure_,
                                              VoicesReplaced(voicesSent_)));
}

void MidiMenu::ReceiveBank(QWidget* from, const QString& name, BankReceived received) {
    if (Sending() || Receiving())
        return;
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
    // Parented to this object, which frees it if the menu goes away before the receive has
    // finished.
    reception_ = new midi::BankReception(input, services_.MidiOutput(), CurrentSettings().device,
                                         sysex::kDefaultAnswerTimeoutMs, this);
    receiveFrom_ = from;
    receiveName_ = name;
    received_ = std::move(received);
    connect(reception_, &midi::BankReception::VoiceReceived, this, [this](int voices) {
        if (progress_)
            progress_->SetValue(voices);
    });
    connect(reception_, &midi::BankReception::Finished, this, &MidiMenu::ReceiveFinished);
    progress_ = services_.OpenProgress(from, ReceivingText(name), midi::kBankVoices, [this] {
        if (reception_)
            reception_->Cancel();
    });
    // Started last, once the signals are connected and progress_ is set, so that no early report
    // is missed.
    reception_->Start();
}

void MidiMenu::ReceiveFinished(bool complete, const QString& failure) {
    // Cleared before the progress display goes, so a cancel coming from it finds no reception to
    // act on.
    midi::BankReception* done = std::exchange(reception_, nullptr);
    // Nothing arrives for a receive that is not on its way.
    services_.MidiInput().Close();
    progress_.reset();
    // Taken out of the member before it is called, so the callback runs with no state of this
    // receive left behind in the menu.
    const BankReceived received = std::exchange(received_, nullptr);
    if (complete) {
        received(done->Receiver());
    } else {
        const QString unchanged = AtSentenceStart(receiveName_) + QStringLiteral(" is as it was.");
        ShowMessageLater(receiveFrom_,
                         failure.isEmpty()
                             ? QStringLiteral("Receiving stopped. ") + unchanged
                             : QStringLiteral("The synth's bank could not be received: %1. %2")
                                   .arg(failure, unchanged));
    }
    // This runs inside a signal of the reception itself, so deletion waits for the event loop; the
    // callback above has also used its receiver by now.
    done->deleteLater();
}

// Gives the voices as a SysEx dump, or shows why they cannot be one and returns nothing.
std::optional<sysex::Dump> MidiMenu::DumpOf(QWidget* from, const VoicesToSend& voices) {
    sysex::Dump dump = midi::UserVoicesDump(voices.bank, voices.count, CurrentSettings().device);
    if (dump.Ok())
        return dump;
    services_.ShowMessage(from, midi::CannotSendAsSysex(dump.error));
    return std::nullopt;
}

bool MidiMenu::SaveBank(const VoicesToSend& voices, const QString& path) {
    const sysex::SysexVoices sysex{CurrentSettings().device, 0, voices.count};
    return sysex::SaveBankFile(voices.bank, ToFileSystemPath(path), sysex).Saved();
}

void MidiMenu::ExportVoices(QWidget* from, const VoicesToSend& voices,
                            const QString& initialFolder) {
    // A voice that cannot go is said before a name is asked for.
    if (!DumpOf(from, voices))
        return;
    const QString path = services_.GetSysexSaveFileName(from, initialFolder);
    if (path.isEmpty())
        return;
    // What is written follows the name everywhere, and this writes SysEx only.
    if (!sysex::HasSysexName(ToFileSystemPath(path))) {
        services_.ShowMessage(from, QString::fromLatin1(kErrorOpeningFile),
                              QStringLiteral("SysEx is written only to a name ending in .syx"));
        return;
    }
    SaveBank(voices, path);
}

} // namespace an1x::ui
