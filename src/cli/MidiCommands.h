#pragma once

#include "cli/Declarations.h"
#include "midi/MidiOutput.h"

#include <string>

namespace an1x::cli {

// The commands that reach the synth, through MakeMidiSystem.
// ports: the MIDI inputs and outputs.
CommandSpec PortsCommand();
// receive -o OUT: the synth's 128 user voices; nothing is written unless
// every voice arrived intact.
CommandSpec ReceiveCommand();
// send BANK: a bank, or the sound at --slot, as user voices, with the pauses
// that the desktop program makes.
CommandSpec SendCommand();

// Opens the MIDI output that --out, else --port, of `call` names a part of.
// Returns an empty string, or the problem in the words the MIDI commands
// use.
std::string OpenChosenOutput(midi::MidiOutput& output, const ParsedCall& call);

} // namespace an1x::cli
