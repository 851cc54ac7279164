#include "ui/midi/MidiSettingsDialog.h"

#include "midi/MidiTiming.h"
#include "sysex/SysexFormat.h"
#include "ui_MidiSettingsDialog.h"

namespace an1x::ui {

TfrmMidiSettings::TfrmMidiSettings(const QStringList& outputs, const QStringList& inputs,
                                   const midi::MidiSettings& settings, QWidget* parent)
    : QDialog(parent), components_(std::make_unique<Ui::TfrmMidiSettings>()) {
    components_->setupUi(this);
    components_->seDevice->setRange(sysex::kFirstDevice, sysex::kLastDevice);
    components_->seDevice->setValue(settings.device);
    components_->sePause->setRange(midi::kMinPauseMs, midi::kMaxPauseMs);
    components_->sePause->setValue(settings.pauseMs);
    FillPorts(*components_->cbPort, outputs, settings.port);
    components_->lblNoPorts->setVisible(outputs.isEmpty());
    FillPorts(*components_->cbInPort, inputs, settings.inPort);
    components_->lblNoInPorts->setVisible(inputs.isEmpty());
    setFixedSize(sizeHint());
}

TfrmMidiSettings::~TfrmMidiSettings() = default;

void TfrmMidiSettings::FillPorts(QComboBox& box, const QStringList& ports, const QString& chosen) {
    // Each entry carries the port's name as its data; the text may add a mark.
    box.addItem(QLatin1String(kNoPortEntry), QString());
    for (const QString& port : ports)
        box.addItem(port, port);
    if (!chosen.isEmpty() && !ports.contains(chosen))
        box.addItem(chosen + QLatin1String(kMissingPortMark), chosen);
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

midi::MidiSettings TfrmMidiSettings::Settings() const {
    return {components_->cbPort->currentData().toString(), components_->seDevice->value(),
            components_->sePause->value(), components_->cbInPort->currentData().toString()};
}

} // namespace an1x::ui
