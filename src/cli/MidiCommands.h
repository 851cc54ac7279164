#pragma once

#include "cli/CommandLine.h"

#include <ostream>
#include <string>

namespace an1x::cli {

// What the parser cannot know about the MIDI options: that only receive
// and send take them, and that a port is chosen for each way the command
// uses. Returns an empty string, or the problem.
std::string CheckMidiOptions(const CommandLine& line);

// Each returns the exit code. The ports go through MakeMidiSystem.
// Lists the MIDI inputs and outputs.
int RunPorts(const CommandLine& line, std::ostream& out, std::ostream& err);
// Asks the synth for its 128 user voices and writes them to -o; writes
// nothing unless every voice arrived intact.
int RunReceive(const CommandLine& line, std::ostream& out, std::ostream& err);
// Sends a bank, or the sound at --slot, as user voices, with the pauses
// that the desktop program makes.
int RunSend(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace an1x::cli
