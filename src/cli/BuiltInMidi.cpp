/*
 * Builds the MidiSystem that reaches ports through RtMidi, with a wait that blocks the calling
 * thread.
 */
#include "cli/MidiSystem.h"
#include "midi/RtMidiInput.h"
#include "midi/RtMidiOutput.h"

#include <thread>

namespace an1x::cli {

MidiSystem BuiltInMidi() {
    return {std::make_shared<midi::RtMidiInput>("an1x-breed"),
            std::make_shared<midi::RtMidiOutput>("an1x-breed"),
            [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }};
}

} // namespace an1x::cli
