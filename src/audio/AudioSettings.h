#pragma once

#include <string>

namespace an1x::audio {

// Where the synth is heard and where previews are played: the audio side
// of the wiring, beside the MIDI settings. Ports are named as AudioPorts
// lists them; an empty name means none chosen.
struct AudioSettings {
    // The audio input the synth's output is wired to, and the channels it
    // comes in on: `inputChannels` of them from `firstInputChannel` (1 for
    // the first), so a stereo synth on inputs 3 and 4 is 3 and 2.
    std::string input;
    int firstInputChannel = 1;
    int inputChannels = 1;
    // Where previews are played.
    std::string output;
    // The MIDI channel the synth receives notes on, 1 to 16.
    int noteChannel = 1;
};

inline constexpr int kFirstNoteChannel = 1;
inline constexpr int kLastNoteChannel = 16;
inline constexpr int kMostInputChannels = 2;

} // namespace an1x::audio
