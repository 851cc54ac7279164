/*
 * Holds what the RtMidi ports need whatever their direction: the systems on offer, their names,
 * the gathering of reports and the silencing of library output. std::cerr is silenced only while a
 * QuietMidiSystems lives, whereas the ALSA and JACK handlers, where built in, are set once and
 * stay.
 */
#include "midi/RtMidiSystem.h"

#include <algorithm>
#include <iostream>
#ifdef AN1X_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef AN1X_QUIET_JACK
#include <jack/jack.h>
#endif

namespace an1x::midi {
namespace {

#ifdef AN1X_QUIET_ALSA
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif
#ifdef AN1X_QUIET_JACK
void IgnoreJack(const char*) {}
#endif

// Once for the whole program: the libraries keep these handlers.
bool QuietLibraries() {
#ifdef AN1X_QUIET_ALSA
    snd_lib_error_set_handler(&IgnoreAlsa);
#endif
#ifdef AN1X_QUIET_JACK
    jack_set_error_function(&IgnoreJack);
    jack_set_info_function(&IgnoreJack);
#endif
    return true;
}

} // namespace

// Each object puts back the buffer it found, so nested ones must end in reverse order.
QuietMidiSystems::QuietMidiSystems() : saved_(std::cerr.rdbuf(nullptr)) {
    // A local static, so only the first construction sets the handlers.
    static const bool quiet = QuietLibraries();
    (void)quiet;
}

QuietMidiSystems::~QuietMidiSystems() {
    std::cerr.rdbuf(saved_);
    std::cerr.clear();
}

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
    // The latest text wins, but `failed` stays set: a warning after an error changes the text, not
    // the verdict.
    reports.text = text;
    reports.failed =
        reports.failed || (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING);
}

} // namespace an1x::midi
