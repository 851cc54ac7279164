#pragma once

#include "midi/MidiSettings.h"
#include "ui/shared/PlatformServices.h"
#include "ui/shared/PreviewSettings.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <memory>

class QDoubleSpinBox;
class QSpinBox;

namespace Ui {
class TfrmMidiSettings;
}

namespace an1x::ui {

// "MIDI" -> "Settings...": the output and input ports, the synth's device
// number and the pause between messages; the channel the synth plays notes
// on, and for previews the audio input the synth is wired to (its first
// channel and how many), the output previews play on, and the note each
// sound is recorded with (note, velocity, hold and tail).
class TfrmMidiSettings : public QDialog {
    Q_OBJECT

public:
    // Offers `outputs` and `inputs` and shows `settings`. A chosen port that
    // is not offered (unplugged, or its server not running) stays offered,
    // marked, so that looking at the settings does not lose it.
    TfrmMidiSettings(const QStringList& outputs, const QStringList& inputs,
                     const midi::MidiSettings& settings, QWidget* parent = nullptr);
    // The same, with the audio ports and the preview settings.
    TfrmMidiSettings(const midi::MidiSettings& settings, const PreviewSettings& preview,
                     const SettingsChoices& choices, QWidget* parent = nullptr);
    ~TfrmMidiSettings() override;

    midi::MidiSettings Settings() const;
    PreviewSettings Previews() const;

private:
    static void FillPorts(QComboBox& box, const QStringList& ports, const QString& chosen);
    void AddPreviewFields(const SettingsChoices& choices, const PreviewSettings& preview);

    std::unique_ptr<Ui::TfrmMidiSettings> components_;
    // The preview fields, made by AddPreviewFields.
    QSpinBox* noteChannel_ = nullptr;
    QComboBox* audioInput_ = nullptr;
    QSpinBox* firstChannel_ = nullptr;
    QSpinBox* channels_ = nullptr;
    QComboBox* audioOutput_ = nullptr;
    QComboBox* note_ = nullptr;
    QSpinBox* velocity_ = nullptr;
    QDoubleSpinBox* hold_ = nullptr;
    QDoubleSpinBox* tail_ = nullptr;
    QSpinBox* cacheLimit_ = nullptr;
};

// The names of notes as the synth shows them: 60 is "C3".
QString NoteName(int note);

// The port entry that stands for none chosen.
inline constexpr char kNoPortEntry[] = "(none)";
inline constexpr char kMissingPortMark[] = " (not available now)";

} // namespace an1x::ui
