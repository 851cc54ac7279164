/*
 * Computes one gain from a preview's figures and applies it to a copy, leaving the recording
 * unchanged.
 */
#include "preview/PlaybackGain.h"

#include <algorithm>
#include <cmath>

namespace an1x::preview {

double PlaybackGain(const Analysis& analysis) {
    if (analysis.flags.silent || !std::isfinite(analysis.loudnessLufs))
        return 1.0;
    double gainDb = kPlaybackLufs - analysis.loudnessLufs;
    // At -30 LUFS and a -5 dBTP peak, loudness asks for +7 dB but the ceiling allows +4, a factor
    // of about 1.58.
    if (std::isfinite(analysis.truePeakDbtp))
        gainDb = std::min(gainDb, kPlaybackCeilingDbtp - analysis.truePeakDbtp);
    return std::pow(10.0, gainDb / 20.0);
}

Preview WithGain(const Preview& preview, double gain) {
    Preview scaled = preview;
    const auto factor = static_cast<float>(gain);
    for (float& sample : scaled.samples)
        sample *= factor;
    return scaled;
}

} // namespace an1x::preview
