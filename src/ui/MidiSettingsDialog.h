#pragma once

#include "midi/MidiSettings.h"

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmMidiSettings;
}

namespace an1x::ui {

// "MIDI" -> "Settings...": the output port, the synth's device number and
// the pause between messages.
class TfrmMidiSettings : public QDialog {
    Q_OBJECT

public:
    // Offers `ports` and shows `settings`. A chosen port that is not among
    // `ports` (unplugged, or its server not running) stays offered, marked,
    // so that looking at the settings does not lose it.
    TfrmMidiSettings(const QStringList& ports, const midi::MidiSettings& settings,
                     QWidget* parent = nullptr);
    ~TfrmMidiSettings() override;

    midi::MidiSettings Settings() const;

private:
    void FillPorts(const QStringList& ports, const QString& chosen);

    std::unique_ptr<Ui::TfrmMidiSettings> components;
};

// The port entry that stands for none chosen.
inline constexpr char kNoPortEntry[] = "(none)";
inline constexpr char kMissingPortMark[] = " (not available now)";

} // namespace an1x::ui
