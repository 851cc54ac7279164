// The main window's "&MIDI" menu: its items wired to the MIDI menu's
// operations, which do the work.

#include "midi/SynthLink.h"
#include "ui/main/Main.h"
#include "ui/main/UnsavedWork.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

namespace an1x::ui {
namespace {

const QString kFirstList = QStringLiteral("the first list");
const QString kSecondList = QStringLiteral("the second list");

} // namespace

void TfrmMain::ConnectMidiHandlers() {
    connect(components_->Settings1, &QAction::triggered, this, &TfrmMain::Settings1Click);
    connect(components_->Audition1, &QAction::triggered, this, &TfrmMain::Audition1Click);
    connect(&midiMenu_, &MidiMenu::AuditioningChanged, components_->Audition1,
            &QAction::setChecked);
    connect(components_->ReceiveBank1, &QAction::triggered, this, &TfrmMain::ReceiveBank1Click);
    connect(components_->ReceiveBank2, &QAction::triggered, this, &TfrmMain::ReceiveBank2Click);
    connect(components_->ReceiveVoice1, &QAction::triggered, this, &TfrmMain::ReceiveVoice1Click);
    connect(components_->SendBank1, &QAction::triggered, this, &TfrmMain::SendBank1Click);
    connect(components_->ExportSysEx1, &QAction::triggered, this, &TfrmMain::ExportSysEx1Click);
}

void TfrmMain::Settings1Click() {
    midiMenu_.EditSettings(this);
}

void TfrmMain::Audition1Click(bool checked) {
    midiMenu_.SetAuditioning(this, checked);
}

void TfrmMain::ReceiveBank1Click() {
    ReceiveBankInto(BankList::First, kFirstList);
}

void TfrmMain::ReceiveBank2Click() {
    ReceiveBankInto(BankList::Second, kSecondList);
}

// What arrives goes into the list as a bank file read there would, and can
// be undone as a load can.
void TfrmMain::ReceiveBankInto(BankList list, const QString& name) {
    if (!IsSetUp())
        return;
    midiMenu_.ReceiveBank(this, name, [this, list](const sysex::BankReceiver& receiver) {
        // A bank that does not load has said why in its box; nothing follows.
        static_cast<void>(loader_.PerformLoad([&](BreedingSession& s, std::string& reason) {
            return s.LoadBank(
                list,
                [&](CAN1xEditDoc& bank, std::string& why) { return receiver.LoadInto(bank, why); },
                reason);
        }));
    });
}

void TfrmMain::ReceiveVoice1Click() {
    if (!IsSetUp())
        return;
    const BankList list = lastFocusedList_ == BankList::Second ? BankList::Second : BankList::First;
    const std::optional<int> voice = services_.AskVoiceNumber(this);
    if (!voice)
        return;
    const int selected = session_->Selected(list);
    const QString name = QStringLiteral("position %1 of %2")
                             .arg(selected == kNoSelection ? 1 : selected + 1)
                             .arg(list == BankList::First ? kFirstList : kSecondList);
    midiMenu_.ReceiveVoice(this, *voice - 1, name,
                           [this, list](const sysex::BankReceiver& receiver) {
                               const sysex::Voice& received = receiver.Voices().front();
                               static_cast<void>(Perform([&](BreedingSession& s) {
                                   return s.PutSound(list, {received.sound, received.supplement});
                               }));
                           });
}

void TfrmMain::SendBank1Click() {
    if (IsSetUp() && session_->Generated())
        midiMenu_.SendVoices(this, OffspringVoices(*session_));
}

void TfrmMain::ExportSysEx1Click() {
    if (IsSetUp() && session_->Generated())
        midiMenu_.ExportVoices(this, OffspringVoices(*session_), lastDir.Folder());
}

} // namespace an1x::ui
