#include "midi/RtMidiOutput.h"

#include "midi/RtMidiSystem.h"

#include <exception>

namespace an1x::midi {

RtMidiOutput::RtMidiOutput(std::string clientName)
    : clientName_(std::move(clientName)), reports_(std::make_unique<RtMidiReports>()) {}

RtMidiOutput::~RtMidiOutput() {
    Close();
}

std::vector<std::string> RtMidiOutput::ListPorts() {
    return ListPortsOf<RtMidiOut>(clientName_);
}

std::string RtMidiOutput::Open(const std::string& port) {
    Close();
    const std::string failure = OpenNamed<RtMidiOut>(
        port, clientName_, *reports_, [](RtMidiOut&) {}, out_);
    if (failure.empty())
        openPort_ = port;
    return failure;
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
