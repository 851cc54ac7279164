#pragma once

#include "preview/Preview.h"

#include <vector>

namespace an1x::preview {

// How a preview sounds over time, loudness set aside: for each frame of
// about 20 ms the shape of its spectrum (mel-frequency cepstral
// coefficients without the zeroth, which is the frame's level) and the
// frame's level relative to the preview's loudest frame. Two recordings of
// the same sound at different levels give the same fingerprint.
struct Fingerprint {
    // Coefficients a frame holds in `timbre`.
    static constexpr int kCoefficients = 12;
    // Frames a second, whatever the sample rate.
    static constexpr int kFramesPerSecond = 50;

    // kCoefficients values a frame, frame after frame.
    std::vector<float> timbre;
    // A frame's level in dB below the loudest frame, 0 at the loudest and
    // never below kFloorDb.
    std::vector<float> envelope;

    static constexpr float kFloorDb = -60.0f;

    std::size_t Frames() const { return envelope.size(); }
};

// The fingerprint of `preview` (channels mixed down). A preview without
// samples gives an empty fingerprint.
Fingerprint MakeFingerprint(const Preview& preview);

// How unlike two fingerprints sound: 0 for the same recording, growing with
// the difference of timbre frame by frame (weighted by how loud the frames
// are) and of the loudness envelope. Symmetric. The one measure for every
// comparison: sound-alikes, the map, a search for a recording.
double FingerprintDistance(const Fingerprint& a, const Fingerprint& b);

// Below this distance two previews "sound like" each other.
inline constexpr double kSoundAlikeDistance = 0.15;

// A short summary of a fingerprint for laying sounds out on a plane: its
// timbre averaged over the loud frames, and its envelope at a few points.
std::vector<double> FingerprintSummary(const Fingerprint& fingerprint);

} // namespace an1x::preview
