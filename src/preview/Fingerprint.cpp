#include "preview/Fingerprint.h"

#include "preview/Aubio.h"
#include "preview/FrameSpectra.h"

#include <algorithm>
#include <cmath>

namespace an1x::preview {
namespace {

constexpr unsigned kMelBands = 40;
// The spectrum is held this far below its loudest bin before its bands'
// logarithms are taken: below it, the window's leakage and a converter's
// noise, which would make a pure tone's timbre change with the slightest
// detune or hiss.
constexpr float kSpectrumFloor = 1e-3f;
// How far apart two frames' timbres are, against how far apart their
// levels are: a distance of one timbre unit weighs as much as this many
// dB of envelope.
constexpr double kTimbreScale = 4.0;
constexpr int kSummaryEnvelopePoints = 8;

double DbToLinear(double db) {
    return std::pow(10.0, db / 20.0);
}

std::vector<float> Envelope(const std::vector<float>& mono, std::size_t frames, int hop) {
    std::vector<float> envelope(frames, Fingerprint::kFloorDb);
    double loudest = 0.0;
    std::vector<double> power(frames, 0.0);
    for (std::size_t t = 0; t < frames; ++t) {
        const std::size_t start = t * static_cast<std::size_t>(hop);
        const std::size_t end = std::min(mono.size(), start + static_cast<std::size_t>(hop));
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(mono[i]) * mono[i];
        power[t] = end > start ? sum / static_cast<double>(end - start) : 0.0;
        loudest = std::max(loudest, power[t]);
    }
    if (loudest <= 0.0)
        return envelope;
    for (std::size_t t = 0; t < frames; ++t)
        if (power[t] > 0.0)
            envelope[t] = static_cast<float>(
                std::max<double>(Fingerprint::kFloorDb, 10.0 * std::log10(power[t] / loudest)));
    return envelope;
}

std::vector<float> Timbre(const Spectra& spectra, int sampleRate) {
    constexpr unsigned coefficients = Fingerprint::kCoefficients + 1;
    const auto bins = static_cast<unsigned>(spectra.Bins());
    const Mfcc mfcc(new_aubio_mfcc(static_cast<unsigned>(spectra.fftSize), kMelBands, coefficients,
                                   static_cast<unsigned>(sampleRate)));
    const ComplexVector spectrum(new_cvec(static_cast<unsigned>(spectra.fftSize)));
    const FloatVector out(new_fvec(coefficients));
    std::vector<float> timbre(spectra.frames * Fingerprint::kCoefficients, 0.0f);
    if (!mfcc || !spectrum || !out)
        return timbre;
    for (std::size_t t = 0; t < spectra.frames; ++t) {
        const float* frame = spectra.Frame(t);
        const float floor = *std::max_element(frame, frame + bins) * kSpectrumFloor;
        for (unsigned b = 0; b < bins; ++b)
            spectrum->norm[b] = std::max(frame[b], floor);
        aubio_mfcc_do(mfcc.get(), spectrum.get(), out.get());
        // The zeroth coefficient is the frame's level, which the envelope
        // holds relative to the loudest frame.
        std::copy_n(out->data + 1, Fingerprint::kCoefficients,
                    timbre.begin() + static_cast<long>(t * Fingerprint::kCoefficients));
    }
    return timbre;
}

} // namespace

Fingerprint MakeFingerprint(const Preview& preview) {
    Fingerprint fingerprint;
    if (preview.Frames() == 0 || preview.sampleRate <= 0)
        return fingerprint;
    const std::vector<float> mono = MixedDown(preview);
    const int hop = FrameHop(preview.sampleRate);
    return FingerprintFrom(mono, SpectraOf(mono, preview.sampleRate, hop, FftSizeFor(hop)),
                           preview.sampleRate);
}

Fingerprint FingerprintFrom(const std::vector<float>& mono, const Spectra& spectra,
                            int sampleRate) {
    Fingerprint fingerprint;
    fingerprint.envelope = Envelope(mono, spectra.frames, spectra.hop);
    fingerprint.timbre = Timbre(spectra, sampleRate);
    return fingerprint;
}

double FingerprintDistance(const Fingerprint& a, const Fingerprint& b) {
    const std::size_t frames = std::max(a.Frames(), b.Frames());
    if (frames == 0)
        return 0.0;
    constexpr auto coefficients = static_cast<std::size_t>(Fingerprint::kCoefficients);
    double envelopeSum = 0.0;
    double timbreSum = 0.0;
    double weightSum = 0.0;
    for (std::size_t t = 0; t < frames; ++t) {
        const double levelA = t < a.Frames() ? a.envelope[t] : Fingerprint::kFloorDb;
        const double levelB = t < b.Frames() ? b.envelope[t] : Fingerprint::kFloorDb;
        envelopeSum += std::abs(levelA - levelB);
        if (t >= a.Frames() || t >= b.Frames())
            continue;
        // A frame counts for timbre as loud as the louder of the two is:
        // the noise of a fading tail says little about a sound.
        const double weight = DbToLinear(std::max(levelA, levelB));
        double squares = 0.0;
        for (std::size_t c = 0; c < coefficients; ++c) {
            const double d = a.timbre[t * coefficients + c] - b.timbre[t * coefficients + c];
            squares += d * d;
        }
        timbreSum += weight * std::sqrt(squares);
        weightSum += weight;
    }
    const double envelope = envelopeSum / static_cast<double>(frames) / -Fingerprint::kFloorDb;
    const double timbre = weightSum > 0.0 ? timbreSum / weightSum / kTimbreScale : 0.0;
    return timbre + envelope;
}

std::vector<double> FingerprintSummary(const Fingerprint& fingerprint) {
    constexpr auto coefficients = static_cast<std::size_t>(Fingerprint::kCoefficients);
    std::vector<double> summary(coefficients + kSummaryEnvelopePoints, 0.0);
    const std::size_t frames = fingerprint.Frames();
    double weightSum = 0.0;
    for (std::size_t t = 0; t < frames; ++t) {
        const double weight = DbToLinear(fingerprint.envelope[t]);
        for (std::size_t c = 0; c < coefficients; ++c)
            summary[c] += weight * fingerprint.timbre[t * coefficients + c];
        weightSum += weight;
    }
    for (std::size_t c = 0; c < coefficients && weightSum > 0.0; ++c)
        summary[c] /= weightSum * kTimbreScale;
    for (int p = 0; p < kSummaryEnvelopePoints; ++p) {
        const std::size_t t = frames * static_cast<std::size_t>(p) / kSummaryEnvelopePoints;
        const double level = t < frames ? fingerprint.envelope[t] : Fingerprint::kFloorDb;
        summary[coefficients + static_cast<std::size_t>(p)] = level / -Fingerprint::kFloorDb;
    }
    return summary;
}

} // namespace an1x::preview
