#pragma once

#include "midi/MidiOutput.h"

#include <memory>

class RtMidiOut;

namespace an1x::midi {

struct RtMidiReports;

// MIDI output through RtMidi. Every MIDI system RtMidi was built with is
// offered (ALSA and JACK on Linux); a port's name is the system's name, ": ",
// and the port's own name, e.g. "JACK: synth:midi_in".
class RtMidiOutput : public MidiOutput {
public:
    explicit RtMidiOutput(std::string clientName = "AN1x Splicor");
    ~RtMidiOutput() override;

    std::vector<std::string> ListPorts() override;
    [[nodiscard]] std::string Open(const std::string& port) override;
    void Close() override;
    std::string OpenPort() const override { return openPort_; }
    [[nodiscard]] std::string Send(std::span<const std::uint8_t> message) override;

private:
    std::string clientName_;
    std::unique_ptr<RtMidiOut> out_;
    std::string openPort_;
    // What RtMidi reports about the open port, instead of printing it.
    std::unique_ptr<RtMidiReports> reports_;
};

} // namespace an1x::midi
