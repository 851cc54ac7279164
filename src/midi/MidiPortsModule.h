#pragma once

// The loadable module that carries the MIDI ports through RtMidi for the
// desktop program, so that neither RtMidi nor the MIDI systems below it are
// loaded before MIDI is first used. The module and the program that loads it
// share this header: the names of the module's two factories and their
// types.

namespace an1x::midi {

class MidiInput;
class MidiOutput;

// Each factory makes a new port object of the module, or returns null when it
// cannot; the caller deletes it. They stand for the interfaces of
// MidiOutput.h and MidiInput.h as they are now: the number in their names
// goes up whenever those change, so that a module of another build is refused
// rather than called wrongly.
inline constexpr char kNewMidiOutputSymbol[] = "an1x_new_midi_output_2";
inline constexpr char kNewMidiInputSymbol[] = "an1x_new_midi_input_2";

using NewMidiOutput = MidiOutput* (*)(const char* clientName) noexcept;
using NewMidiInput = MidiInput* (*)(const char* clientName) noexcept;

} // namespace an1x::midi
