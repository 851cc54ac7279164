// The main window's "&MIDI" menu: auditioning the selected sound, sending
// and exporting the offspring bank, and the MIDI settings. Everything goes
// out through the link's queue on the event loop, so the window never waits
// for the cable.

#include "bank/AtomicFile.h"
#include "midi/MidiTiming.h"
#include "midi/SynthLink.h"
#include "sysex/VoiceDump.h"
#include "ui/ListRows.h"
#include "ui/Main.h"
#include "ui/NativeText.h"
#include "ui/PlatformServices.h"
#include "ui_Main.h"

#include <QDir>
#include <QTimer>
#include <algorithm>

namespace an1x::ui {
namespace {

constexpr int kBankVoices = static_cast<int>(bankfile::kSlotCount);

const QString kReplaceUserVoices =
    QStringLiteral("Sending the offspring bank replaces all 128 user voices in the synth's "
                   "memory. The voices stored there now are lost unless they are saved "
                   "elsewhere.\n\nSend the offspring bank now?");
const QString kSendAnswer = QStringLiteral("Send");

// How long a whole bank takes: each voice crosses the cable, then the pause.
QString SendingText(int pauseMs) {
    const int perVoice =
        midi::WireMilliseconds(sysex::kUserVoiceMessageSize) + std::max(pauseMs, 0);
    const int seconds = (kBankVoices * perVoice + 999) / 1000;
    return QStringLiteral("Sending the offspring bank to the synth (about %1 seconds)...")
        .arg(seconds);
}

// What a bank send that stopped part-way has done to the synth's memory.
QString VoicesReplaced(int sent) {
    if (sent == 0)
        return QStringLiteral("The synth's user voices are as they were.");
    if (sent == 1)
        return QStringLiteral("User voice 1 in the synth has been replaced; the others are as "
                              "they were.");
    return QStringLiteral("User voices 1 to %1 in the synth have been replaced; the others are "
                          "as they were.")
        .arg(sent);
}

} // namespace

void TfrmMain::ConnectMidiHandlers() {
    connect(components->Settings1, &QAction::triggered, this, &TfrmMain::Settings1Click);
    connect(components->Audition1, &QAction::triggered, this, &TfrmMain::Audition1Click);
    connect(components->SendBank1, &QAction::triggered, this, &TfrmMain::SendBank1Click);
    connect(components->ExportSysEx1, &QAction::triggered, this, &TfrmMain::ExportSysEx1Click);
    // Selection by mouse or keyboard, and the selection a load or a shuffle
    // makes, all count.
    connect(components->ListBox1, &QListWidget::itemSelectionChanged, this,
            &TfrmMain::ListBox1Click);
    connect(components->ListBox2, &QListWidget::itemSelectionChanged, this,
            &TfrmMain::ListBox2Click);
    connect(components->ListBox3, &QListWidget::itemSelectionChanged, this,
            &TfrmMain::ListBox3Click);

    const midi::SendQueue& queue = synth->Queue();
    connect(&queue, &midi::SendQueue::MessageSent, this,
            [this](quint64 batch, int sent, int) { BankMessageSent(batch, sent); });
    connect(&queue, &midi::SendQueue::BatchEnded, this, &TfrmMain::BatchEnded);
    connect(&queue, &midi::SendQueue::SendFailed, this, &TfrmMain::SendFailed);
}

const midi::MidiSettings& TfrmMain::CurrentMidiSettings() {
    if (!midiSettings)
        midiSettings = services.ReadMidiSettings();
    return *midiSettings;
}

midi::SynthLink& TfrmMain::Synth() {
    // A port that cannot be opened now is tried again, and reported, when
    // something is to be sent.
    if (!synthReady)
        synth->Apply(CurrentMidiSettings());
    synthReady = true;
    return *synth;
}

void TfrmMain::EnableOffspringItems() {
    const bool generated = flags.generated != 0;
    components->SendBank1->setEnabled(generated);
    components->ExportSysEx1->setEnabled(generated);
}

void TfrmMain::ShowMessageLater(const QString& text) {
    QTimer::singleShot(0, this, [this, text] { services.ShowMessage(this, text); });
}

void TfrmMain::Settings1Click() {
    midi::MidiSettings chosen = CurrentMidiSettings();
    if (!services.EditMidiSettings(this, synth->Ports(), chosen))
        return;
    midiSettings = chosen;
    // Kept for this run even when the store fails, so the user can go on.
    if (!services.WriteMidiSettings(chosen))
        services.ShowMessage(this, QStringLiteral("The MIDI settings could not be stored; they "
                                                  "hold until the program ends."));
    synthReady = true;
    if (const QString failure = synth->Apply(chosen); !failure.isEmpty())
        services.ShowMessage(this, midi::PortCannotBeOpened(chosen.port, failure));
}

void TfrmMain::Audition1Click(bool checked) {
    if (!checked)
        return;
    if (const QString why = Synth().Unavailable(); !why.isEmpty()) {
        components->Audition1->setChecked(false);
        services.ShowMessage(this, why);
    }
}

void TfrmMain::StopAuditioning(const QString& why) {
    components->Audition1->setChecked(false);
    ShowMessageLater(why);
}

void TfrmMain::ListBox1Click() {
    if (IsSetUp())
        AuditionSelected(*components->ListBox1, *bank1, &order1);
}

void TfrmMain::ListBox2Click() {
    if (IsSetUp())
        AuditionSelected(*components->ListBox2, *bank2, &order2);
}

void TfrmMain::ListBox3Click() {
    if (IsSetUp())
        AuditionSelected(*components->ListBox3, *offspring, nullptr);
}

void TfrmMain::AuditionSelected(const QListWidget& list, const CAN1xEditDoc& bank,
                                const PopulationOrder* order) {
    if (!components->Audition1->isChecked())
        return;
    const int position = SelectedPosition(list);
    if (position == kNoSelection)
        return;
    // The first two lists show their banks through the population orders;
    // the offspring list shows the slots in order.
    const int slot = order != nullptr ? (*order)[static_cast<std::size_t>(position)] : position;
    midi::SynthLink& link = Synth();
    if (const QString why = link.Unavailable(); !why.isEmpty()) {
        // Said once: every further selection would only say it again.
        StopAuditioning(why);
        return;
    }
    if (const QString why = link.Audition(bank, slot); !why.isEmpty())
        ShowMessageLater(why);
}

void TfrmMain::SendBank1Click() {
    if (!IsSetUp() || flags.generated == 0 || bankBatch != 0)
        return;
    midi::SynthLink& link = Synth();
    if (const QString why = link.CheckBank(*offspring); !why.isEmpty()) {
        services.ShowMessage(this, why);
        return;
    }
    if (!services.Confirm(this, kReplaceUserVoices, kSendAnswer))
        return;
    midi::SendQueue::BatchId batch = 0;
    if (const QString why = link.SendBank(*offspring, batch); !why.isEmpty()) {
        services.ShowMessage(this, why);
        return;
    }
    bankBatch = batch;
    bankVoicesSent = 0;
    bankFailure.clear();
    bankProgress = services.OpenProgress(this, SendingText(link.Settings().pauseMs), kBankVoices,
                                         [this, batch] { synth->Queue().Cancel(batch); });
}

void TfrmMain::BankMessageSent(quint64 batch, int sent) {
    if (batch != bankBatch)
        return;
    bankVoicesSent = sent;
    if (bankProgress)
        bankProgress->SetValue(sent);
}

void TfrmMain::SendFailed(quint64 batch, const QString& reason) {
    if (batch == bankBatch)
        bankFailure = reason;
    else
        StopAuditioning(QStringLiteral("The sound could not be sent to the synth: %1").arg(reason));
}

void TfrmMain::BatchEnded(quint64 batch, bool complete) {
    if (batch != bankBatch)
        return;
    bankBatch = 0;
    bankProgress.reset();
    if (complete)
        return;
    if (bankFailure.isEmpty())
        ShowMessageLater(QStringLiteral("Sending stopped. ") + VoicesReplaced(bankVoicesSent));
    else
        ShowMessageLater(QStringLiteral("The offspring bank could not be sent: %1. %2")
                             .arg(bankFailure, VoicesReplaced(bankVoicesSent)));
}

void TfrmMain::ExportSysEx1Click() {
    if (!IsSetUp() || flags.generated == 0)
        return;
    const sysex::Dump dump = sysex::BankDump(*offspring, CurrentMidiSettings().device);
    if (!dump.Ok()) {
        services.ShowMessage(this, midi::CannotSendAsSysex(dump.error));
        return;
    }
    const QString path = services.GetSysexSaveFileName(this, lastDir);
    if (path.isEmpty())
        return;
    const std::string failure =
        WriteFileAtomically(ToFileSystemPath(path), sysex::Concatenate(dump.messages));
    if (!failure.empty())
        services.ShowMessage(
            this, QStringLiteral("%1: Error Opening File (%2)")
                      .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure)));
}

} // namespace an1x::ui
