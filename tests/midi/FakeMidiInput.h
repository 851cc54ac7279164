/*
 * Stands in for a MIDI input: a test queues messages, and once a listed port is open they are
 * handed out one by one, oldest first. Closing or reopening leaves the queue as it is.
 */
#pragma once

#include "midi/MidiInput.h"

#include <algorithm>
#include <deque>

namespace an1x::test {

// A MIDI input with one port, which hands out what a test puts in
// `arriving`; it never waits.
class FakeMidiInput : public midi::MidiInput {
public:
    std::vector<std::string> ports{"Fake: synth"};
    std::deque<std::vector<std::uint8_t>> arriving;

    std::vector<std::string> ListPorts() override { return ports; }
    std::string Open(const std::string& port) override {
        // Closing first means that a refused name leaves no port open, not the earlier one.
        Close();
        if (std::find(ports.begin(), ports.end(), port) == ports.end())
            return "no port named " + port;
        open_ = port;
        return {};
    }
    void Close() override { open_.clear(); }
    std::string OpenPort() const override { return open_; }
    std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds) override {
        if (open_.empty() || arriving.empty())
            return std::nullopt;
        std::vector<std::uint8_t> message = std::move(arriving.front());
        arriving.pop_front();
        return message;
    }

private:
    std::string open_;
};

} // namespace an1x::test
