#pragma once

#include "audio/AudioSettings.h"
#include "preview/RecordingSettings.h"

class QSettings;

namespace an1x::ui {

// How previews are recorded and played: the audio wiring and the note each
// sound is played with. Stored beside the MIDI settings.
struct PreviewSettings {
    audio::AudioSettings audio;
    preview::RecordingSettings recording;
};

bool operator==(const PreviewSettings& a, const PreviewSettings& b);

// The note, velocity, hold and tail the settings dialog offers.
inline constexpr int kLowestNote = 0;
inline constexpr int kHighestNote = 127;
inline constexpr int kLowestVelocity = 1;
inline constexpr int kHighestVelocity = 127;
inline constexpr double kShortestSeconds = 0.1;
inline constexpr double kLongestSeconds = 10.0;

// A missing or unreadable value reads as its default, and a number out of
// range as the nearest allowed one, as the MIDI settings do.
PreviewSettings ReadPreviewSettings(QSettings& settings);
// Returns false when the store could not be written.
[[nodiscard]] bool WritePreviewSettings(QSettings& settings, const PreviewSettings& preview);

} // namespace an1x::ui
