#pragma once

#include "preview/Fingerprint.h"
#include "preview/Preview.h"

#include <cstddef>
#include <vector>

namespace an1x::preview {

// The preview's channels averaged into one.
std::vector<float> MixedDown(const Preview& preview);

// Magnitude spectra of a signal, frame after frame: frame t is the
// Hann-windowed `fftSize` samples from t * hop (zeros past the end).
struct Spectra {
    int fftSize = 0;
    int hop = 0;
    double binHz = 0.0;
    std::size_t frames = 0;
    // Bins() magnitudes a frame, frame after frame.
    std::vector<float> magnitudes;

    std::size_t Bins() const { return static_cast<std::size_t>(fftSize) / 2 + 1; }
    const float* Frame(std::size_t t) const { return magnitudes.data() + t * Bins(); }
};

// The hop of the fingerprint's frames at `sampleRate`, and the FFT size
// that covers two hops.
int FrameHop(int sampleRate);
int FftSizeFor(int hop);

Spectra SpectraOf(const std::vector<float>& mono, int sampleRate, int hop, int fftSize);

// Spectral centroid of all frames together, in Hz; 0 for silence.
double Centroid(const Spectra& spectra);

// The fingerprint of `mono` from its spectra at the fingerprint's frames
// (FrameHop, FftSizeFor), for an analysis that has them already.
Fingerprint FingerprintFrom(const std::vector<float>& mono, const Spectra& spectra, int sampleRate);

} // namespace an1x::preview
