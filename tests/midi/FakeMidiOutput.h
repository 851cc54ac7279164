#pragma once

#include "midi/MidiOutput.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace an1x::test {

// A MIDI output that records what it is sent and when, and fails on demand.
class FakeMidiOutput : public midi::MidiOutput {
public:
    struct Sent {
        std::vector<std::uint8_t> bytes;
        qint64 atNs;
    };

    FakeMidiOutput() { clock_.start(); }

    std::vector<std::string> ports{"Fake: synth"};
    std::vector<Sent> sent;
    // Send fails for the message with this index (0 for the first sent).
    int failAt = -1;
    // Why there is no MIDI system at all, as the program's stand-in says it.
    std::string missing;

    std::vector<std::string> ListPorts() override { return ports; }

    std::string Open(const std::string& port) override {
        Close();
        if (std::find(ports.begin(), ports.end(), port) == ports.end())
            return "no port named " + port;
        open_ = port;
        return {};
    }

    void Close() override { open_.clear(); }
    std::string OpenPort() const override { return open_; }
    std::string Missing() const override { return missing; }

    std::string Send(std::span<const std::uint8_t> message) override {
        if (open_.empty())
            return "no MIDI output port is open";
        if (attempts_++ == failAt)
            return "the cable came out";
        sent.push_back({{message.begin(), message.end()}, clock_.nsecsElapsed()});
        return {};
    }

private:
    QElapsedTimer clock_;
    std::string open_;
    int attempts_ = 0;
};

} // namespace an1x::test
