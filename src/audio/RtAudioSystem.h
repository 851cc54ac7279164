#pragma once

// What AudioPorts, AudioCapture and PreviewPlayback share: which audio
// systems there are, their names, and devices named "SYSTEM: device".

#include "audio/AudioPorts.h"

#include <RtAudio.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace an1x::audio {

// Every audio system RtAudio was built with, but its dummy.
std::vector<RtAudio::Api> Systems();
// "ALSA", "JACK", "PulseAudio", or RtAudio's own name for the others.
std::string SystemName(RtAudio::Api api);

// A client of `api` that prints nothing, or null when it cannot be made.
std::unique_ptr<RtAudio> Connect(RtAudio::Api api);

// A device found by its whole name: its system's client, its number there
// and what it offers.
struct FoundDevice {
    std::unique_ptr<RtAudio> client;
    unsigned index = 0;
    RtAudio::DeviceInfo info;
};
// The device named `port`; nothing, with why in `reason`, when it is not
// there now.
[[nodiscard]] std::optional<FoundDevice> FindDevice(const std::string& port, Direction direction,
                                                    std::string& reason);
// Whether a device of that name is there now.
bool DeviceIsThere(const std::string& port, Direction direction);

// The rate to open `info` at: its preferred one, else 48000 where it has
// it, else its highest.
unsigned ChosenRate(const RtAudio::DeviceInfo& info);

// Opens and starts a stream of float samples on `client`, one way or the
// other (the parameters of the other way null), named as the program; on
// failure false, with why in `reason` in the words a user knows (a busy
// device is taken by another program).
[[nodiscard]] bool StartStream(RtAudio& client, const std::string& port,
                               RtAudio::StreamParameters* output, RtAudio::StreamParameters* input,
                               unsigned rate, unsigned bufferFrames, RtAudioCallback callback,
                               void* user, RtAudioErrorCallback errors, std::string& reason);
// Stops and closes `client`'s stream, if it has one; a device that has gone
// cannot be stopped, and the stream goes with it.
void EndStream(RtAudio& client);

} // namespace an1x::audio
