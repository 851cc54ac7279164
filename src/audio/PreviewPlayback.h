#pragma once

#include "preview/Preview.h"

#include <memory>
#include <string>

namespace an1x::audio {

// Plays previews on an audio output, one at a time, each at the gain the
// caller gives (the loudness match of the preview's analysis), limited so
// that no sample leaves full scale. Play and Stop come from one thread; the
// sound goes on RtAudio's.
class PreviewPlayback {
public:
    PreviewPlayback();
    ~PreviewPlayback();
    PreviewPlayback(const PreviewPlayback&) = delete;
    PreviewPlayback& operator=(const PreviewPlayback&) = delete;

    // Opens the output `port` (its whole name, AudioPorts). False with why.
    [[nodiscard]] bool Open(const std::string& port, std::string& reason);
    void Close();
    const std::string& Port() const { return port_; }

    // Starts `heard` at `gain` (a factor, 1 as recorded), ending whatever
    // played before. False with why (no output open, the device went away).
    [[nodiscard]] bool Play(const preview::Preview& heard, double gain, std::string& reason);
    void Stop();
    bool IsPlaying() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::string port_;
};

} // namespace an1x::audio
