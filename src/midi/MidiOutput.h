#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace an1x::midi {

// A MIDI output port that whole messages can be sent through. Each call
// reports failure in its result and never throws, so a MIDI layer that is
// missing or breaks cannot stop the program.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    // Names of the ports that can be opened now; empty when there is no MIDI
    // system at all.
    virtual std::vector<std::string> ListPorts() = 0;
    // Opens the named port, closing any port open before. Returns an empty
    // string on success, otherwise the reason.
    [[nodiscard]] virtual std::string Open(const std::string& port) = 0;
    virtual void Close() = 0;
    // The name of the open port; empty when none is open.
    virtual std::string OpenPort() const = 0;
    // Sends one complete message. Returns an empty string on success,
    // otherwise the reason.
    [[nodiscard]] virtual std::string Send(std::span<const std::uint8_t> message) = 0;
    // Why no MIDI system could be asked for ports at all, once ListPorts has
    // found none for that reason (the program's MIDI module could not be
    // loaded); empty otherwise.
    virtual std::string Missing() const { return {}; }
};

} // namespace an1x::midi
