/*
 * Puts off loading the MIDI module until a call needs a port. Listing, opening and sending go
 * through Get, whose first call runs Make; closing, naming the open port and receiving go through
 * IfMade and load nothing. Make leaves either a port or a failure text behind.
 */
#include "midi/LazyMidiPorts.h"

#include <type_traits>

namespace an1x::midi {

template <typename Port> void LazyPort<Port>::Make() {
    // Set before the attempt, so a failed load is final: Get does not run Make again.
    tried_ = true;
    const MidiPortsFactories factories = LoadMidiPorts(folders_);
    if (factories.failure.isEmpty()) {
        if constexpr (std::is_same_v<Port, MidiOutput>)
            port_.reset(factories.newOutput(clientName_.c_str()));
        else
            port_.reset(factories.newInput(clientName_.c_str()));
    }
    // Also covers a factory that returned null, where factories.failure is empty and a text of its
    // own is needed.
    if (!port_)
        failure_ = "MIDI is not available: " + (factories.failure.isEmpty()
                                                    ? std::string("the MIDI module made no port")
                                                    : factories.failure.toStdString());
}

template <typename Port> std::vector<std::string> LazyPort<Port>::ListPorts() {
    Port* real = Get();
    return real != nullptr ? real->ListPorts() : std::vector<std::string>();
}

template <typename Port> std::string LazyPort<Port>::Open(const std::string& port) {
    Port* real = Get();
    return real != nullptr ? real->Open(port) : Failure();
}

template <typename Port> void LazyPort<Port>::Close() {
    if (Port* real = IfMade())
        real->Close();
}

template <typename Port> std::string LazyPort<Port>::OpenPort() const {
    const Port* real = IfMade();
    return real != nullptr ? real->OpenPort() : std::string();
}

// The member bodies are visible only here, so other files link only against the versions
// instantiated here.
template class LazyPort<MidiOutput>;
template class LazyPort<MidiInput>;

LazyMidiOutput::LazyMidiOutput(QStringList folders, std::string clientName)
    : LazyPort(std::move(folders), std::move(clientName)) {}

std::string LazyMidiOutput::Send(std::span<const std::uint8_t> message) {
    MidiOutput* real = Get();
    return real != nullptr ? real->Send(message) : Failure();
}

LazyMidiInput::LazyMidiInput(QStringList folders, std::string clientName)
    : LazyPort(std::move(folders), std::move(clientName)) {}

std::optional<std::vector<std::uint8_t>> LazyMidiInput::Receive(std::chrono::milliseconds wait) {
    // Without a port this returns at once rather than waiting out `wait`.
    MidiInput* real = IfMade();
    return real != nullptr ? real->Receive(wait) : std::nullopt;
}

} // namespace an1x::midi
