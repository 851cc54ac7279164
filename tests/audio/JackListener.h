#pragma once

#include <mutex>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace an1x::test {

// A JACK client with one audio input, NAME:in, that keeps all it hears:
// the audio device RtAudio offers as NAME, for playback to reach.
class JackListener {
public:
    explicit JackListener(std::string name);
    ~JackListener();
    JackListener(const JackListener&) = delete;
    JackListener& operator=(const JackListener&) = delete;

    // Empty, or why it could not join the server.
    const std::string& Failure() const { return failure_; }
    int SampleRate() const { return rate_; }
    std::vector<float> Heard();

private:
    static int Process(unsigned frames, void* self);

    _jack_client* client_ = nullptr;
    _jack_port* in_ = nullptr;
    std::string failure_;
    int rate_ = 0;
    std::mutex mutex_;
    std::vector<float> heard_;
};

} // namespace an1x::test
