#pragma once

#include "midi/MidiSettings.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmMidiSettings;
}

namespace an1x::ui {

// "MIDI" -> "Settings...": the output and input ports, the synth's device
// number and the pause between messages.
class TfrmMidiSettings : public QDialog {
    Q_OBJECT

public:
    // Offers `outputs` and `inputs` and shows `settings`. A chosen port that
    // is not offered (unplugged, or its server not running) stays offered,
    // marked, so that looking at the settings does not lose it.
    TfrmMidiSettings(const QStringList& outputs, const QStringList& inputs,
                     const midi::MidiSettings& settings, QWidget* parent = nullptr);
    ~TfrmMidiSettings() override;

    midi::MidiSettings Settings() const;

private:
    static void FillPorts(QComboBox& box, const QStringList& ports, const QString& chosen);

    std::unique_ptr<Ui::TfrmMidiSettings> components_;
};

// The port entry that stands for none chosen.
inline constexpr char kNoPortEntry[] = "(none)";
inline constexpr char kMissingPortMark[] = " (not available now)";

} // namespace an1x::ui
