#pragma once

#include "audio/AudioSettings.h"
#include "preview/RecordingSettings.h"

#include <cstdint>

class QSettings;

namespace an1x::ui {

// How previews are recorded and played: the audio wiring and the note each
// sound is played with. Stored beside the MIDI settings.
struct PreviewSettings {
    audio::AudioSettings audio;
    preview::RecordingSettings recording;
    // How much the preview cache may hold, in megabytes; past it the
    // previews used longest ago go first.
    int cacheLimitMb = kDefaultCacheLimitMb;

    static constexpr int kDefaultCacheLimitMb = 1024;
    std::uintmax_t CacheLimitBytes() const {
        return static_cast<std::uintmax_t>(cacheLimitMb) * 1024 * 1024;
    }
};

bool operator==(const PreviewSettings& a, const PreviewSettings& b);

// The note, velocity, hold and tail the settings dialog offers.
inline constexpr int kLowestNote = 0;
inline constexpr int kHighestNote = 127;
inline constexpr int kLowestVelocity = 1;
inline constexpr int kHighestVelocity = 127;
inline constexpr double kShortestSeconds = 0.1;
inline constexpr double kLongestSeconds = 10.0;
// The cache limits the settings dialog offers, in megabytes.
inline constexpr int kSmallestCacheMb = 50;
inline constexpr int kLargestCacheMb = 1024 * 1024;

// A missing or unreadable value reads as its default, and a number out of
// range as the nearest allowed one, as the MIDI settings do.
PreviewSettings ReadPreviewSettings(QSettings& settings);
// Returns false when the store could not be written.
[[nodiscard]] bool WritePreviewSettings(QSettings& settings, const PreviewSettings& preview);

} // namespace an1x::ui
