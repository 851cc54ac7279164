#pragma once

#include "audio/SoundPlayer.h"
#include "bank/CAN1xEditDoc.h"
#include "preview/Preview.h"
#include "preview/RecordingSettings.h"
#include "sysex/VoiceMessage.h"

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace an1x::audio {

// Where recorded previews go and are found again: the preview cache, keyed
// by the sound's bytes and the settings.
class PreviewStore {
public:
    virtual ~PreviewStore() = default;
    virtual bool Has(const sysex::Voice& voice, const preview::RecordingSettings& settings) = 0;
    // The preview kept of the sound, if any: what a search compares.
    virtual std::optional<preview::Preview> Find(const sysex::Voice& voice,
                                                 const preview::RecordingSettings& settings) = 0;
    // Keeps `heard`; false with why in `reason`.
    [[nodiscard]] virtual bool Put(const sysex::Voice& voice,
                                   const preview::RecordingSettings& settings,
                                   const preview::Preview& heard, std::string& reason) = 0;
};

// How far a run has come, after each position.
struct RecordingProgress {
    int done = 0;
    int total = 0;
    // The position just done (a slot, 0 to 127).
    int slot = 0;
    // What the positions still to record will take, as the player counts.
    double secondsLeft = 0.0;
};

enum class RecordingOutcome { Complete, Stopped, Failed };

// What a run did. What was recorded before a stop or a failure is in the
// store, and listed here.
struct RecordingReport {
    RecordingOutcome outcome = RecordingOutcome::Complete;
    // Slots recorded now, slots whose preview the store held already, and
    // slots left out because they hold no sound.
    std::vector<int> recorded;
    std::vector<int> cached;
    std::vector<int> empty;
    // Why it failed; empty otherwise.
    std::string reason;
};

struct RecordingCalls {
    // After each position, on the run's thread.
    std::function<void(const RecordingProgress&)> progress;
    // Each preview as it is recorded (null when the store held it already),
    // on the run's thread.
    std::function<void(int slot, const preview::Preview* heard)> previewed;
};

// Records the previews of `slots` of `bank` through `player` into `store`,
// in order. A run may go on any thread; Stop from any other ends it after
// the sound being played, or before the first when the run has not begun.
// A stopped loop stays stopped: each run that may be stopped has a loop of
// its own.
class RecordingLoop {
public:
    RecordingLoop(SoundPlayer& player, PreviewStore& store) : player_(player), store_(store) {}

    RecordingReport Run(const CAN1xEditDoc& bank, std::span<const int> slots,
                        const preview::RecordingSettings& settings,
                        const RecordingCalls& calls = {});
    void Stop() { stopping_ = true; }

private:
    SoundPlayer& player_;
    PreviewStore& store_;
    std::atomic<bool> stopping_ = false;
};

} // namespace an1x::audio
