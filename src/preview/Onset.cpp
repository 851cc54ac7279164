#include "preview/Onset.h"

#include "preview/Aubio.h"
#include "preview/Spectra.h"

#include <algorithm>
#include <cmath>

namespace an1x::preview {
namespace {

constexpr unsigned kOnsetHop = 256;
constexpr unsigned kOnsetWindow = 1024;
// The detector marks an onset a little after the sound rises: the true
// start is looked for this many hops before its mark.
constexpr std::size_t kLookBackHops = 8;
// A sample rises above the noise when it is this many times the noise's
// level, and at least this far above nothing.
constexpr double kAboveNoise = 4.0;
constexpr double kLeastRise = 1e-4;

std::optional<std::size_t> DetectedOnset(const std::vector<float>& mono, int sampleRate) {
    const OnsetDetector detector(
        new_aubio_onset("energy", kOnsetWindow, kOnsetHop, static_cast<unsigned>(sampleRate)));
    const FloatVector hop(new_fvec(kOnsetHop));
    const FloatVector out(new_fvec(1));
    if (!detector || !hop || !out)
        return std::nullopt;
    aubio_onset_set_silence(detector.get(), -70.0f);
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
    if (end <= begin)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(mono[i]) * mono[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

} // namespace

std::optional<std::size_t> OnsetFrame(const Preview& recording) {
    if (recording.Frames() == 0 || recording.sampleRate <= 0)
        return std::nullopt;
    const std::vector<float> mono = MixedDown(recording);
    const auto detected = DetectedOnset(mono, recording.sampleRate);
    if (!detected)
        return std::nullopt;
    // The noise is what comes before the stretch where the sound may start.
    const std::size_t from =
        *detected > kLookBackHops * kOnsetHop ? *detected - kLookBackHops * kOnsetHop : 0;
    const double threshold = std::max(kLeastRise, kAboveNoise * Rms(mono, 0, from));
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
