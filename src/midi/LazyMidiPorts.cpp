#include "midi/LazyMidiPorts.h"

#include <type_traits>

namespace an1x::midi {

template <typename Port> void ModulePort<Port>::Make() {
    tried_ = true;
    const MidiPortsFactories factories = LoadMidiPorts(folders_);
    if (factories.failure.isEmpty()) {
        if constexpr (std::is_same_v<Port, MidiOutput>)
            port_.reset(factories.newOutput(clientName_.c_str()));
        else
            port_.reset(factories.newInput(clientName_.c_str()));
    }
    if (!port_)
        failure_ = "MIDI is not available: " + (factories.failure.isEmpty()
                                                    ? std::string("the MIDI module made no port")
                                                    : factories.failure.toStdString());
}

template class ModulePort<MidiOutput>;
template class ModulePort<MidiInput>;

LazyMidiOutput::LazyMidiOutput(QStringList folders, std::string clientName)
    : port_(std::move(folders), std::move(clientName)) {}

std::vector<std::string> LazyMidiOutput::ListPorts() {
    MidiOutput* real = port_.Get();
    return real != nullptr ? real->ListPorts() : std::vector<std::string>();
}

std::string LazyMidiOutput::Open(const std::string& port) {
    MidiOutput* real = port_.Get();
    return real != nullptr ? real->Open(port) : port_.Failure();
}

void LazyMidiOutput::Close() {
    if (MidiOutput* real = port_.IfMade())
        real->Close();
}

std::string LazyMidiOutput::OpenPort() const {
    const MidiOutput* real = port_.IfMade();
    return real != nullptr ? real->OpenPort() : std::string();
}

std::string LazyMidiOutput::Send(std::span<const std::uint8_t> message) {
    MidiOutput* real = port_.Get();
    return real != nullptr ? real->Send(message) : port_.Failure();
}

LazyMidiInput::LazyMidiInput(QStringList folders, std::string clientName)
    : port_(std::move(folders), std::move(clientName)) {}

std::vector<std::string> LazyMidiInput::ListPorts() {
    MidiInput* real = port_.Get();
    return real != nullptr ? real->ListPorts() : std::vector<std::string>();
}

std::string LazyMidiInput::Open(const std::string& port) {
    MidiInput* real = port_.Get();
    return real != nullptr ? real->Open(port) : port_.Failure();
}

void LazyMidiInput::Close() {
    if (MidiInput* real = port_.IfMade())
        real->Close();
}

std::string LazyMidiInput::OpenPort() const {
    const MidiInput* real = port_.IfMade();
    return real != nullptr ? real->OpenPort() : std::string();
}

std::optional<std::vector<std::uint8_t>> LazyMidiInput::Receive(std::chrono::milliseconds wait) {
    MidiInput* real = port_.IfMade();
    return real != nullptr ? real->Receive(wait) : std::nullopt;
}

} // namespace an1x::midi
