#pragma once

#include "SynthStandIn.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"

#include <algorithm>
#include <deque>

namespace an1x::test {

// The synth on the other end of a MIDI cable, in-process: what goes out
// through `output`'s port kSynthPort reaches the stand-in, and its answers come back through
// `input` at once. Receive never waits: an answer that is not there is a
// wait that ran out.
class FakeSynth {
public:
    explicit FakeSynth(SynthStandIn standIn) : standIn_(std::move(standIn)) {}

    SynthStandIn& StandIn() { return standIn_; }

    // Everything sent, in order.
    std::vector<Bytes> sent;
    // How long each Receive was willing to wait, in order.
    std::vector<std::chrono::milliseconds> waits;
    // Send fails for the message with this index (0 for the first sent).
    int failAt = -1;

    template <typename Interface> class Port : public Interface {
    public:
        Port(FakeSynth& synth, std::vector<std::string> names)
            : ports(std::move(names)), synth_(synth) {}

        // What ListPorts offers.
        std::vector<std::string> ports;

        std::vector<std::string> ListPorts() override { return ports; }
        std::string Open(const std::string& port) override {
            Close();
            if (std::ranges::find(ports, port) == ports.end())
                return "no port named " + port;
            open_ = port;
            return {};
        }
        void Close() override { open_.clear(); }
        std::string OpenPort() const override { return open_; }

    protected:
        FakeSynth& synth_;
        std::string open_;
    };

    class Input : public Port<midi::MidiInput> {
    public:
        using Port::Port;
        std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds wait) override {
            synth_.waits.push_back(wait);
            if (open_.empty() || synth_.arriving_.empty())
                return std::nullopt;
            Bytes message = std::move(synth_.arriving_.front());
            synth_.arriving_.pop_front();
            return message;
        }
    };

    class Output : public Port<midi::MidiOutput> {
    public:
        using Port::Port;
        std::string Send(std::span<const std::uint8_t> message) override {
            if (open_.empty())
                return "no MIDI output port is open";
            if (static_cast<int>(synth_.sent.size()) == synth_.failAt)
                return "the cable came out";
            synth_.sent.emplace_back(message.begin(), message.end());
            if (open_ != kSynthPort)
                return {};
            for (Bytes& answer : synth_.standIn_.Receive(message))
                synth_.arriving_.push_back(std::move(answer));
            return {};
        }
    };

    // A USB interface has the same name both ways; a port that leads
    // nowhere comes first.
    static constexpr const char* kSynthPort = "Fake: UM-ONE";
    Input input{*this, {"Fake: Midi Through", kSynthPort}};
    Output output{*this, {"Fake: Midi Through", kSynthPort}};

private:
    SynthStandIn standIn_;
    std::deque<Bytes> arriving_;
};

} // namespace an1x::test
