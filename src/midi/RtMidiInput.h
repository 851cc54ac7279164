#pragma once

#include "midi/MidiInput.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class RtMidiIn;

namespace an1x::midi {

struct RtMidiReports;

// MIDI input through RtMidi, with ports named as RtMidiOutput names them.
// Messages arrive on RtMidi's own thread and wait in a queue of our own
// until Receive takes them.
class RtMidiInput : public MidiInput {
public:
    explicit RtMidiInput(std::string clientName = "AN1x Splicor");
    ~RtMidiInput() override;

    std::vector<std::string> ListPorts() override;
    [[nodiscard]] std::string Open(const std::string& port) override;
    void Close() override;
    std::string OpenPort() const override { return openPort_; }
    std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds wait) override;

private:
    static void Arrived(double seconds, std::vector<unsigned char>* message, void* self);

    std::string clientName_;
    std::unique_ptr<RtMidiIn> in_;
    std::string openPort_;
    std::unique_ptr<RtMidiReports> reports_;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::vector<std::uint8_t>> messages_;
};

} // namespace an1x::midi
