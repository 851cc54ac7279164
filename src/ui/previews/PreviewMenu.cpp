/*
 * Records previews of a bank's sounds on a worker thread into a cache folder, and reads, judges
 * and plays what is there. Record borrows the synth's output, asks the user and starts the worker,
 * which reports through queued calls; Finished then joins it and gives the output back. RoundOf
 * answers from memory or starts a read in the background and returns an empty round;
 * CollectAnalyses files the result and emits PreviewsChanged, after which asking again finds it.
 * The members are used on this object's thread, except those lent to the worker while it runs.
 */
#include "ui/previews/PreviewMenu.h"

#include "audio/CachedPreviews.h"
#include "audio/RecordingLoop.h"
#include "audio/SoundPlayer.h"
#include "bank/BankFormat.h"
#include "bank/HeldSounds.h"
#include "preview/Analysis.h"
#include "preview/PlaybackGain.h"
#include "preview/PreviewCache.h"
#include "ui/midi/MidiMenu.h"
#include "ui/shared/PlatformServices.h"
#include "ui/shared/PreviewSpeaker.h"

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

namespace an1x::ui {
namespace {

// How often the analyses on their way are looked at.
constexpr std::chrono::milliseconds kCollectEvery(50);
// So many rounds are kept read; more, and all are read again when asked.
constexpr std::size_t kRoundsKept = 16;
// The silence between two previews played one after the other.
constexpr double kGapSeconds = 0.3;

// Makes one map key out of a round's keys. The separator keeps different lists apart: {"ab", "c"}
// gives "ab;c;" and {"a", "bc"} gives "a;bc;", where plain joining would give "abc" for both.
// Moving the running string lets its buffer be reused instead of copied at each step.
std::string Joined(const std::vector<std::string>& keys) {
    return std::accumulate(
        keys.begin(), keys.end(), std::string(),
        [](std::string all, const std::string& key) { return std::move(all) + key + ';'; });
}

// Rounds up, so the estimate does not promise too little: 89.2 gives "90 s", 90 gives "2 min" and
// 121 gives "3 min".
QString Minutes(double seconds) {
    if (seconds < 90.0)
        return QStringLiteral("%1 s").arg(static_cast<int>(std::ceil(seconds)));
    return QStringLiteral("%1 min").arg(static_cast<int>(std::ceil(seconds / 60.0)));
}

// The preview's frames averaged into `channels` (1), or kept as they are.
std::vector<float> Channels(const preview::Preview& preview, int channels) {
    if (preview.channels == channels)
        return preview.samples;
    // Samples are interleaved, so a frame's channels lie side by side: stereo {0.2, 0.4, 0.6, 0.8}
    // becomes {0.3, 0.7}. This path gives mono whatever `channels` says, so callers pass the
    // preview's own count or 1.
    const auto width = static_cast<std::size_t>(preview.channels);
    std::vector<float> mono(preview.samples.size() / width);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0.0f;
        for (std::size_t channel = 0; channel < width; ++channel)
            sum += preview.samples[frame * width + channel];
        mono[frame] = sum / static_cast<float>(width);
    }
    return mono;
}

// `first` at `firstGain`, a short silence, then `second` at `secondGain`:
// mono unless both have the same channels. None when their rates differ.
std::optional<preview::Preview> OneAfterTheOther(const preview::Preview& first, double firstGain,
                                                 const preview::Preview& second,
                                                 double secondGain) {
    // Nothing is resampled here, and at one common rate the other preview would play at the wrong
    // speed and pitch.
    if (first.sampleRate != second.sampleRate)
        return std::nullopt;
    const int channels = first.channels == second.channels ? first.channels : 1;
    preview::Preview both{first.sampleRate, channels, {}};
    // The gains are worked into the samples, because the two parts may need different ones while
    // the speaker takes a single gain for the whole.
    const auto append = [&both, channels](const preview::Preview& part, double gain) {
        for (const float sample : Channels(part, channels))
            both.samples.push_back(static_cast<float>(sample * gain));
    };
    append(first, firstGain);
    // Elements added by resize are zero, which is silence. The gap is cut to whole frames before
    // it is multiplied by the channels, so the second part starts on the first channel: at 44100
    // Hz in stereo it is 13230 frames, or 26460 samples.
    both.samples.resize(both.samples.size() +
                        static_cast<std::size_t>(kGapSeconds * first.sampleRate) *
                            static_cast<std::size_t>(channels));
    append(second, secondGain);
    return both;
}

// A slot without an analysis plays at its recorded level.
double GainOf(const PreviewRound& round, int slot) {
    const preview::Analysis* found = round.AnalysisOf(slot);
    return found != nullptr ? preview::PlaybackGain(*found) : 1.0;
}

} // namespace

// What the worker records into, and with what.
struct PreviewMenu::Pending {
    // The store is built on the cache, so the cache must stay declared before it: members are
    // initialised in the order of declaration and destroyed in reverse.
    Pending(const std::string& folder, std::uintmax_t limitBytes)
        : cache(folder, limitBytes), store(cache) {}
    preview::PreviewCache cache;
    audio::CachedPreviews store;
    preview::RecordingSettings settings;
    std::vector<int> positions;
};

// Sets the timer up without starting it; it runs only while there are reads to wait for.
PreviewMenu::PreviewMenu(PlatformServices& services, MidiMenu& midi, QObject* parent)
    : QObject(parent), services_(services), midi_(midi) {
    collecting_.setInterval(kCollectEvery);
    connect(&collecting_, &QTimer::timeout, this, &PreviewMenu::CollectAnalyses);
}

// A thread that is still joinable when destroyed ends the program, so the loop is told to stop and
// the worker is waited for while what it uses still exists. Calls it had queued for this object
// are dropped along with it.
PreviewMenu::~PreviewMenu() {
    if (worker_.joinable()) {
        loop_->Stop();
        worker_.join();
    }
}

// Empty when there is no folder for previews; Record, PreviewOf and PlayThen test for that before
// they open a cache.
std::string PreviewMenu::CacheFolder() {
    return services_.PreviewCacheFolder().toStdString();
}

// When a player is returned, the synth's output stays lent and the caller has to give it back,
// through PlayerDone or the MIDI menu; until then auditioning, sending and receiving are blocked.
// When null is returned, the user has been told why and nothing is lent.
std::unique_ptr<audio::SoundPlayer>
PreviewMenu::OpenPlayer(QWidget* from, const PreviewSettings& settings, const QString& refusal) {
    QString why;
    midi::MidiOutput* output = midi_.OutputForRecording(why);
    if (output == nullptr) {
        services_.ShowMessage(from, why);
        return nullptr;
    }
    std::string reason;
    auto player = services_.OpenSoundPlayer(*output, midi_.Settings(), settings, reason);
    if (player == nullptr) {
        // The output was already lent by the call above, so it goes back on this failure, before
        // the message opens.
        midi_.ReturnOutput();
        services_.ShowMessage(
            from, QStringLiteral("%1: %2").arg(refusal, QString::fromStdString(reason)));
    }
    return player;
}

void PreviewMenu::PlayerDone() {
    midi_.ReturnOutput();
}

// Refusals that need no synth come first, then the player is opened, because the question needs
// its estimate of the time per sound. Nothing is kept in the members until the user has agreed, so
// each early return leaves the object as it was.
void PreviewMenu::Record(QWidget* from, const CAN1xEditDoc& bank, const QString& name, int count) {
    if (Recording())
        return;
    const std::string folder = CacheFolder();
    if (folder.empty()) {
        services_.ShowMessage(from, QStringLiteral("There is no folder to keep previews in."));
        return;
    }
    const PreviewSettings settings = services_.ReadPreviewSettings();
    auto pending = std::make_unique<Pending>(folder, settings.CacheLimitBytes());
    pending->settings = settings.recording;
    int sounds = 0;
    // Positions take in empty slots too, while `sounds` counts only those that hold a sound, for
    // the question and the progress view.
    for (int slot = 0; slot < std::min(count, static_cast<int>(bankfile::kSlotCount)); ++slot) {
        pending->positions.push_back(slot);
        sounds += HoldsSound(bank, slot) ? 1 : 0;
    }
    if (sounds == 0) {
        services_.ShowMessage(from, QStringLiteral("%1 holds no sound to record.").arg(name));
        return;
    }
    auto player = OpenPlayer(from, settings, QStringLiteral("Previews cannot be recorded"));
    if (player == nullptr)
        return;
    // At 6 seconds a sound, 20 sounds are announced as "about 6 s each, 2 min in all".
    const double each = player->SecondsPerSound(settings.recording);
    if (!services_.Confirm(from,
                           QStringLiteral("Record previews of the %1 sounds of %2? The synth "
                                          "plays each one (about %3 each, %4 in all); sounds "
                                          "recorded before are not played again.")
                               .arg(sounds)
                               .arg(name)
                               .arg(Minutes(each))
                               .arg(Minutes(each * sounds)),
                           QStringLiteral("Record"))) {
        // The output has been lent since OpenPlayer, so declining must return it too.
        midi_.ReturnOutput();
        return;
    }
    // What the worker uses has to be in place before the thread starts below. The bank is copied
    // because the caller's may change or be gone while the recording runs.
    player_ = std::move(player);
    pending_ = std::move(pending);
    recorded_ = std::make_unique<CAN1xEditDoc>(bank);
    loop_ = std::make_unique<audio::RecordingLoop>(*player_, pending_->store);
    recordFrom_ = from;
    recordName_ = name;
    progress_ =
        services_.OpenProgress(from, QStringLiteral("Recording previews of %1...").arg(name),
                               sounds, [this] { StopRecording(); });
    audio::RecordingCalls calls;
    // The loop calls this on the worker thread, where windows must not be touched. The queued call
    // carries a copy of the progress over to this object's thread.
    calls.progress = [this](const audio::RecordingProgress& progress) {
        QMetaObject::invokeMethod(
            this, [this, progress] { Progressed(progress); }, Qt::QueuedConnection);
    };
    worker_ = std::thread([this, calls] {
        const audio::RecordingReport report =
            loop_->Run(*recorded_, pending_->positions, pending_->settings, calls);
        // Has to be queued: Finished joins the worker, and a thread cannot join itself.
        QMetaObject::invokeMethod(
            this, [this, report] { Finished(report); }, Qt::QueuedConnection);
    });
    emit RecordingChanged(true);
}

// Only asks the loop to stop and returns at once. The clearing up happens in Finished when the
// worker's report arrives, so the recording still counts as running until then.
void PreviewMenu::StopRecording() {
    if (loop_ != nullptr)
        loop_->Stop();
}

void PreviewMenu::Progressed(const audio::RecordingProgress& progress) {
    if (progress_ == nullptr)
        return;
    progress_->SetValue(progress.done);
    progress_->SetText(QStringLiteral("Recording previews of %1: %2 of %3, about %4 left.")
                           .arg(recordName_)
                           .arg(progress.done)
                           .arg(progress.total)
                           .arg(Minutes(progress.secondsLeft)));
}

// The order matters. The worker is joined before anything it used is destroyed; the loop goes
// before the player and the store it was built on; and the output is returned once the player on
// it is gone. The signals come after that, so that whoever hears them finds the recording over and
// the synth free.
void PreviewMenu::Finished(const audio::RecordingReport& report) {
    worker_.join();
    progress_.reset();
    loop_.reset();
    player_.reset();
    midi_.ReturnOutput();
    recorded_.reset();
    pending_.reset();
    // Keys depend on the sounds and the settings, not on what the cache holds, so rounds read
    // earlier would still be found and would lack the new previews.
    ForgetRounds();
    emit RecordingChanged(false);
    emit PreviewsChanged();
    // Only a failure is reported in a box; other outcomes close the progress view and say nothing
    // more.
    if (report.outcome == audio::RecordingOutcome::Failed)
        services_.ShowMessage(recordFrom_,
                              QStringLiteral("Recording previews of %1 stopped: %2 The %3 "
                                             "previews recorded before are kept.")
                                  .arg(recordName_)
                                  .arg(QString::fromStdString(report.reason))
                                  .arg(report.recorded.size()));
}

// Looks rounds up by content, so a copy of a bank with the same sounds and settings finds the same
// entry. The reference lasts only until the stored rounds are cleared, which CollectAnalyses and
// ForgetRounds do, so use it at once and do not keep it.
const PreviewRound& PreviewMenu::RoundOf(const CAN1xEditDoc& bank) {
    const preview::RecordingSettings settings = services_.ReadPreviewSettings().recording;
    std::vector<std::string> keys = PreviewKeys(bank, settings);
    const std::string joined = Joined(keys);
    if (const auto found = rounds_.find(joined); found != rounds_.end())
        return found->second;
    // Views may ask again and again while a read is on its way; the check keeps one read per
    // round. The keys are moved into the task only after the joined key has been made from them.
    if (reading_.count(joined) == 0) {
        reading_.emplace(joined, std::async(std::launch::async, ReadRound, CacheFolder(),
                                            std::move(keys), settings));
        collecting_.start();
    }
    // The empty round has no keys, which is how PreviewOf tells a round still being read from one
    // that was read and lacks a preview.
    return none_;
}

void PreviewMenu::CollectAnalyses() {
    // Reads given up by ForgetRounds are dropped only once they have ended: destroying a future
    // from std::async waits for its task, which would freeze the windows.
    std::erase_if(stale_, [](const std::future<PreviewRound>& read) {
        return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    bool collected = false;
    for (auto it = reading_.begin(); it != reading_.end();) {
        // Waiting for zero seconds just asks whether the result is there.
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        // The store is emptied as a whole when full: with 16 rounds kept, the next one arriving
        // leaves only itself, and the others are read again when asked for.
        if (rounds_.size() >= kRoundsKept)
            rounds_.clear();
        rounds_[it->first] = it->second.get();
        it = reading_.erase(it);
        collected = true;
    }
    if (reading_.empty() && stale_.empty())
        collecting_.stop();
    // Emitted once, after the loop, however many rounds came in. A listener may call RoundOf,
    // which can add to the reads, and that must not happen while they are being walked.
    if (collected)
        emit PreviewsChanged();
}

// A read under way cannot be called off and may have looked at the cache before it changed, so it
// is set aside and its result ignored. The next RoundOf for the same keys then starts a new read.
void PreviewMenu::ForgetRounds() {
    rounds_.clear();
    for (auto& [keys, read] : reading_)
        stale_.push_back(std::move(read));
    reading_.clear();
    // The timer has to run for the reads set aside as well, since CollectAnalyses is what removes
    // them.
    if (!stale_.empty())
        collecting_.start();
}

// The audio output is read from the settings at each start, so a changed choice applies from the
// next preview on. False means the user has already been told why.
bool PreviewMenu::StartPlaying(QWidget* from, const preview::Preview& preview, double gain) {
    std::string reason;
    if (services_.Speaker().Play(services_.ReadPreviewSettings().audio.output, preview, gain,
                                 reason))
        return true;
    services_.ShowMessage(
        from, QStringLiteral("Previews cannot be played: %1").arg(QString::fromStdString(reason)));
    return false;
}

std::optional<PreviewMenu::Heard> PreviewMenu::PreviewOf(const CAN1xEditDoc& bank, int slot) {
    const PreviewRound& round = RoundOf(bank);
    // The result shares ownership of the preview, so it stays valid even if the stored rounds are
    // cleared while it is in use.
    if (round.Has(slot))
        return Heard{round.previews[static_cast<std::size_t>(slot)], GainOf(round, slot),
                     round.keys[static_cast<std::size_t>(slot)]};
    // A round with keys has been read, so a preview missing from it is missing from the cache as
    // it was then, and no second look is taken.
    if (!round.keys.empty() || !HoldsSound(bank, slot) || CacheFolder().empty())
        return std::nullopt;
    // The round is still being read: the one preview is read and judged now.
    const preview::RecordingSettings settings = services_.ReadPreviewSettings().recording;
    const std::string key = preview::PreviewKey(bank.Sound(slot), settings);
    auto found = preview::PreviewCache(CacheFolder()).Find(key);
    if (!found)
        return std::nullopt;
    // The gain is worked out before the next line moves the preview away.
    const double gain = preview::PlaybackGain(preview::Analyse(*found, settings));
    return Heard{std::make_shared<const preview::Preview>(std::move(*found)), gain, key};
}

void PreviewMenu::Play(QWidget* from, const CAN1xEditDoc& bank, int slot) {
    const std::optional<Heard> heard = PreviewOf(bank, slot);
    if (!heard) {
        services_.ShowMessage(from, QStringLiteral("This sound has no preview yet: \"Record "
                                                   "previews\" in the Previews menu makes one."));
        return;
    }
    // Asking for the sound that is playing stops it, so the same key starts and stops. The key
    // alone would not do: it stays set when a preview runs out by itself, and Playing tells the
    // two apart. As it stands for the sound and the settings, the same sound in another list
    // counts too.
    if (services_.Speaker().Playing() && playing_ == heard->key) {
        StopPlaying();
        return;
    }
    if (StartPlaying(from, *heard->preview, heard->gain))
        playing_ = heard->key;
}

void PreviewMenu::PlayThen(QWidget* from, const CAN1xEditDoc& bank, int slot,
                           const SoundRecord& other) {
    const PreviewRound& round = RoundOf(bank);
    const preview::RecordingSettings settings = services_.ReadPreviewSettings().recording;
    const std::string folder = CacheFolder();
    std::optional<preview::Preview> otherPreview;
    // The other sound has no slot in this bank, so its preview is fetched from the cache by the
    // key of its own content.
    if (!folder.empty())
        otherPreview = preview::PreviewCache(folder).Find(preview::PreviewKey(other, settings));
    if (!round.Has(slot) || !otherPreview) {
        services_.ShowMessage(from, QStringLiteral("Both sounds need a preview to be compared: "
                                                   "\"Record previews\" makes them."));
        return;
    }
    const double otherGain = preview::PlaybackGain(preview::Analyse(*otherPreview, settings));
    const auto both = OneAfterTheOther(*round.previews[static_cast<std::size_t>(slot)],
                                       GainOf(round, slot), *otherPreview, otherGain);
    if (!both) {
        services_.ShowMessage(from, QStringLiteral("The two previews were recorded at different "
                                                   "rates and cannot be played together."));
        return;
    }
    // Both gains are already in the samples, so the pair plays at 1.0.
    if (StartPlaying(from, *both, 1.0))
        playing_ = round.keys[static_cast<std::size_t>(slot)] + '+';
}

// For previews the caller already holds, so no cache is consulted. They have no key here, and
// clearing playing_ makes a following Play start its sound instead of taking it for the one being
// played.
void PreviewMenu::PlayOneAfterOther(QWidget* from, const preview::Preview& first,
                                    const preview::Preview& second,
                                    const preview::RecordingSettings& settings) {
    const auto both =
        OneAfterTheOther(first, preview::PlaybackGain(preview::Analyse(first, settings)), second,
                         preview::PlaybackGain(preview::Analyse(second, settings)));
    if (!both) {
        services_.ShowMessage(from, QStringLiteral("The two sounds were recorded at different "
                                                   "rates and cannot be played together."));
        return;
    }
    if (StartPlaying(from, *both, 1.0))
        playing_.clear();
}

// Forgets before it tells: a listener that asks RoundOf again must start a new read, not get the
// old round.
void PreviewMenu::CacheChanged() {
    ForgetRounds();
    emit PreviewsChanged();
}

void PreviewMenu::StopPlaying() {
    services_.Speaker().Stop();
    playing_.clear();
}

// Differs from Play in two ways. A sound without a preview brings no message, which would be in
// the way while moving through a list, but silences the previous one, so that what is heard
// belongs to the selection. And selecting the sound that is playing starts it again rather than
// stopping it.
void PreviewMenu::Selected(QWidget* from, const CAN1xEditDoc& bank, int slot) {
    if (!playOnSelection_)
        return;
    const std::optional<Heard> heard = PreviewOf(bank, slot);
    if (!heard) {
        StopPlaying();
        return;
    }
    if (StartPlaying(from, *heard->preview, heard->gain))
        playing_ = heard->key;
}

} // namespace an1x::ui
