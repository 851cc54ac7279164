#include "midi/RtMidiOutput.h"

#include <RtMidi.h>
#include <exception>

namespace an1x::midi {
namespace {

constexpr const char* kSeparator = ": ";

std::vector<RtMidi::Api> Systems() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    std::erase(apis, RtMidi::RTMIDI_DUMMY);
    return apis;
}

// The names users know the systems by.
std::string SystemName(RtMidi::Api api) {
    switch (api) {
    case RtMidi::LINUX_ALSA:
        return "ALSA";
    case RtMidi::UNIX_JACK:
        return "JACK";
    default:
        return RtMidi::getApiDisplayName(api);
    }
}

} // namespace

// Collects what RtMidi reports: with a callback set it reports rather than
// throwing or printing.
struct RtMidiReports {
    std::string text;
    bool failed = false;

    void Clear() { *this = {}; }

    static void Collect(RtMidiError::Type type, const std::string& text, void* self) {
        auto& reports = *static_cast<RtMidiReports*>(self);
        reports.text = text;
        reports.failed =
            reports.failed || (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING);
    }
};

namespace {

// A client of `api`, or null when that system is not there (no ALSA
// sequencer, no JACK server).
std::unique_ptr<RtMidiOut> Connect(RtMidi::Api api, const std::string& clientName,
                                   RtMidiReports& reports) {
    try {
        auto out = std::make_unique<RtMidiOut>(api, clientName);
        out->setErrorCallback(&RtMidiReports::Collect, &reports);
        return out;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

RtMidiOutput::RtMidiOutput(std::string clientName)
    : clientName_(std::move(clientName)), reports_(std::make_unique<RtMidiReports>()) {}

RtMidiOutput::~RtMidiOutput() {
    Close();
}

std::vector<std::string> RtMidiOutput::ListPorts() {
    std::vector<std::string> ports;
    for (const RtMidi::Api api : Systems()) {
        RtMidiReports reports;
        const std::unique_ptr<RtMidiOut> probe = Connect(api, clientName_, reports);
        if (!probe)
            continue;
        try {
            const unsigned count = probe->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                const std::string name = probe->getPortName(i);
                if (!name.empty())
                    ports.push_back(SystemName(api) + kSeparator + name);
            }
        } catch (const std::exception&) {
            // A system that fails while listing simply offers nothing.
        }
    }
    return ports;
}

std::string RtMidiOutput::Open(const std::string& port) {
    Close();
    for (const RtMidi::Api api : Systems()) {
        const std::string prefix = SystemName(api) + kSeparator;
        if (!port.starts_with(prefix))
            continue;
        const std::string wanted = port.substr(prefix.size());
        reports_->Clear();
        std::unique_ptr<RtMidiOut> out = Connect(api, clientName_, *reports_);
        if (!out)
            return SystemName(api) + " is not available";
        try {
            for (unsigned i = 0, count = out->getPortCount(); i < count; ++i) {
                if (out->getPortName(i) != wanted)
                    continue;
                out->openPort(i, clientName_);
                if (reports_->failed || !out->isPortOpen())
                    return reports_->text.empty() ? "the port could not be opened" : reports_->text;
                out_ = std::move(out);
                openPort_ = port;
                return {};
            }
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no port named " + wanted;
    }
    return "no MIDI system offers " + port;
}

void RtMidiOutput::Close() {
    try {
        out_.reset();
    } catch (...) {
        // Nothing more can be done about a port that fails to close.
    }
    openPort_.clear();
}

std::string RtMidiOutput::Send(std::span<const std::uint8_t> message) {
    if (!out_)
        return "no MIDI output port is open";
    reports_->Clear();
    try {
        out_->sendMessage(message.data(), message.size());
    } catch (const std::exception& error) {
        return error.what();
    }
    // Even a warning while sending means the message did not go out.
    return reports_->text;
}

} // namespace an1x::midi
