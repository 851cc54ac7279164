#pragma once

#include "breeding/mutation/Mutation.h"
#include "midi/MidiSettings.h"
#include "ui/shared/MatchQuestion.h"
#include "ui/shared/PreviewSettings.h"
#include "ui/shared/PreviewSpeaker.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace an1x::midi {
class MidiInput;
class MidiOutput;
} // namespace an1x::midi

namespace an1x::audio {
class SoundPlayer;
} // namespace an1x::audio

namespace an1x::ui {

// What the open dialog offers: both kinds of bank file first, the editor's
// own files as a second choice. Load tells the two apart by their first byte,
// and Save by the name's ending; the save dialog offers each kind alone.
inline constexpr char kBankFileFilter[] = "AN1x banks (*.an1 *.syx);;An1x Edit Files (*.an1)";
inline constexpr char kBankFileSuffix[] = "an1";
// What the SysEx export dialog offers.
inline constexpr char kSysexFileFilter[] = "SysEx Files (*.syx)";
inline constexpr char kSysexFileSuffix[] = "syx";
// What the dialog for a recording to match offers: what libsndfile reads.
inline constexpr char kAudioFileFilter[] =
    "Audio files (*.wav *.flac *.aif *.aiff *.aifc *.ogg *.oga *.au *.caf *.w64);;All files (*)";

// A progress dialog that stays open, without holding up the event loop, for
// as long as this object lives.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void SetValue(int done) = 0;
    // Says what the dialog waits for in other words (the time left, say).
    virtual void SetText(const QString& text) { static_cast<void>(text); }
};

// The ports the settings dialog offers.
struct SettingsChoices {
    QStringList midiOutputs;
    QStringList midiInputs;
    QStringList audioInputs;
    QStringList audioOutputs;
};

// Everything the main window asks of the desktop: the file dialogs, message
// boxes, the remembered folder and the way to the synth. The program passes
// QtPlatformServices; window tests pass a fake that answers at once, so no
// test ever blocks.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The bank file dialogs, opened in `initialFolder` (the user's Documents
    // folder on Windows, the home folder elsewhere, when empty) with no file
    // name filled in. Each returns the chosen
    // path, or an empty string when the user cancels. The open dialog accepts
    // a name that does not exist, so that the load reports it, and gives a
    // name as typed, without the ending the save dialog adds.
    virtual QString GetOpenFileName(QWidget* parent, const QString& initialFolder) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& initialFolder) = 0;

    // What a message box tells: that something failed, titled "Error" as
    // the system titles a box given no title; that something may not be
    // what the user meant (a warning); or only how things stand.
    enum class MessageKind { Error, Warning, Information };

    // A message box with one OK button and no title of the program's own,
    // titled and marked for its kind; a non-empty `detail` (why a file
    // operation failed, say) is its detailed text, shown on request.
    virtual void ShowMessage(QWidget* parent, const QString& text,
                             const QString& detail = QString(),
                             MessageKind kind = MessageKind::Error) = 0;

    // The remembered folder. Reading gives an empty folder when nothing is
    // stored or the store cannot be opened; both throw SettingsError for a
    // value of the wrong type or a failed write.
    virtual QString ReadLastDir() = 0;
    virtual void WriteLastDir(const QString& folder) = 0;

    // The file that keeps the keepers between runs; empty keeps them only
    // until the program ends.
    virtual QString KeepersFile() = 0;

    // ---- the MIDI menu ----

    // The MIDI system's two sides; they live as long as these services.
    virtual midi::MidiOutput& MidiOutput() = 0;
    virtual midi::MidiInput& MidiInput() = 0;

    // The MIDI settings stored beside the remembered folder. Reading never
    // fails (a bad value reads as its default); writing returns false when
    // the store could not be written.
    virtual midi::MidiSettings ReadMidiSettings() = 0;
    [[nodiscard]] virtual bool WriteMidiSettings(const midi::MidiSettings& settings) = 0;

    // The settings dialog, offering the MIDI and audio ports. Returns
    // false, leaving both settings alone, when the user cancels.
    virtual bool EditMidiSettings(QWidget* parent, const SettingsChoices& choices,
                                  midi::MidiSettings& settings, PreviewSettings& preview) = 0;

    // The save dialog for a SysEx file, like the bank save dialog.
    virtual QString GetSysexSaveFileName(QWidget* parent, const QString& initialFolder) = 0;

    // A question with an answer that goes ahead and one that does not; true
    // when the user chose to go ahead. The safe answer is the default.
    virtual bool Confirm(QWidget* parent, const QString& text, const QString& goAhead) = 0;

    // A question about something that is lost unless saved: save it first
    // (the answer `save`), give it up (`discard`), or cancel, the default.
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual SaveAnswer AskToSave(QWidget* parent, const QString& text, const QString& save,
                                 const QString& discard) = 0;

    // Opens a progress dialog counting to `total`. `cancelled` runs when the
    // user asks to stop; the caller then closes the dialog by dropping it.
    virtual std::unique_ptr<ProgressView> OpenProgress(QWidget* parent, const QString& text,
                                                       int total,
                                                       std::function<void()> cancelled) = 0;

    // A small dialog that asks which of the synth's user voices to receive,
    // 1 to 128; nothing when the user cancels.
    virtual std::optional<int> AskVoiceNumber(QWidget* parent) = 0;

    // ---- the "&Breeding" menu ----

    // A small dialog that asks for a breeding amount, a whole percent from 0
    // to 100, starting at `current`; nothing when the user cancels.
    virtual std::optional<int> AskAmount(QWidget* parent, int current) = 0;
    // A small dialog that asks for a mutation's rate and depth, whole
    // percents from 0 to 100, starting at `current`; nothing when cancelled.
    virtual std::optional<MutationStrength>
    AskMutationStrength(QWidget* parent, const MutationStrength& current) = 0;
    // Whether the crossings take whole parameters, stored beside the
    // remembered folder: it says what kind of breeding the user does, so it
    // outlives a run. Reading never fails (false when nothing is stored);
    // writing returns false when the store could not be written.
    virtual bool ReadWholeParameters() = 0;
    [[nodiscard]] virtual bool WriteWholeParameters(bool whole) = 0;
    // The sets of locked parameters the user saved, each by its name, as
    // lists of the names `an1x-breed show` prints (LockList); stored beside
    // the remembered folder. Writing returns false when the store could not
    // be written.
    virtual QMap<QString, QString> ReadLockSets() = 0;
    [[nodiscard]] virtual bool WriteLockSets(const QMap<QString, QString>& sets) = 0;
    // A small dialog that asks for a lock set's name: a new one or one of
    // `names` to save under (`saving`), or one of them to load; nothing when
    // the user cancels.
    virtual std::optional<QString> AskLockSetName(QWidget* parent, const QStringList& names,
                                                  bool saving) = 0;

    // ---- previews ----
    // The audio settings and the recording's note, stored beside the MIDI
    // settings; reading and writing as for those.
    virtual PreviewSettings ReadPreviewSettings() = 0;
    [[nodiscard]] virtual bool WritePreviewSettings(const PreviewSettings& settings) = 0;
    // The audio ports with inputs (`inputs`) or outputs, by name; listing
    // them may take a moment.
    virtual QStringList AudioPorts(bool inputs) = 0;
    // The folder the recorded previews are kept in; empty when there is none.
    virtual QString PreviewCacheFolder() = 0;
    // What plays each sound on the synth, through `output` (open already)
    // and the audio input of `settings`, and hears it. None, with why in
    // `reason`, when the input cannot be opened.
    virtual std::unique_ptr<audio::SoundPlayer> OpenSoundPlayer(midi::MidiOutput& output,
                                                                const midi::MidiSettings& midi,
                                                                const PreviewSettings& settings,
                                                                std::string& reason) = 0;
    // Where previews are played; it lives as long as these services.
    virtual PreviewSpeaker& Speaker() = 0;

    // ---- matching a recording ----
    // The open dialog for a recording, as the bank dialog but offering
    // audio files.
    virtual QString GetAudioFileName(QWidget* parent, const QString& initialFolder) = 0;
    // A small dialog that asks how many rounds a search toward a recording
    // goes, the distance at which it may stop sooner and the note, saying
    // what the rounds cost; nothing when the user cancels.
    virtual std::optional<MatchAnswer> AskMatch(QWidget* parent, const MatchQuestion& question) = 0;
};

} // namespace an1x::ui
