/*
 * Turns a preview into one channel and that channel into magnitude spectra, from which a timbre or
 * a single brightness figure can be drawn. FrameHop gives the step between frames, FftSizeFor the
 * transform size for that step, and SpectraOf fills one flat array with both. Nothing is kept
 * between calls.
 */
#include "preview/FrameSpectra.h"

#include <algorithm>
#include <cmath>
#include <kiss_fftr.h>
#include <memory>
#include <numbers>

namespace an1x::preview {

std::vector<float> MixedDown(const Preview& preview) {
    const std::size_t frames = preview.Frames();
    const auto channels = static_cast<std::size_t>(std::max(preview.channels, 1));
    if (channels == 1)
        return {preview.samples.begin(), preview.samples.begin() + static_cast<long>(frames)};
    std::vector<float> mono(frames);
    const float share = 1.0f / static_cast<float>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < channels; ++c)
            sum += preview.samples[i * channels + c];
        mono[i] = sum * share;
    }
    return mono;
}

int FrameHop(int sampleRate) {
    // 48000 Hz gives 960 samples, about 20 ms. The lower bound of 1 keeps SpectraOf from dividing
    // by zero at rates under 50.
    return std::max(1, sampleRate / 50);
}

int FftSizeFor(int hop) {
    int size = 16;
    // Doubling keeps the size a power of two: a hop of 960 needs 1920 samples and gets 2048.
    while (size < 2 * hop)
        size *= 2;
    return size;
}

Spectra SpectraOf(const std::vector<float>& mono, int sampleRate, int hop, int fftSize) {
    Spectra spectra;
    spectra.fftSize = fftSize;
    spectra.hop = hop;
    spectra.binHz = static_cast<double>(sampleRate) / fftSize;
    // Rounded up, so a partial last hop gets its own frame: 1000 samples at a hop of 960 give 2.
    // Every frame thus starts inside the signal, and the subtraction for `available` cannot wrap.
    spectra.frames =
        (mono.size() + static_cast<std::size_t>(hop) - 1) / static_cast<std::size_t>(hop);
    const std::size_t bins = spectra.Bins();
    spectra.magnitudes.resize(spectra.frames * bins);

    const auto release = [](kiss_fftr_cfg state) { kiss_fftr_free(state); };
    const std::unique_ptr<kiss_fftr_state, decltype(release)> plan(
        kiss_fftr_alloc(fftSize, 0, nullptr, nullptr), release);
    const auto size = static_cast<std::size_t>(fftSize);
    std::vector<float> window(size);
    for (std::size_t i = 0; i < size; ++i)
        window[i] = static_cast<float>(
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / fftSize));
    std::vector<float> input(size);
    std::vector<kiss_fft_cpx> output(bins);
    for (std::size_t t = 0; t < spectra.frames; ++t) {
        const std::size_t start = t * static_cast<std::size_t>(hop);
        const std::size_t available = std::min(size, mono.size() - start);
        for (std::size_t i = 0; i < available; ++i)
            input[i] = mono[start + i] * window[i];
        // The buffer is reused, so without this a short frame would still hold the previous
        // frame's samples.
        std::fill(input.begin() + static_cast<long>(available), input.end(), 0.0f);
        kiss_fftr(plan.get(), input.data(), output.data());
        float* frame = spectra.magnitudes.data() + t * bins;
        for (std::size_t b = 0; b < bins; ++b)
            frame[b] = std::hypot(output[b].r, output[b].i);
    }
    return spectra;
}

double Centroid(const Spectra& spectra) {
    const std::size_t bins = spectra.Bins();
    double weighted = 0.0;
    double total = 0.0;
    for (std::size_t t = 0; t < spectra.frames; ++t) {
        const float* frame = spectra.Frame(t);
        // The lowest bin is the offset, not the sound.
        for (std::size_t b = 1; b < bins; ++b) {
            weighted += static_cast<double>(b) * frame[b];
            total += frame[b];
        }
    }
    // The mean bin times the bin width: bin 100 at 23.4375 Hz is 2343.75 Hz.
    return total > 0.0 ? weighted / total * spectra.binHz : 0.0;
}

} // namespace an1x::preview
