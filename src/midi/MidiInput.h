#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace an1x::midi {

// A MIDI input port that whole messages arrive through, SysEx included;
// MIDI clock and active sensing are left out. Each call reports failure in
// its result and never throws, so a MIDI layer that is missing or breaks
// cannot stop the program.
class MidiInput {
public:
    virtual ~MidiInput() = default;

    // Names of the ports that can be opened now; empty when there is no MIDI
    // system at all.
    virtual std::vector<std::string> ListPorts() = 0;
    // Opens the named port, closing any port open before. Only what arrives
    // from now on is received. Returns an empty string on success,
    // otherwise the reason.
    [[nodiscard]] virtual std::string Open(const std::string& port) = 0;
    virtual void Close() = 0;
    // The name of the open port; empty when none is open.
    virtual std::string OpenPort() const = 0;
    // The oldest message that has arrived and not been taken yet, waiting up
    // to `wait` for one. Nothing when none arrives in that time.
    virtual std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds wait) = 0;
};

} // namespace an1x::midi
