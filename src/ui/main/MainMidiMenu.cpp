// The main window's "&MIDI" menu: its items wired to the MIDI menu's
// operations, which do the work.

#include "ui/main/Main.h"
#include "ui/main/UnsavedWork.h"
#include "ui_Main.h"

namespace an1x::ui {

void TfrmMain::ConnectMidiHandlers() {
    connect(components_->Settings1, &QAction::triggered, this, &TfrmMain::Settings1Click);
    connect(components_->Audition1, &QAction::triggered, this, &TfrmMain::Audition1Click);
    // The check mark follows the menu's own state, not just the click. Setting it here does not
    // call Audition1Click again, because setChecked emits toggled and not triggered.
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
    loader_.ReceiveBank(BankList::First);
}

void TfrmMain::ReceiveBank2Click() {
    loader_.ReceiveBank(BankList::Second);
}

// Into the parent list last in focus, the first list by default.
void TfrmMain::ReceiveVoice1Click() {
    // The offspring list cannot receive a voice, so when it had the focus last, or no list is
    // recorded, the voice goes to the first list.
    loader_.ReceiveVoice(lastFocusedList_ == BankList::Second ? BankList::Second : BankList::First);
}

// IsSetUp comes first because session_ is used right after it. The item is also disabled by
// EnableItems while nothing is generated; this test holds whatever state the item is in.
void TfrmMain::SendBank1Click() {
    if (IsSetUp() && session_->Generated())
        midiMenu_.SendVoices(this, OffspringVoices(*session_));
}

// Guarded like the send. The dialog's folder is read at the click, so it is the one remembered by
// then.
void TfrmMain::ExportSysEx1Click() {
    if (IsSetUp() && session_->Generated())
        midiMenu_.ExportVoices(this, OffspringVoices(*session_), lastDir.Folder());
}

} // namespace an1x::ui
