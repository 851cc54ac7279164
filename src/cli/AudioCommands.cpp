#include "cli/AudioCommands.h"

#include "cli/Arguments.h"
#include "cli/ParsedCall.h"

namespace an1x::cli {
namespace {

std::string CheckRecord(const ParsedCall& call) {
    if (!call.OptionText(kPort.name) && !call.OptionText(kOutPort.name))
        return "record needs --port TEXT or --out TEXT for the MIDI output, and --audio-in TEXT "
               "(an1x-breed ports and an1x-breed audio-ports list them)";
    return {};
}

} // namespace

CommandSpec AudioPortsCommand() {
    return {.name = "audio-ports",
            .summary = "lists the audio inputs and outputs",
            .operands = {},
            .options = {},
            .about = "On Linux every ALSA and PulseAudio device and, while a JACK server runs, "
                     "every JACK client with audio ports. --audio-in of record chooses among "
                     "the inputs by a part of their names.",
            .run = RunAudioPorts};
}

CommandSpec RecordCommand() {
    return {.name = "record",
            .summary = "plays each sound of BANK on the synth and records what it sounds like",
            .operands = {One(kBank)},
            .options = {Require(kPreviewFolder), Require(kAudioIn),
                    Accept(kPort, "uses the first MIDI output whose name holds TEXT, in any case "
                                  "(\"an1x-breed ports\" lists them)"),
                    Accept(kOutPort, "the same as --port"),
                        Accept(kSlots), Accept(kDevice, "the synth's device number (default 1)"),
                        Accept(kNoteChannel), Accept(kNote), Accept(kVelocity), Accept(kHold),
                        Accept(kTail), Accept(kPauseOption)},
            .about = "Each sound goes to the synth's edit buffer; once it has arrived the note is "
                     "played, and what the synth's audio output sends to the computer's audio "
                     "input is recorded for the hold and the tail from the note's onset. A sound "
                     "costs what the synth needs: the edit buffer on the cable (about two thirds "
                     "of a second, with the pause after each of its four messages), the hold and "
                     "the tail. Each preview is kept in the preview cache under its sound's bytes "
                     "and the settings, so a sound recorded once is never recorded again, and "
                     "written to FOLDER as \"NNN Name.flac\"; previews.csv holds each one's "
                     "loudness, true peak, pitch, brightness and flags (silent clipped sounding "
                     "off-pitch like:N). Positions that hold no sound are left out. The audio "
                     "input is checked before the first note; a device that goes away stops the "
                     "run, and what was recorded stays.",
            .check = CheckRecord,
            .run = RunRecord};
}

} // namespace an1x::cli
