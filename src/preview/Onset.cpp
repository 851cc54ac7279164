#include "preview/Onset.h"

#include "preview/Aubio.h"
#include "preview/FrameSpectra.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace an1x::preview {
namespace {

constexpr unsigned kOnsetHop = 256;
constexpr unsigned kOnsetWindow = 1024;
// The detector marks an onset a little after the sound rises: the true
// start is looked for this many hops before its mark.
constexpr std::size_t kLookBackHops = 8;
// A sample rises above the noise when it is this many times the level of
// the quietest stretch before the onset; and in any case when it reaches
// the larger share of the peak near the onset, and never below the smaller.
constexpr double kAboveNoise = 4.0;
constexpr double kLeastShareOfPeak = 0.01;
constexpr double kMostShareOfPeak = 0.1;
constexpr std::size_t kNoiseBlock = 256;

std::optional<std::size_t> DetectedOnset(const std::vector<float>& mono, int sampleRate) {
    const OnsetDetector detector(
        new_aubio_onset("energy", kOnsetWindow, kOnsetHop, static_cast<unsigned>(sampleRate)));
    const FloatVector hop(new_fvec(kOnsetHop));
    const FloatVector out(new_fvec(1));
    if (!detector || !hop || !out)
        return std::nullopt;
    aubio_onset_set_silence(detector.get(), -70.0f);
    // Only the first onset counts, however soon after the start it comes.
    aubio_onset_set_minioi(detector.get(), kOnsetHop);
    for (std::size_t start = 0; start < mono.size(); start += kOnsetHop) {
        const std::size_t available = std::min<std::size_t>(kOnsetHop, mono.size() - start);
        std::fill_n(hop->data, kOnsetHop, 0.0f);
        std::copy_n(mono.begin() + static_cast<long>(start), available, hop->data);
        aubio_onset_do(detector.get(), hop.get(), out.get());
        if (out->data[0] > 0.0f)
            return std::min<std::size_t>(aubio_onset_get_last(detector.get()), mono.size() - 1);
    }
    return std::nullopt;
}

double Rms(const std::vector<float>& mono, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(mono[i]) * mono[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

// The level of the quietest stretch before `end`: the noise, where the
// sound starts later; the sound itself where it starts at once.
double QuietestBefore(const std::vector<float>& mono, std::size_t end) {
    double quietest = std::numeric_limits<double>::infinity();
    for (std::size_t start = 0; start + kNoiseBlock <= end; start += kNoiseBlock)
        quietest = std::min(quietest, Rms(mono, start, start + kNoiseBlock));
    return std::isfinite(quietest) ? quietest : 0.0;
}

double PeakBetween(const std::vector<float>& mono, std::size_t begin, std::size_t end) {
    float peak = 0.0f;
    for (std::size_t i = begin; i < std::min(end, mono.size()); ++i)
        peak = std::max(peak, std::abs(mono[i]));
    return peak;
}

} // namespace

std::optional<std::size_t> OnsetFrame(const Preview& recording) {
    if (recording.Frames() == 0 || recording.sampleRate <= 0)
        return std::nullopt;
    const std::vector<float> mono = MixedDown(recording);
    const auto detected = DetectedOnset(mono, recording.sampleRate);
    if (!detected)
        return std::nullopt;
    const std::size_t lookBack = kLookBackHops * kOnsetHop;
    const std::size_t from = *detected > lookBack ? *detected - lookBack : 0;
    const double peak = PeakBetween(mono, from, *detected + lookBack);
    const double threshold =
        std::max(kLeastShareOfPeak * peak,
                 std::min(kAboveNoise * QuietestBefore(mono, *detected), kMostShareOfPeak * peak));
    for (std::size_t i = from; i < mono.size(); ++i)
        if (std::abs(mono[i]) > threshold)
            return i;
    return *detected;
}

Preview TrimmedToOnset(const Preview& recording) {
    const auto onset = OnsetFrame(recording);
    if (!onset || *onset == 0)
        return recording;
    Preview trimmed;
    trimmed.sampleRate = recording.sampleRate;
    trimmed.channels = recording.channels;
    const auto skipped = static_cast<long>(*onset * static_cast<std::size_t>(recording.channels));
    trimmed.samples.assign(recording.samples.begin() + skipped, recording.samples.end());
    return trimmed;
}

} // namespace an1x::preview
