#include "midi/RtMidiSystem.h"

#include <algorithm>

namespace an1x::midi {

std::vector<RtMidi::Api> Systems() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    std::erase(apis, RtMidi::RTMIDI_DUMMY);
    return apis;
}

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

void RtMidiReports::Collect(RtMidiError::Type type, const std::string& text, void* self) {
    auto& reports = *static_cast<RtMidiReports*>(self);
    reports.text = text;
    reports.failed =
        reports.failed || (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING);
}

} // namespace an1x::midi
