#include "midi/RtMidiInput.h"

#include "midi/RtMidiSystem.h"

namespace an1x::midi {

RtMidiInput::RtMidiInput(std::string clientName)
    : clientName_(std::move(clientName)), reports_(std::make_unique<RtMidiReports>()) {}

RtMidiInput::~RtMidiInput() {
    Close();
}

std::vector<std::string> RtMidiInput::ListPorts() {
    return ListPortsOf<RtMidiIn>(clientName_);
}

std::string RtMidiInput::Open(const std::string& port) {
    Close();
    const auto prepare = [this](RtMidiIn& in) {
        // SysEx in; clock and active sensing, which a synth may send all
        // the time, out.
        in.ignoreTypes(false, true, true);
        in.setCallback(&RtMidiInput::Arrived, this);
    };
    const std::string failure = OpenNamed<RtMidiIn>(port, clientName_, *reports_, prepare, in_);
    if (failure.empty())
        openPort_ = port;
    return failure;
}

void RtMidiInput::Close() {
    try {
        // Stops RtMidi's thread, so nothing arrives after this.
        in_.reset();
    } catch (...) {
        // Nothing more can be done about a port that fails to close.
    }
    openPort_.clear();
    const std::lock_guard lock(mutex_);
    messages_.clear();
}

void RtMidiInput::Arrived(double, std::vector<unsigned char>* message, void* self) {
    auto& input = *static_cast<RtMidiInput*>(self);
    {
        const std::lock_guard lock(input.mutex_);
        input.messages_.emplace_back(message->begin(), message->end());
    }
    input.arrived_.notify_one();
}

std::optional<std::vector<std::uint8_t>> RtMidiInput::Receive(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, wait, [this] { return !messages_.empty(); }))
        return std::nullopt;
    std::vector<std::uint8_t> message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

} // namespace an1x::midi
