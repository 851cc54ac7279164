/*
 * Builds the test signals as interleaved samples: Tone and Silence make a recording, and the
 * others take one and return a changed one, so calls can be nested. The nesting order counts:
 * noise added after Delayed or WithRelease fills the lead-in and does not fade with the note.
 */
#include "PreviewFixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace an1x::test {

using preview::Preview;

namespace {

// The phase is in cycles, from 0 up to but not including 1. At 0.25 the sine and the square give 1
// and the saw -0.5.
double WaveAt(Wave wave, double phase) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2.0 * phase - 1.0;
    }
    return 0.0;
}

} // namespace

Preview Tone(Wave wave, double hz, double amplitude, double seconds, int sampleRate, int channels) {
    Preview tone{sampleRate, channels, {}};
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    tone.samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // Worked out from the frame index, not summed, so rounding errors do not build up. At 1000
        // Hz and 48000 frames a second, frame 60 gives 1.25, which wraps to 0.25.
        const double phase = std::fmod(hz * static_cast<double>(i) / sampleRate, 1.0);
        const auto sample =
            static_cast<float>(std::clamp(amplitude * WaveAt(wave, phase), -1.0, 1.0));
        tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(channels), sample);
    }
    return tone;
}

Preview Silence(double seconds, int sampleRate) {
    return Preview{sampleRate, 1,
                   std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), 0.0f)};
}

Preview WithRelease(Preview preview, double holdSeconds, double releaseSeconds) {
    const auto channels = static_cast<std::size_t>(preview.channels);
    const auto held = static_cast<std::size_t>(holdSeconds * preview.sampleRate);
    // The fade starts with a factor of 1, so the level does not jump; a hold past the end changes
    // nothing.
    for (std::size_t i = held; i < preview.Frames(); ++i) {
        const double after = static_cast<double>(i - held) / preview.sampleRate;
        const auto level = static_cast<float>(std::exp(-after / releaseSeconds));
        for (std::size_t c = 0; c < channels; ++c)
            preview.samples[i * channels + c] *= level;
    }
    return preview;
}

Preview WithAttack(Preview preview, double attackSeconds) {
    const auto channels = static_cast<std::size_t>(preview.channels);
    // Capped at the preview's length to keep the loop inside it. An attack of 0 skips the loop and
    // with it a division by zero.
    const auto rising =
        std::min(preview.Frames(), static_cast<std::size_t>(attackSeconds * preview.sampleRate));
    for (std::size_t i = 0; i < rising; ++i)
        for (std::size_t c = 0; c < channels; ++c)
            preview.samples[i * channels + c] *= static_cast<float>(i) / static_cast<float>(rising);
    return preview;
}

Preview Delayed(const Preview& preview, double seconds) {
    Preview delayed{preview.sampleRate, preview.channels, {}};
    // Cut to whole frames before the channels are counted, so the channels stay in step.
    delayed.samples.assign(static_cast<std::size_t>(seconds * preview.sampleRate) *
                               static_cast<std::size_t>(preview.channels),
                           0.0f);
    delayed.samples.insert(delayed.samples.end(), preview.samples.begin(), preview.samples.end());
    return delayed;
}

Preview WithNoise(Preview preview, double rmsDbfs, std::uint32_t seed) {
    std::mt19937 generator(seed);
    // -80 dBFS gives a deviation of 0.0001. The sum is not clamped, so a loud tone can pass full
    // scale.
    std::normal_distribution<float> noise(0.0f, static_cast<float>(std::pow(10.0, rmsDbfs / 20.0)));
    for (float& sample : preview.samples)
        sample += noise(generator);
    return preview;
}

} // namespace an1x::test
