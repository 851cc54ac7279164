#pragma once

#include "preview/Fingerprint.h"
#include "preview/Preview.h"
#include "preview/RecordingSettings.h"

#include <optional>

namespace an1x::preview {

// What a preview's figures say is wrong with it, or that it sounds like
// another child of its round.
struct PreviewFlags {
    // Quieter than kSilentBelowLufs, or nothing at all.
    bool silent = false;
    // A sample at full scale: the input was driven into its limit.
    bool clipped = false;
    // Still sounding at the end of the tail: the release is longer than
    // the recording.
    bool sounding = false;
    // Its pitch more than kOffPitchCents from the note, whole octaves aside.
    bool offPitch = false;
    // The index, in its round, of an earlier preview it sounds like; none
    // for one analysed alone.
    std::optional<int> like;

    bool Any() const { return silent || clipped || sounding || offPitch || like.has_value(); }
};

inline constexpr double kSilentBelowLufs = -60.0;
inline constexpr double kOffPitchCents = 50.0;
// A sample this near full scale counts as at it: a 24-bit converter's
// highest code, and a float input's 1.0.
inline constexpr double kFullScale = 0.9999;
// The end of the tail still sounds while its last kEndWindowSeconds are
// less than kSoundingBelowLoudestDb below the loudest such stretch and
// louder than kSoundingAboveDbfs.
inline constexpr double kEndWindowSeconds = 0.1;
inline constexpr double kSoundingBelowLoudestDb = 40.0;
inline constexpr double kSoundingAboveDbfs = -60.0;

// The figures of one preview.
struct Analysis {
    // Integrated loudness (EBU R 128) and true peak; -infinity for silence.
    double loudnessLufs = 0.0;
    double truePeakDbtp = 0.0;
    // The largest sample, linear.
    double samplePeak = 0.0;
    // The fundamental the pitch tracker heard most of the time; none for a
    // sound without a steady pitch (noise, silence).
    std::optional<double> pitchHz;
    // Brightness: the spectral centroid over the whole preview.
    double brightnessHz = 0.0;
    // Where the note starts, from the preview's first sample.
    double onsetSeconds = 0.0;
    Fingerprint fingerprint;
    PreviewFlags flags;
};

// The frequency of a MIDI note, 69 at 440 Hz.
double NoteHz(int note);

// Analyses `preview`, recorded with `settings` (for the note it should
// sound). Touches nothing else: safe on any thread.
Analysis Analyse(const Preview& preview, const RecordingSettings& settings);

// Cents from `hz` to the nearest octave of `noteHz`, between -600 and 600.
double CentsFromNote(double hz, double noteHz);

} // namespace an1x::preview
