#pragma once

#include "cli/Declarations.h"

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

} // namespace an1x::cli
