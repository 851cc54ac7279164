#pragma once

#include "cli/Declarations.h"

namespace an1x::cli {

// The commands that hear the synth, through RtAudio.
// audio-ports: the audio inputs and outputs.
CommandSpec AudioPortsCommand();
// record BANK -o FOLDER: each sound played on the synth and recorded, kept
// in the preview cache and written to FOLDER with previews.csv.
CommandSpec RecordCommand();
// match TARGET BANK -o OUT: climbs from BANK's sounds toward a recording by
// ear, the nearest sounds of all rounds written to OUT.
CommandSpec MatchCommand();

// What runs them: in an an1x-breed built with audio, the recording; in one
// without, a word that says so. Defined in one of two files the build
// chooses from.
int RunAudioPorts(const ParsedCall& call, Console& console);
int RunRecord(const ParsedCall& call, Console& console);
int RunMatch(const ParsedCall& call, Console& console);

} // namespace an1x::cli
