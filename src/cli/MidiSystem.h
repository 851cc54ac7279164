#pragma once

#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"

#include <chrono>
#include <functional>
#include <memory>

namespace an1x::cli {

// What the MIDI commands reach the synth through: an input, an output, and
// a way to let time pass between messages.
struct MidiSystem {
    std::shared_ptr<midi::MidiInput> input;
    std::shared_ptr<midi::MidiOutput> output;
    std::function<void(std::chrono::milliseconds)> wait;

    // False in an an1x-breed built without MIDI.
    bool Available() const { return input && output; }
};

// The system's own MIDI through RtMidi, or nothing in an an1x-breed built
// without it. Defined in one of two files that the build chooses from.
MidiSystem BuiltInMidi();

// What the MIDI commands use: BuiltInMidi unless a test has set a maker of
// its own. Returns the maker set before.
using MidiSystemMaker = std::function<MidiSystem()>;
MidiSystemMaker SetMidiSystemMaker(MidiSystemMaker maker);
MidiSystem MakeMidiSystem();

} // namespace an1x::cli
