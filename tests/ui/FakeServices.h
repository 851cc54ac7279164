#pragma once

#include "FakeMidiInput.h"
#include "FakeMidiOutput.h"
#include "audio/SoundPlayer.h"
#include "ui/shared/PlatformServices.h"
#include "ui/shared/PreviewSpeaker.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

namespace an1x::ui::test {

// Plays nothing, and keeps what it was asked to play.
class FakeSpeaker : public PreviewSpeaker {
public:
    struct Played {
        std::string output;
        preview::Preview preview;
        double gain = 1.0;
    };
    std::vector<Played> played;
    int stops = 0;
    // Why playing fails; empty: it plays.
    std::string failure;
    bool playing = false;

    bool Play(const std::string& output, const preview::Preview& preview, double gain,
              std::string& reason) override;
    void Stop() override;
    bool Playing() const override { return playing; }
};

// Answers the main window's dialogs at once and records what it asked for.
class FakeServices : public PlatformServices {
public:
    // Paths the next dialogs return, first in first out; an empty entry, or
    // none left, is a cancelled dialog.
    QStringList openAnswers;
    QStringList saveAnswers;
    // The folder each dialog was opened in, in order.
    QStringList openFolders;
    QStringList saveFolders;
    // Every message box shown, and the detailed text of each (empty for none).
    QStringList messages;
    QStringList details;
    QList<MessageKind> kinds;

    // The store: the folder kept there, and the errors reading or writing it
    // throw when set.
    QString storedLastDir;
    std::optional<QString> readError;
    std::optional<QString> writeError;
    int reads = 0;
    int writes = 0;

    // Where the keepers are stored; none unless a test asks for it.
    QString keepersFile;

    // The MIDI system: fakes with one port each unless the test points it
    // at others.
    an1x::test::FakeMidiOutput fakeMidi;
    midi::MidiOutput* midiOutput = &fakeMidi;
    an1x::test::FakeMidiInput fakeMidiIn;
    midi::MidiInput* midiInput = &fakeMidiIn;

    // The MIDI settings in the store, and whether writing them fails.
    midi::MidiSettings storedMidi;
    bool midiWriteFails = false;
    int midiReads = 0;

    // The next answers of the settings dialog (none left: cancelled), and the
    // ports and settings each one showed.
    QList<midi::MidiSettings> settingsAnswers;
    QList<QStringList> offeredPorts;
    QList<QStringList> offeredInPorts;
    QList<midi::MidiSettings> shownSettings;
    // The preview settings the dialog answers with (none left: kept as
    // shown), and those it showed, and the audio ports it offered.
    QList<PreviewSettings> previewAnswers;
    QList<PreviewSettings> shownPreviews;
    QList<QStringList> offeredAudioInputs;
    QList<QStringList> offeredAudioOutputs;

    // The previews: the settings in the store, the audio ports, the cache
    // folder (none unless a test gives one), what OpenSoundPlayer returns
    // (none: it fails with `playerFailure`), and the speaker.
    PreviewSettings storedPreview;
    bool previewWriteFails = false;
    QStringList audioInputs{QStringLiteral("Fake audio in")};
    QStringList audioOutputs{QStringLiteral("Fake audio out")};
    QString previewFolder;
    std::function<std::unique_ptr<audio::SoundPlayer>()> makePlayer;
    std::string playerFailure = "no audio input is available.";
    FakeSpeaker speaker;

    // The recordings the audio file dialog returns (as openAnswers), and
    // the folder each was opened in; the answers of the match dialog (none
    // left: cancelled), and what each was asked.
    QStringList audioAnswers;
    QStringList audioFolders;
    QList<std::optional<MatchAnswer>> matchAnswers;
    QList<MatchQuestion> matchQuestions;

    QStringList sysexSaveAnswers;
    QStringList sysexSaveFolders;

    // The next answers to questions (none left: the safe answer), and each
    // question asked.
    QList<bool> confirmAnswers;
    QStringList questions;
    // The same for the questions about something unsaved (none left: Cancel).
    QList<SaveAnswer> saveQuestionAnswers;

    // The next answers of the amount dialog (none left: cancelled), and the
    // amount each one started at.
    // The answers to "which user voice", first first; none answers Cancel.
    QList<std::optional<int>> voiceAnswers;
    QList<std::optional<int>> amountAnswers;
    QList<int> amountAsked;
    // The same for the mutation strength dialog.
    QList<std::optional<MutationStrength>> strengthAnswers;
    QList<MutationStrength> strengthAsked;
    // The stored "WholeParameters" value, and whether writing it fails.
    bool storedWhole = false;
    QMap<QString, QString> storedLockSets;
    // The answers to the lock set's name, first first; none answers Cancel.
    QList<std::optional<QString>> lockSetAnswers;
    // The names each of those dialogs offered.
    QList<QStringList> lockSetsOffered;
    bool wholeWriteFails = false;

    // Every progress dialog opened, open or not.
    struct Progress {
        QString text;
        // Each text it was given after it opened.
        QStringList texts;
        int total = 0;
        QList<int> values;
        bool open = true;
        std::function<void()> cancel;
    };
    std::vector<std::shared_ptr<Progress>> progresses;

    QString GetOpenFileName(QWidget* parent, const QString& initialFolder) override;
    QString GetSaveFileName(QWidget* parent, const QString& initialFolder) override;
    void ShowMessage(QWidget* parent, const QString& text, const QString& detail = QString(),
                     MessageKind kind = MessageKind::Error) override;
    QString ReadLastDir() override;
    void WriteLastDir(const QString& folder) override;
    QString KeepersFile() override { return keepersFile; }

    midi::MidiOutput& MidiOutput() override { return *midiOutput; }
    midi::MidiInput& MidiInput() override { return *midiInput; }
    midi::MidiSettings ReadMidiSettings() override;
    [[nodiscard]] bool WriteMidiSettings(const midi::MidiSettings& settings) override;
    bool EditMidiSettings(QWidget* parent, const SettingsChoices& choices,
                          midi::MidiSettings& settings, PreviewSettings& preview) override;
    QString GetSysexSaveFileName(QWidget* parent, const QString& initialFolder) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& goAhead) override;
    SaveAnswer AskToSave(QWidget* parent, const QString& text, const QString& save,
                         const QString& discard) override;
    std::optional<int> AskVoiceNumber(QWidget* parent) override;
    std::optional<int> AskAmount(QWidget* parent, int current) override;
    std::optional<MutationStrength> AskMutationStrength(QWidget* parent,
                                                        const MutationStrength& current) override;
    bool ReadWholeParameters() override;
    [[nodiscard]] bool WriteWholeParameters(bool whole) override;
    QMap<QString, QString> ReadLockSets() override;
    [[nodiscard]] bool WriteLockSets(const QMap<QString, QString>& sets) override;
    std::optional<QString> AskLockSetName(QWidget* parent, const QStringList& names,
                                          bool saving) override;
    std::unique_ptr<ProgressView> OpenProgress(QWidget* parent, const QString& text, int total,
                                               std::function<void()> cancelled) override;

    PreviewSettings ReadPreviewSettings() override { return storedPreview; }
    [[nodiscard]] bool WritePreviewSettings(const PreviewSettings& settings) override;
    QStringList AudioPorts(bool inputs) override { return inputs ? audioInputs : audioOutputs; }
    QString PreviewCacheFolder() override { return previewFolder; }
    std::unique_ptr<audio::SoundPlayer> OpenSoundPlayer(midi::MidiOutput& output,
                                                        const midi::MidiSettings& midi,
                                                        const PreviewSettings& settings,
                                                        std::string& reason) override;
    PreviewSpeaker& Speaker() override { return speaker; }
    QString GetAudioFileName(QWidget* parent, const QString& initialFolder) override;
    std::optional<MatchAnswer> AskMatch(QWidget* parent, const MatchQuestion& question) override;
};

// The detailed text of the error box for `path`, which could not be read or
// written for `reason`.
QString CouldNotRead(const QString& path, const char* reason);
QString CouldNotWrite(const QString& path, const char* reason);

} // namespace an1x::ui::test
