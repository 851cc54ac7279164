#pragma once

// What RtMidiOutput and RtMidiInput share: which MIDI systems there are,
// the names users know them by, and ports named "SYSTEM: port".

#include <RtMidi.h>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace an1x::midi {

// Every MIDI system RtMidi was built with, but its dummy.
std::vector<RtMidi::Api> Systems();
// "ALSA", "JACK", or RtMidi's own name for the others.
std::string SystemName(RtMidi::Api api);
// Where the system's name ends and the port's own begins in a port name.
inline constexpr const char* kSystemSeparator = ": ";

// Collects what RtMidi reports: with a callback set it reports rather than
// throwing or printing.
struct RtMidiReports {
    std::string text;
    bool failed = false;

    void Clear() { *this = {}; }
    static void Collect(RtMidiError::Type type, const std::string& text, void* self);
};

// Keeps the MIDI systems' own complaints off standard error while it
// lives: what RtMidi prints while it makes a client, before a callback can
// take its reports, and what ALSA and JACK print themselves (no sequencer,
// no server). Whatever matters reaches the caller as a result.
class QuietMidiSystems {
public:
    QuietMidiSystems();
    ~QuietMidiSystems();
    QuietMidiSystems(const QuietMidiSystems&) = delete;
    QuietMidiSystems& operator=(const QuietMidiSystems&) = delete;

private:
    std::streambuf* saved_;
};

// A client of `api` (RtMidiIn or RtMidiOut) that reports to `reports`, or
// null when that system is not there (no ALSA sequencer, no JACK server).
template <typename Client>
std::unique_ptr<Client> Connect(RtMidi::Api api, const std::string& clientName,
                                RtMidiReports& reports) {
    try {
        const QuietMidiSystems quiet;
        auto client = std::make_unique<Client>(api, clientName);
        client->setErrorCallback(&RtMidiReports::Collect, &reports);
        return client;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The ports a client of kind `Client` can open in every system.
template <typename Client> std::vector<std::string> ListPortsOf(const std::string& clientName) {
    std::vector<std::string> ports;
    for (const RtMidi::Api api : Systems()) {
        RtMidiReports reports;
        const std::unique_ptr<Client> probe = Connect<Client>(api, clientName, reports);
        if (!probe)
            continue;
        try {
            const unsigned count = probe->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                const std::string name = probe->getPortName(i);
                if (!name.empty())
                    ports.push_back(SystemName(api) + kSystemSeparator + name);
            }
        } catch (const std::exception&) {
            // A system that fails while listing simply offers nothing.
        }
    }
    return ports;
}

// Opens the port named `port` (as ListPortsOf names it) in a new client
// that reports to `reports`, and hands the client over in `opened`.
// `prepare` runs on the client before its port opens. Returns an empty
// string on success, otherwise the reason.
template <typename Client, typename Prepare>
[[nodiscard]] std::string OpenNamed(const std::string& port, const std::string& clientName,
                                    RtMidiReports& reports, Prepare prepare,
                                    std::unique_ptr<Client>& opened) {
    for (const RtMidi::Api api : Systems()) {
        const std::string prefix = SystemName(api) + kSystemSeparator;
        if (!port.starts_with(prefix))
            continue;
        const std::string wanted = port.substr(prefix.size());
        reports.Clear();
        std::unique_ptr<Client> client = Connect<Client>(api, clientName, reports);
        if (!client)
            return SystemName(api) + " is not available";
        try {
            for (unsigned i = 0, count = client->getPortCount(); i < count; ++i) {
                if (client->getPortName(i) != wanted)
                    continue;
                prepare(*client);
                client->openPort(i, clientName);
                if (reports.failed || !client->isPortOpen())
                    return reports.text.empty() ? "the port could not be opened" : reports.text;
                opened = std::move(client);
                return {};
            }
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no port named " + wanted;
    }
    return "no MIDI system offers " + port;
}

} // namespace an1x::midi
