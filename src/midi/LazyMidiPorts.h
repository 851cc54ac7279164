#pragma once

#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/MidiPortsLoader.h"

#include <memory>
#include <string>

namespace an1x::midi {

// Stand-ins for the MIDI ports of the module (MidiPortsModule.h): each loads
// the module on the first call that needs a MIDI system and hands every call
// on to the port it makes there. Until then the program has loaded nothing of
// RtMidi, ALSA or JACK. Where the module cannot be loaded, no ports are
// listed and every call that reports fails with "MIDI is not available: "
// and the reason. Closing, asking for the open port and receiving never load
// it: before a port is made, none is open. Like the ports themselves, each
// stand-in is used from one thread.

// What the output and input stand-ins share: the port of the module, made on
// the first Get(), and the calls both interfaces have. When the port cannot
// be made, Get() returns null from then on and Failure() says why.
template <typename Port> class LazyPort : public Port {
public:
    LazyPort(QStringList folders, std::string clientName)
        : folders_(std::move(folders)), clientName_(std::move(clientName)) {}

    std::vector<std::string> ListPorts() override;
    [[nodiscard]] std::string Open(const std::string& port) override;
    void Close() override;
    std::string OpenPort() const override;

protected:
    Port* Get() {
        if (!tried_)
            Make();
        return port_.get();
    }
    Port* IfMade() const { return port_.get(); }
    const std::string& Failure() const { return failure_; }

private:
    void Make();

    QStringList folders_;
    std::string clientName_;
    bool tried_ = false;
    std::unique_ptr<Port> port_;
    std::string failure_;
};

class LazyMidiOutput : public LazyPort<MidiOutput> {
public:
    explicit LazyMidiOutput(QStringList folders = MidiPortsFolders(),
                            std::string clientName = "AN1x Splicor");

    [[nodiscard]] std::string Send(std::span<const std::uint8_t> message) override;
    std::string Missing() const override { return Failure(); }
};

class LazyMidiInput : public LazyPort<MidiInput> {
public:
    explicit LazyMidiInput(QStringList folders = MidiPortsFolders(),
                           std::string clientName = "AN1x Splicor");

    std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds wait) override;
};

} // namespace an1x::midi
