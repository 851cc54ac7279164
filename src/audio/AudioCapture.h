#pragma once

#include "audio/AudioPorts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace an1x::audio {

// What an audio input has delivered since it was opened: a running count
// of frames, and the samples, interleaved, kept from a frame the reader
// chooses. Opened on a port by its whole name (AudioPorts); the stream runs
// on RtAudio's thread, the reader may be any one thread.
class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    // Opens `port` and starts it: `channels` channels from `firstChannel`
    // (1 for the first). False with why in `reason`: the device is missing,
    // taken by another program, or lacks those channels.
    [[nodiscard]] bool Open(const std::string& port, int firstChannel, int channels,
                            std::string& reason);
    void Close();
    bool IsOpen() const;
    const std::string& Port() const { return port_; }

    int SampleRate() const;
    int Channels() const;
    // Frames delivered since Open.
    std::int64_t Frames() const;
    // How often since Open the system said it lost input it could not hand
    // over in time: a recording over a change of this count has a hole.
    std::int64_t Gaps() const;
    // Keeps what arrives from `frame` on (earlier frames are let go, and
    // so are all but the last few minutes of an input nobody reads).
    void KeepFrom(std::int64_t frame);
    // The frames from `begin` to `end` that have arrived and are kept,
    // interleaved.
    std::vector<float> Take(std::int64_t begin, std::int64_t end) const;
    // Why the stream stopped, once it has (the device went away); empty
    // while it runs.
    std::string Failure() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::string port_;
};

} // namespace an1x::audio
