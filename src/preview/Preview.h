#pragma once

#include <cstddef>
#include <vector>

namespace an1x::preview {

// One note of one sound as heard: what the synth sent to the audio input
// while the note was held and for the tail after it, or what a stand-in
// rendered. Samples are interleaved floats at full scale +-1.
struct Preview {
    int sampleRate = 48000;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
};

} // namespace an1x::preview
