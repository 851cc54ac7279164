/*
 * Measures a preview and judges it. Analyse takes loudness and peaks from the samples of all
 * channels, then mixes them down to mono for the spectra, the pitch and the check for a sound that
 * has not died away. The flags come last because they compare those measurements with limits, and
 * the silent flag comes before the two that depend on it. A level that could not be measured stays
 * at minus infinity, which lies below every finite limit.
 */
#include "preview/Analysis.h"

#include "preview/Aubio.h"
#include "preview/FrameSpectra.h"
#include "preview/Onset.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <limits>
#include <memory>

namespace an1x::preview {
namespace {

constexpr double kNegativeInfinity = -std::numeric_limits<double>::infinity();
// EBU R 128 gates loudness over blocks of this length; a shorter preview is
// measured as one block.
constexpr unsigned long kLoudnessBlockMs = 400;
// The pitch is the median of many frames: every other one is enough.
constexpr unsigned kPitchHop = 1024;
constexpr unsigned kPitchWindow = 2048;
// The pitch tracker's frames count where it is at least this sure of them.
constexpr float kPitchConfidence = 0.8f;
constexpr std::size_t kLeastPitchFrames = 3;

struct Loudness {
    double lufs = kNegativeInfinity;
    double truePeakDbtp = kNegativeInfinity;
};

// Full scale, 1.0, gives 0 dB and 0.5 about -6.02 dB; zero has no logarithm, so it gets minus
// infinity.
double ToDb(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : kNegativeInfinity;
}

Loudness MeasureLoudness(const Preview& preview) {
    Loudness loudness;
    const auto channels = static_cast<unsigned>(preview.channels);
    const auto rate = static_cast<unsigned long>(preview.sampleRate);
    // ebur128_destroy wants the address of the pointer, which it sets to null, so the lambda
    // passes that of its own copy.
    const auto release = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(release)> meter(
        ebur128_init(channels, rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK), release);
    if (!meter)
        return loudness;
    if (ebur128_add_frames_float(meter.get(), preview.samples.data(), preview.Frames()) !=
        EBUR128_SUCCESS)
        return loudness;
    // A preview shorter than a gating block is measured whole, as one
    // block; the meter's window is kept a little inside what it was given.
    const auto durationMs = static_cast<unsigned long>(preview.Seconds() * 1000.0);
    double lufs = kNegativeInfinity;
    // A preview of 300 ms is measured over a window of 299 ms. At 1 ms or less no window is left,
    // so the loudness stays at minus infinity.
    const int measured =
        durationMs >= kLoudnessBlockMs ? ebur128_loudness_global(meter.get(), &lufs)
        : durationMs > 1               ? ebur128_loudness_window(meter.get(), durationMs - 1, &lufs)
                                       : EBUR128_ERROR_NO_CHANGE;
    if (measured == EBUR128_SUCCESS && std::isfinite(lufs))
        loudness.lufs = lufs;
    double peak = 0.0;
    for (unsigned c = 0; c < channels; ++c) {
        double channelPeak = 0.0;
        // The loudest channel decides; one that cannot be measured is left out.
        if (ebur128_true_peak(meter.get(), c, &channelPeak) == EBUR128_SUCCESS)
            peak = std::max(peak, channelPeak);
    }
    loudness.truePeakDbtp = ToDb(peak);
    return loudness;
}

double SamplePeak(const Preview& preview) {
    float peak = 0.0f;
    for (const float sample : preview.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Feeds the tracker whole hops and takes the median of the frames it is sure of. A remainder
// shorter than a hop is dropped: 44100 samples make 43 hops and leave 68 unused. Empty when the
// tracker cannot be made or fewer than kLeastPitchFrames frames count.
std::optional<double> MeasurePitch(const std::vector<float>& mono, int sampleRate) {
    const PitchTracker tracker(
        new_aubio_pitch("yinfast", kPitchWindow, kPitchHop, static_cast<unsigned>(sampleRate)));
    const FloatVector hop(new_fvec(kPitchHop));
    const FloatVector out(new_fvec(1));
    if (!tracker || !hop || !out)
        return std::nullopt;
    aubio_pitch_set_unit(tracker.get(), "Hz");
    aubio_pitch_set_silence(tracker.get(), -60.0f);
    std::vector<double> heard;
    for (std::size_t start = 0; start + kPitchHop <= mono.size(); start += kPitchHop) {
        std::copy_n(mono.begin() + static_cast<long>(start), kPitchHop, hop->data);
        aubio_pitch_do(tracker.get(), hop.get(), out.get());
        if (out->data[0] > 0.0f && aubio_pitch_get_confidence(tracker.get()) >= kPitchConfidence)
            heard.push_back(out->data[0]);
    }
    if (heard.size() < kLeastPitchFrames)
        return std::nullopt;
    // The pitch heard most of the time: the median, which an attack's or a
    // release's odd frames do not move.
    const auto middle = heard.begin() + static_cast<long>(heard.size() / 2);
    // Only the middle element needs its sorted place, so a full sort is not needed. With an even
    // number of frames this is the upper of the two middle ones: index 2 of 4.
    std::nth_element(heard.begin(), middle, heard.end());
    return *middle;
}

// Mean square in decibels, the same as 20 times the logarithm of the RMS. The caller keeps the
// whole window inside `mono`, as there is no check here.
double WindowDb(const std::vector<float>& mono, std::size_t start, std::size_t length) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + length; ++i)
        sum += static_cast<double>(mono[i]) * mono[i];
    return sum > 0.0 ? 10.0 * std::log10(sum / static_cast<double>(length)) : kNegativeInfinity;
}

// Compares the last window with the loudest one. The end must be above a fixed level and also not
// too far below the loudest window, so neither faint noise nor a tail that has mostly decayed
// counts.
bool StillSounding(const std::vector<float>& mono, int sampleRate) {
    const auto window = static_cast<std::size_t>(kEndWindowSeconds * sampleRate);
    if (window == 0 || mono.size() < window)
        return false;
    double loudest = kNegativeInfinity;
    for (std::size_t start = 0; start + window <= mono.size(); start += window)
        loudest = std::max(loudest, WindowDb(mono, start, window));
    // Counted back from the last sample, so it may overlap the last window of the loop and covers
    // samples that the loop leaves over.
    const double end = WindowDb(mono, mono.size() - window, window);
    return end > kSoundingAboveDbfs && end > loudest - kSoundingBelowLoudestDb;
}

} // namespace

// Equal temperament from note 69 at 440 Hz: note 81 gives 880 Hz, note 57 gives 220 Hz.
double NoteHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Whole octaves are taken out, leaving -600 to 600: 880 Hz against 440 Hz is 1200 cents and gives
// 0, while 1900 cents gives -500. Both frequencies must be above zero.
double CentsFromNote(double hz, double noteHz) {
    const double cents = 1200.0 * std::log2(hz / noteHz);
    return cents - 1200.0 * std::round(cents / 1200.0);
}

Analysis Analyse(const Preview& preview, const RecordingSettings& settings) {
    Analysis analysis;
    analysis.loudnessLufs = kNegativeInfinity;
    analysis.truePeakDbtp = kNegativeInfinity;
    // Nothing below can work without frames, a rate and channels, so such a preview is simply
    // silent.
    if (preview.Frames() == 0 || preview.sampleRate <= 0 || preview.channels <= 0) {
        analysis.flags.silent = true;
        return analysis;
    }
    const Loudness loudness = MeasureLoudness(preview);
    analysis.loudnessLufs = loudness.lufs;
    analysis.truePeakDbtp = loudness.truePeakDbtp;
    analysis.samplePeak = SamplePeak(preview);

    const std::vector<float> mono = MixedDown(preview);
    const int hop = FrameHop(preview.sampleRate);
    const Spectra spectra = SpectraOf(mono, preview.sampleRate, hop, FftSizeFor(hop));
    analysis.brightnessHz = Centroid(spectra);
    analysis.fingerprint = FingerprintFrom(mono, spectra, preview.sampleRate);
    analysis.pitchHz = MeasurePitch(mono, preview.sampleRate);
    if (const auto onset = OnsetFrame(preview))
        analysis.onsetSeconds = static_cast<double>(*onset) / preview.sampleRate;

    PreviewFlags& flags = analysis.flags;
    // Written as a negation so that a NaN would count as silent too.
    flags.silent = !(analysis.loudnessLufs >= kSilentBelowLufs);
    flags.clipped = analysis.samplePeak >= kFullScale;
    flags.sounding = !flags.silent && StillSounding(mono, preview.sampleRate);
    // A preview with no pitch found is not called off pitch, nor is one that is whole octaves away
    // from the note.
    flags.offPitch =
        !flags.silent && analysis.pitchHz &&
        std::abs(CentsFromNote(*analysis.pitchHz, NoteHz(settings.note))) > kOffPitchCents;
    return analysis;
}

} // namespace an1x::preview
