/*
 * Builds the settings dialog from its designer form and turns the fields back into settings. The
 * short constructor fills the MIDI fields; the long one runs it first and then adds a group of
 * preview fields in code. Values go in at construction and come out through Settings and Previews,
 * which read the widgets as they stand, so nothing is stored or applied here. Port lists carry the
 * real port name as item data, apart from the text shown, and that data is what is read back.
 */
#include "ui/midi/MidiSettingsDialog.h"

#include "midi/MidiTiming.h"
#include "sysex/SysexFormat.h"
#include "ui_MidiSettingsDialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>

namespace an1x::ui {

// The form has to be set up before a field is touched, since setupUi creates the widgets. Ranges
// are set before values because a spin box clamps a value to the range it has at that moment. The
// "no ports" labels depend on the offered lists alone, so they also show when a missing port is
// still listed as the chosen one.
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
    // Fixes the size to what the form needs now; labels hidden above take no room in it.
    setFixedSize(sizeHint());
}

// The other constructor has already fixed the size for the MIDI fields alone, so the size is taken
// again once the preview group is in. Without that the group would be squeezed into the smaller
// dialog.
TfrmMidiSettings::TfrmMidiSettings(const midi::MidiSettings& settings,
                                   const PreviewSettings& preview, const SettingsChoices& choices,
                                   QWidget* parent)
    : TfrmMidiSettings(choices.midiOutputs, choices.midiInputs, settings, parent) {
    AddPreviewFields(choices, preview);
    setFixedSize(sizeHint());
}

// Defined here, where the form's class is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmMidiSettings::~TfrmMidiSettings() = default;

// An octave is twelve notes and note 0 is in octave -2. For 61, 61 % 12 = 1 picks "C#" and 61 / 12
// - 2 = 3, giving "C#3"; 127 gives "G8". `note` must not be negative, as the remainder indexes the
// table.
QString NoteName(int note) {
    static const char* const kNames[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
    return QString::fromLatin1(kNames[note % 12]) + QString::number(note / 12 - 2);
}

// The widgets belong to the group box through Qt's parent links, so the member pointers only refer
// to them and need no delete. Setting these pointers is also what tells Previews that the fields
// exist.
void TfrmMidiSettings::AddPreviewFields(const SettingsChoices& choices,
                                        const PreviewSettings& preview) {
    auto* box = new QGroupBox(QStringLiteral("Previews"), this);
    auto* fields = new QFormLayout(box);
    // Range first, then value: a new spin box stops at 99, so a larger value set too early would
    // be cut to 99.
    const auto spin = [box](int lowest, int highest, int value) {
        auto* field = new QSpinBox(box);
        field->setRange(lowest, highest);
        field->setValue(value);
        return field;
    };
    const auto seconds = [box](double value) {
        auto* field = new QDoubleSpinBox(box);
        field->setRange(kShortestSeconds, kLongestSeconds);
        // One decimal also rounds the value set below: 1.26 is shown, and read back, as 1.3.
        field->setDecimals(1);
        field->setSingleStep(0.1);
        field->setSuffix(QStringLiteral(" s"));
        field->setValue(value);
        return field;
    };
    const audio::AudioSettings& a = preview.audio;
    noteChannel_ = spin(audio::kFirstNoteChannel, audio::kLastNoteChannel, a.noteChannel);
    noteChannel_->setObjectName(QStringLiteral("seNoteChannel"));
    fields->addRow(QStringLiteral("Note channe&l:"), noteChannel_);
    audioInput_ = new QComboBox(box);
    audioInput_->setObjectName(QStringLiteral("cbAudioInput"));
    FillPorts(*audioInput_, choices.audioInputs, QString::fromStdString(a.input));
    fields->addRow(QStringLiteral("&Audio input:"), audioInput_);
    firstChannel_ = spin(1, 64, a.firstInputChannel);
    firstChannel_->setObjectName(QStringLiteral("seFirstChannel"));
    fields->addRow(QStringLiteral("&First input channel:"), firstChannel_);
    channels_ = spin(1, audio::kMostInputChannels, a.inputChannels);
    channels_->setObjectName(QStringLiteral("seChannels"));
    fields->addRow(QStringLiteral("Input channel &count:"), channels_);
    audioOutput_ = new QComboBox(box);
    audioOutput_->setObjectName(QStringLiteral("cbAudioOutput"));
    FillPorts(*audioOutput_, choices.audioOutputs, QString::fromStdString(a.output));
    fields->addRow(QStringLiteral("Audio o&utput:"), audioOutput_);
    const preview::RecordingSettings& r = preview.recording;
    note_ = new QComboBox(box);
    note_->setObjectName(QStringLiteral("cbNote"));
    for (int note = kLowestNote; note <= kHighestNote; ++note)
        note_->addItem(NoteName(note), note);
    // The list has one entry per note without gaps, so the index is the distance from the lowest
    // note: kLowestNote + 5 is entry 5.
    note_->setCurrentIndex(r.note - kLowestNote);
    fields->addRow(QStringLiteral("Recorded &note:"), note_);
    velocity_ = spin(kLowestVelocity, kHighestVelocity, r.velocity);
    velocity_->setObjectName(QStringLiteral("seVelocity"));
    fields->addRow(QStringLiteral("&Velocity:"), velocity_);
    hold_ = seconds(r.holdSeconds);
    hold_->setObjectName(QStringLiteral("seHold"));
    fields->addRow(QStringLiteral("&Hold:"), hold_);
    tail_ = seconds(r.tailSeconds);
    tail_->setObjectName(QStringLiteral("seTail"));
    fields->addRow(QStringLiteral("&Tail after release:"), tail_);
    cacheLimit_ = spin(kSmallestCacheMb, kLargestCacheMb, preview.cacheLimitMb);
    cacheLimit_->setObjectName(QStringLiteral("seCacheLimit"));
    cacheLimit_->setSuffix(QStringLiteral(" MB"));
    cacheLimit_->setSingleStep(100);
    fields->addRow(QStringLiteral("Previews &kept, at most:"), cacheLimit_);
    // Above the note that explains the MIDI fields.
    components_->Layout->insertWidget(1, box);
}

void TfrmMidiSettings::FillPorts(QComboBox& box, const QStringList& ports, const QString& chosen) {
    // Each entry carries the port's name as its data; the text may add a mark.
    box.addItem(QLatin1String(kNoPortEntry), QString());
    for (const QString& port : ports)
        box.addItem(port, port);
    // With ports "A" and "B" and "C" chosen, the list becomes "(none)", "A", "B", "C (not
    // available now)". The data of the last is plain "C", so reading the settings back gives the
    // same name, without the mark.
    if (!chosen.isEmpty() && !ports.contains(chosen))
        box.addItem(chosen + QLatin1String(kMissingPortMark), chosen);
    // findData gives -1 when nothing matches, which falls back to entry 0, "(none)".
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

midi::MidiSettings TfrmMidiSettings::Settings() const {
    // The values fill the struct by position: output port, device, pause, input port. "(none)"
    // comes back as an empty name.
    return {components_->cbPort->currentData().toString(), components_->seDevice->value(),
            components_->sePause->value(), components_->cbInPort->currentData().toString()};
}

// After the short constructor there are no preview fields, and the result is a default
// PreviewSettings rather than the user's. One pointer is enough to test, since AddPreviewFields
// sets them together.
PreviewSettings TfrmMidiSettings::Previews() const {
    PreviewSettings preview;
    if (noteChannel_ == nullptr)
        return preview;
    preview.audio.noteChannel = noteChannel_->value();
    preview.audio.input = audioInput_->currentData().toString().toStdString();
    preview.audio.firstInputChannel = firstChannel_->value();
    preview.audio.inputChannels = channels_->value();
    preview.audio.output = audioOutput_->currentData().toString().toStdString();
    preview.recording.note = note_->currentData().toInt();
    preview.recording.velocity = velocity_->value();
    preview.recording.holdSeconds = hold_->value();
    preview.recording.tailSeconds = tail_->value();
    preview.cacheLimitMb = cacheLimit_->value();
    return preview;
}

} // namespace an1x::ui
