/*
 * Answers the window's dialogs, settings and sound requests from memory, so a test runs without a
 * user, a store or a device. A test fills the answer lists first, then drives the window, and
 * afterwards reads what the calls recorded. Most dialog calls note their arguments and then take
 * one answer from the front of their own list; an empty list gives the cancelling or declining
 * answer. Stored settings are plain fields, and the failure fields make reads, writes or playing
 * fail on demand.
 */
#include "FakeServices.h"

#include "ui/app/LastDirSetting.h"

#include <QDir>

namespace an1x::ui::test {
namespace {

// Takes the list by reference and shortens it, so each answer serves one dialog: with two queued,
// the third call returns a null string.
QString NextAnswer(QStringList& answers) {
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

// Records what the window shows in a progress dialog.
class FakeProgressView : public ProgressView {
public:
    explicit FakeProgressView(std::shared_ptr<FakeServices::Progress> shown)
        : shown_(std::move(shown)) {}
    // Destroying the view is what marks the dialog closed; the record itself outlives it, because
    // `progresses` shares ownership.
    ~FakeProgressView() override { shown_->open = false; }
    void SetValue(int done) override { shown_->values.append(done); }
    void SetText(const QString& text) override { shown_->texts.append(text); }

private:
    std::shared_ptr<FakeServices::Progress> shown_;
};

} // namespace

QString FakeServices::GetOpenFileName(QWidget*, const QString& initialFolder) {
    openFolders.append(initialFolder);
    return NextAnswer(openAnswers);
}

QString FakeServices::GetSaveFileName(QWidget*, const QString& initialFolder) {
    saveFolders.append(initialFolder);
    return NextAnswer(saveAnswers);
}

// The three lists grow together, so one index finds the text, detail and kind of the same message.
void FakeServices::ShowMessage(QWidget*, const QString& text, const QString& detail,
                               MessageKind kind) {
    messages.append(text);
    details.append(detail);
    kinds.append(kind);
}

QString FakeServices::ReadLastDir() {
    // Counted before the throw, so failed attempts are included.
    ++reads;
    if (readError)
        throw SettingsError(readError->toStdString());
    return storedLastDir;
}

void FakeServices::WriteLastDir(const QString& folder) {
    ++writes;
    // Throws before the assignment, so a failed write leaves the old folder stored.
    if (writeError)
        throw SettingsError(writeError->toStdString());
    storedLastDir = folder;
}

midi::MidiSettings FakeServices::ReadMidiSettings() {
    ++midiReads;
    return storedMidi;
}

bool FakeServices::WriteMidiSettings(const midi::MidiSettings& settings) {
    if (midiWriteFails)
        return false;
    storedMidi = settings;
    return true;
}

bool FakeServices::EditMidiSettings(QWidget*, const SettingsChoices& choices,
                                    midi::MidiSettings& settings, PreviewSettings& preview) {
    offeredPorts.append(choices.midiOutputs);
    offeredInPorts.append(choices.midiInputs);
    offeredAudioInputs.append(choices.audioInputs);
    offeredAudioOutputs.append(choices.audioOutputs);
    // `settings` and `preview` carry values both ways, so what the dialog showed must be copied
    // before the answers below overwrite them.
    shownSettings.append(settings);
    shownPreviews.append(preview);
    // A cancelled dialog changes neither argument and leaves any queued preview answer for a later
    // dialog.
    if (settingsAnswers.isEmpty())
        return false;
    settings = settingsAnswers.takeFirst();
    if (!previewAnswers.isEmpty())
        preview = previewAnswers.takeFirst();
    return true;
}

bool FakeServices::WritePreviewSettings(const PreviewSettings& settings) {
    if (previewWriteFails)
        return false;
    storedPreview = settings;
    return true;
}

std::unique_ptr<audio::SoundPlayer> FakeServices::OpenSoundPlayer(midi::MidiOutput&,
                                                                  const midi::MidiSettings&,
                                                                  const PreviewSettings&,
                                                                  std::string& reason) {
    if (!makePlayer) {
        reason = playerFailure;
        return nullptr;
    }
    // Runs the factory on each call, so the caller owns whatever player that call makes; `reason`
    // is left untouched here.
    return makePlayer();
}

bool FakeSpeaker::Play(const std::string& output, const preview::Preview& preview, double gain,
                       std::string& reason) {
    // A failed call is not added to `played` and leaves `playing` as it was.
    if (!failure.empty()) {
        reason = failure;
        return false;
    }
    played.push_back({output, preview, gain});
    // Stays true until Stop() or the test clears it, as no sound runs out here.
    playing = true;
    return true;
}

void FakeSpeaker::Stop() {
    ++stops;
    playing = false;
}

QString FakeServices::GetSysexSaveFileName(QWidget*, const QString& initialFolder) {
    sysexSaveFolders.append(initialFolder);
    return NextAnswer(sysexSaveAnswers);
}

QString FakeServices::GetAudioFileName(QWidget*, const QString& initialFolder) {
    audioFolders.append(initialFolder);
    return NextAnswer(audioAnswers);
}

std::optional<MatchAnswer> FakeServices::AskMatch(QWidget*, const MatchQuestion& question) {
    matchQuestions.append(question);
    // A queued nullopt cancels just that dialog, so a test can place a cancel between two real
    // answers.
    return matchAnswers.isEmpty() ? std::nullopt : matchAnswers.takeFirst();
}

bool FakeServices::Confirm(QWidget*, const QString& text, const QString&) {
    questions.append(text);
    // The emptiness check must come first, since takeFirst() needs a non-empty list.
    return !confirmAnswers.isEmpty() && confirmAnswers.takeFirst();
}

PlatformServices::SaveAnswer FakeServices::AskToSave(QWidget*, const QString& text, const QString&,
                                                     const QString&) {
    // Shares `questions` with Confirm, so the list keeps the order across both kinds, though their
    // answers are queued separately.
    questions.append(text);
    return saveQuestionAnswers.isEmpty() ? SaveAnswer::Cancel : saveQuestionAnswers.takeFirst();
}

std::unique_ptr<ProgressView> FakeServices::OpenProgress(QWidget*, const QString& text, int total,
                                                         std::function<void()> cancelled) {
    auto shown = std::make_shared<Progress>();
    shown->text = text;
    shown->total = total;
    // Only kept here: a test calls it to act as the user pressing cancel.
    shown->cancel = std::move(cancelled);
    progresses.push_back(shown);
    return std::make_unique<FakeProgressView>(shown);
}

std::optional<int> FakeServices::AskVoiceNumber(QWidget*) {
    return voiceAnswers.isEmpty() ? std::nullopt : voiceAnswers.takeFirst();
}

std::optional<int> FakeServices::AskAmount(QWidget*, int current) {
    amountAsked.append(current);
    return amountAnswers.isEmpty() ? std::nullopt : amountAnswers.takeFirst();
}

std::optional<MutationStrength> FakeServices::AskMutationStrength(QWidget*,
                                                                  const MutationStrength& current) {
    strengthAsked.append(current);
    return strengthAnswers.isEmpty() ? std::nullopt : strengthAnswers.takeFirst();
}

QMap<QString, QString> FakeServices::ReadLockSets() {
    return storedLockSets;
}

bool FakeServices::WriteLockSets(const QMap<QString, QString>& sets) {
    storedLockSets = sets;
    return true;
}

std::optional<QString> FakeServices::AskLockSetName(QWidget*, const QStringList& names, bool) {
    lockSetsOffered.append(names);
    return lockSetAnswers.isEmpty() ? std::nullopt : lockSetAnswers.takeFirst();
}

bool FakeServices::ReadWholeParameters() {
    return storedWhole;
}

bool FakeServices::WriteWholeParameters(bool whole) {
    if (wholeWriteFails)
        return false;
    storedWhole = whole;
    return true;
}

// The two-argument arg() fills both places in one pass, so a path that itself contains "%2" stays
// intact.
QString CouldNotRead(const QString& path, const char* reason) {
    return QStringLiteral("Could not read %1: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason));
}

QString CouldNotWrite(const QString& path, const char* reason) {
    return QStringLiteral("Could not write %1: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason));
}

} // namespace an1x::ui::test
