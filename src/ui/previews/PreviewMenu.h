#pragma once

#include "bank/BankFormat.h"
#include "bank/CAN1xEditDoc.h"
#include "ui/previews/PreviewRound.h"
#include "ui/shared/PreviewSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QWidget;

namespace an1x::audio {
class RecordingLoop;
class SoundPlayer;
struct RecordingProgress;
struct RecordingReport;
} // namespace an1x::audio

namespace an1x::ui {

class MidiMenu;
class PlatformServices;
class ProgressView;

// What the "&Previews" menu does, for any window that shows sounds:
// recording each sound of a bank from the synth into the preview cache,
// off the window's thread behind a progress dialog that can stop it;
// playing a sound's preview (alone, or followed by another's), matched in
// loudness; and the previews of a bank with their flags, read from the
// cache and analysed off the window's thread. Windows pass it what they
// show and show what it says.
class PreviewMenu : public QObject {
    Q_OBJECT

public:
    PreviewMenu(PlatformServices& services, MidiMenu& midi, QObject* parent = nullptr);
    ~PreviewMenu() override;

    // Asks, then records the previews of the sounds among the first `count`
    // slots of `bank` that the cache lacks, behind a progress dialog with the time left that can
    // stop it. `name` is how the user is told about them, lower case ("the offspring bank"). What
    // was recorded stays, however the run ends. Does nothing while another recording is on its way.
    void Record(QWidget* from, const CAN1xEditDoc& bank, const QString& name,
                int count = bankfile::kSlotCount);
    bool Recording() const { return worker_.joinable(); }
    // What plays each sound on the synth and hears it, as `settings` wire
    // it: for a recording, and for whatever else hears sounds (a search
    // toward a recording), which alone talks to the synth until PlayerDone.
    // Null when the synth or the audio input cannot be reached, after a box
    // that says why, beginning with `refusal`.
    std::unique_ptr<audio::SoundPlayer> OpenPlayer(QWidget* from, const PreviewSettings& settings,
                                                   const QString& refusal);
    // The player OpenPlayer gave is gone: the synth is free for the MIDI
    // menu again.
    void PlayerDone();
    // Ends the recording after the sound being played.
    void StopRecording();

    // The previews of `bank` as far as they are known: the cache is read and
    // the round analysed on a thread of its own the first time a bank is
    // asked for, and PreviewsChanged says when that is done.
    const PreviewRound& RoundOf(const CAN1xEditDoc& bank);

    // Plays the preview of `slot` of `bank`; the same sound asked again while
    // it plays stops it. A sound without a preview says so.
    void Play(QWidget* from, const CAN1xEditDoc& bank, int slot);
    // Plays the preview of `slot` of `bank`, then that of the sound `other`
    // (a parent, a pick), for comparing the two.
    void PlayThen(QWidget* from, const CAN1xEditDoc& bank, int slot, const SoundRecord& other);
    // Plays `first` and then `second`, each at its own loudness-matched
    // gain, heard as `settings` say: a recording and the sound nearest it.
    void PlayOneAfterOther(QWidget* from, const preview::Preview& first,
                           const preview::Preview& second,
                           const preview::RecordingSettings& settings);
    void StopPlaying();
    // Others put previews into the cache (a search that heard its rounds):
    // the rounds read before are read again when next asked for.
    void CacheChanged();
    // "Play previews on selection": a sound selected in a list plays its
    // preview (Selected), so that the arrow keys audition by ear.
    bool PlaysOnSelection() const { return playOnSelection_; }
    void SetPlayOnSelection(bool on) { playOnSelection_ = on; }
    void Selected(QWidget* from, const CAN1xEditDoc& bank, int slot);

signals:
    // A round's previews or figures are others now: lists and pages that
    // show them ask RoundOf again.
    void PreviewsChanged();
    void RecordingChanged(bool recording);

private:
    struct Pending;
    // A preview to play, at its gain, and its key.
    struct Heard {
        preview::SharedPreview preview;
        double gain = 1.0;
        std::string key;
    };
    // The preview of `slot` of `bank`, from its round or, while the round is
    // being read, from the cache at once; none where there is none.
    std::optional<Heard> PreviewOf(const CAN1xEditDoc& bank, int slot);
    void Progressed(const audio::RecordingProgress& progress);
    void Finished(const audio::RecordingReport& report);
    void CollectAnalyses();
    // Forgets every round read, so that the next RoundOf reads again.
    void ForgetRounds();
    std::string CacheFolder();
    bool StartPlaying(QWidget* from, const preview::Preview& preview, double gain);

    PlatformServices& services_;
    MidiMenu& midi_;

    // Rounds read, by the keys of their slots joined; those on their way.
    // A read started before the cache last changed is given up when done
    // (`stale_`, whose futures would wait for their threads if dropped).
    std::map<std::string, PreviewRound> rounds_;
    std::map<std::string, std::future<PreviewRound>> reading_;
    std::vector<std::future<PreviewRound>> stale_;
    QTimer collecting_;
    PreviewRound none_;

    // The recording on its way: the bank it records (a copy of its own), the
    // player and the loop, run by the worker thread.
    std::unique_ptr<CAN1xEditDoc> recorded_;
    std::unique_ptr<audio::SoundPlayer> player_;
    std::unique_ptr<audio::RecordingLoop> loop_;
    std::unique_ptr<Pending> pending_;
    std::thread worker_;
    std::unique_ptr<ProgressView> progress_;
    QPointer<QWidget> recordFrom_;
    QString recordName_;

    // What plays now: the key of its first preview.
    std::string playing_;
    bool playOnSelection_ = false;
};

} // namespace an1x::ui
