#pragma once

#include <optional>
#include <string>
#include <vector>

namespace an1x::audio {

// One audio device as RtAudio offers it, named as MIDI ports are: the
// system's name, ": ", and the device's own, e.g. "JACK: system" or
// "ALSA: hw:USB Audio,0".
struct AudioPort {
    std::string name;
    int inputChannels = 0;
    int outputChannels = 0;
    // The rate the device prefers, in frames a second.
    int sampleRate = 0;
};

enum class Direction { Input, Output };

// Every audio device of every system RtAudio was built with that has
// channels that way, in the systems' order; empty when there is none.
std::vector<AudioPort> ListAudioPorts(Direction direction);

// The first port of that direction whose name holds `text` in any case, as
// --port chooses MIDI ports; nothing, with why (and the ports there are) in
// `reason`, when none does.
[[nodiscard]] std::optional<AudioPort> FindAudioPort(Direction direction, const std::string& text,
                                                     std::string& reason);

// "input" or "output", for the words that name a port.
const char* DirectionName(Direction direction);

} // namespace an1x::audio
