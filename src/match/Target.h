#pragma once

#include "preview/Fingerprint.h"
#include "preview/Preview.h"

#include <filesystem>
#include <optional>
#include <string>

namespace an1x::match {

// The rate every target is brought to, that of the previews recorded.
inline constexpr int kTargetRate = 48000;

// A recording to breed toward: a sample from a record, another synth's
// sound, one of the user's own. Its sound from its onset, how it sounds
// over time, and the note to play the children on, from its pitch.
struct Target {
    preview::Preview sound;
    preview::Fingerprint fingerprint;
    std::optional<double> pitchHz;
    int note = 60;
};

// Reads any audio file libsndfile reads (WAV, FLAC, AIFF, OGG, ...), at any
// rate and channel count, into `target`: resampled to kTargetRate, trimmed
// to its onset, its pitch estimated and the nearest note chosen. Refuses a
// file that is not audio and one that holds no sound, with why in `reason`.
[[nodiscard]] bool LoadTarget(const std::filesystem::path& path, Target& target,
                              std::string& reason);

// The same from a recording in memory.
[[nodiscard]] bool MakeTarget(const preview::Preview& recording, Target& target,
                              std::string& reason);

// The MIDI note nearest to `hz` (69 at 440 Hz), within 0 to 127.
int NoteNearest(double hz);

} // namespace an1x::match
