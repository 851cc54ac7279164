/*
 * Carries out the PlatformServices calls with Qt dialogs, the native settings store and the audio
 * and MIDI ports. Settings calls open the store anew for each read or write, so no QSettings
 * object is held between them. The questions block until the user has answered, while OpenProgress
 * returns at once and leaves the window's event loop running. The speaker and the MIDI ports last
 * as long as this object and are handed out by reference, so those references must not outlive it.
 */
#pragma once

#include "midi/LazyMidiPorts.h"
#include "ui/app/AudioServices.h"
#include "ui/shared/PlatformServices.h"

namespace an1x::ui {

// The real dialogs, message boxes, settings store and MIDI system.
class QtPlatformServices : public PlatformServices {
public:
    // Empty when cancelled. The name may belong to no file, since a typed one is passed on
    // unchecked.
    QString GetOpenFileName(QWidget* parent, const QString& initialFolder) override;
    // Empty when cancelled, and on Windows also when the user declines to replace the file whose
    // name was typed.
    QString GetSaveFileName(QWidget* parent, const QString& initialFolder) override;
    void ShowMessage(QWidget* parent, const QString& text, const QString& detail = QString(),
                     MessageKind kind = MessageKind::Error) override;
    // Throws SettingsError when the stored value is not a string, and WriteLastDir throws when the
    // flush fails; the other settings writes here return a bool instead.
    QString ReadLastDir() override;
    void WriteLastDir(const QString& folder) override;
    QString KeepersFile() override;

    midi::MidiOutput& MidiOutput() override { return midiOutput_; }
    midi::MidiInput& MidiInput() override { return midiInput_; }
    midi::MidiSettings ReadMidiSettings() override;
    [[nodiscard]] bool WriteMidiSettings(const midi::MidiSettings& settings) override;
    // Changes `settings` and `preview` only when the dialog is accepted, and does not store them:
    // that takes WriteMidiSettings and WritePreviewSettings.
    bool EditMidiSettings(QWidget* parent, const SettingsChoices& choices,
                          midi::MidiSettings& settings, PreviewSettings& preview) override;
    QString GetSysexSaveFileName(QWidget* parent, const QString& initialFolder) override;
    // True only for a click on the `goAhead` button; Cancel is the default, so Enter pressed by
    // habit declines.
    bool Confirm(QWidget* parent, const QString& text, const QString& goAhead) override;
    SaveAnswer AskToSave(QWidget* parent, const QString& text, const QString& save,
                         const QString& discard) override;
    // Counts from 1 to 128, as the user sees it, not from 0; nothing when cancelled.
    std::optional<int> AskVoiceNumber(QWidget* parent) override;
    std::optional<int> AskAmount(QWidget* parent, int current) override;
    // Rate and depth are both percentages from 0 to 100.
    std::optional<MutationStrength> AskMutationStrength(QWidget* parent,
                                                        const MutationStrength& current) override;
    bool ReadWholeParameters() override;
    [[nodiscard]] bool WriteWholeParameters(bool whole) override;
    QMap<QString, QString> ReadLockSets() override;
    [[nodiscard]] bool WriteLockSets(const QMap<QString, QString>& sets) override;
    // A new name can be typed only when `saving`; otherwise one of `names` is picked. The answer
    // is trimmed, so " Bass " gives "Bass", and a blank one counts as cancelled.
    std::optional<QString> AskLockSetName(QWidget* parent, const QStringList& names,
                                          bool saving) override;
    // The dialog stays up, even at `total`, until the caller drops the view, which may happen from
    // within `cancelled`.
    std::unique_ptr<ProgressView> OpenProgress(QWidget* parent, const QString& text, int total,
                                               std::function<void()> cancelled) override;

    PreviewSettings ReadPreviewSettings() override;
    [[nodiscard]] bool WritePreviewSettings(const PreviewSettings& settings) override;
    QStringList AudioPorts(bool inputs) override { return AudioPortNames(inputs); }
    QString PreviewCacheFolder() override;
    std::unique_ptr<audio::SoundPlayer> OpenSoundPlayer(midi::MidiOutput& output,
                                                        const midi::MidiSettings& midi,
                                                        const PreviewSettings& settings,
                                                        std::string& reason) override {
        return OpenSynthPlayer(output, midi, settings, reason);
    }
    PreviewSpeaker& Speaker() override { return speaker_; }

    QString GetAudioFileName(QWidget* parent, const QString& initialFolder) override;
    std::optional<MatchAnswer> AskMatch(QWidget* parent, const MatchQuestion& question) override;

private:
    ModulePreviewSpeaker speaker_;
    // Loads the MIDI ports, and with them the MIDI systems, when the MIDI
    // menu is first used.
    midi::LazyMidiOutput midiOutput_;
    midi::LazyMidiInput midiInput_;
};

} // namespace an1x::ui
