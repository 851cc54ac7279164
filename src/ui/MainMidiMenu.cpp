// The main window's "&MIDI" menu: its items and the lists' selections wired
// to the MIDI menu's operations, which do the work.

#include "midi/SynthLink.h"
#include "ui/ListRows.h"
#include "ui/Main.h"
#include "ui_Main.h"

namespace an1x::ui {
namespace {

const QString kOffspringBank = QStringLiteral("the offspring bank");

} // namespace

void TfrmMain::ConnectMidiHandlers() {
    connect(components->Settings1, &QAction::triggered, this, &TfrmMain::Settings1Click);
    connect(components->Audition1, &QAction::triggered, this, &TfrmMain::Audition1Click);
    connect(&midiMenu, &MidiMenu::AuditioningChanged, components->Audition1, &QAction::setChecked);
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
}

void TfrmMain::EnableOffspringItems() {
    const bool generated = flags.generated != 0;
    components->SendBank1->setEnabled(generated);
    components->ExportSysEx1->setEnabled(generated);
}

void TfrmMain::Settings1Click() {
    midiMenu.EditSettings(this);
}

void TfrmMain::Audition1Click(bool checked) {
    midiMenu.SetAuditioning(this, checked);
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
    const int position = SelectedPosition(list);
    if (position == kNoSelection || !midiMenu.Auditioning())
        return;
    // The first two lists show their banks through the population orders;
    // the offspring list shows the slots in order.
    const int slot = order != nullptr ? (*order)[static_cast<std::size_t>(position)] : position;
    midiMenu.Audition(this, bank, slot);
}

void TfrmMain::SendBank1Click() {
    if (IsSetUp() && flags.generated != 0)
        midiMenu.SendVoices(this, {*offspring, midi::kBankVoices, kOffspringBank});
}

void TfrmMain::ExportSysEx1Click() {
    if (IsSetUp() && flags.generated != 0)
        midiMenu.ExportVoices(this, {*offspring, midi::kBankVoices, kOffspringBank}, lastDir);
}

} // namespace an1x::ui
