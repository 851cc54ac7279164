/*
 * Keeps one process-wide maker; while it is set, it supplies the MIDI system in place of the
 * built-in one.
 */
#include "cli/MidiSystem.h"

#include <utility>

namespace an1x::cli {
namespace {

MidiSystemMaker& Maker() {
    static MidiSystemMaker maker;
    return maker;
}

} // namespace

MidiSystemMaker SetMidiSystemMaker(MidiSystemMaker maker) {
    return std::exchange(Maker(), std::move(maker));
}

MidiSystem MakeMidiSystem() {
    return Maker() ? Maker()() : BuiltInMidi();
}

} // namespace an1x::cli
