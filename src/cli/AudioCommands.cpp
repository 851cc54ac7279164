/*
 * Declares the three commands that deal with audio: listing the ports, recording previews and
 * climbing toward a recording. Each function builds a CommandSpec that joins operands and options
 * from the shared declarations with help text, a check where one is needed and the function that
 * does the work. The parser reads the declared lists first and calls the check only once they are
 * satisfied, so the checks here hold just the rule that the lists cannot express.
 */
#include "cli/AudioCommands.h"

#include "cli/Arguments.h"
#include "cli/ParsedCall.h"

namespace an1x::cli {
namespace {

// Either of two options will do, which marking them as required cannot say: that would demand
// both. Required options are tested earlier, so "record BANK" alone is first told of a required
// option, and this text appears once -o and --audio-in are there but no MIDI output is chosen.
// Giving both --port and --out passes.
std::string CheckRecord(const ParsedCall& call) {
    if (!call.OptionText(kPort.name) && !call.OptionText(kOutPort.name))
        return "record needs --port TEXT or --out TEXT for the MIDI output, and --audio-in TEXT "
               "(an1x-breed ports and an1x-breed audio-ports list them)";
    return {};
}

// --device is the synth's, which an OUT ending in .syx takes too.
std::string CheckMatch(const ParsedCall& call) {
    // Swaps the command's name in the borrowed message: the first space of "record needs
    // --port..." is at index 6, so " needs --port..." is kept and "match" put before it. The
    // message of CheckRecord must therefore go on starting with one word and a space; without any
    // space, substr would throw.
    if (std::string problem = CheckRecord(call); !problem.empty())
        return "match" + problem.substr(problem.find(' '));
    return {};
}

} // namespace

// Sets no check, which the parser allows for, and declares no operands, so any word that is not an
// option is refused.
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

// Here -o is a folder, not the bank file that -o means elsewhere. Options are found by name, so a
// command can list only one of the two. Texts passed to Accept replace the shared help where it
// would mislead: record needs just the MIDI output, and --in is not listed and so is refused. The
// fields must stay in the order in which CommandSpec declares them, as designated initializers
// require.
CommandSpec RecordCommand() {
    return {
        .name = "record",
        .summary = "plays each sound of BANK on the synth and records what it sounds like",
        .operands = {One(kBank)},
        .options = {Require(kPreviewFolder), Require(kAudioIn),
                    Accept(kPort, "uses the first MIDI output whose name holds TEXT, in any case "
                                  "(\"an1x-breed ports\" lists them)"),
                    Accept(kOutPort, "the same as --port"), Accept(kSlots),
                    Accept(kDevice, "the synth's device number (default 1)"), Accept(kNoteChannel),
                    Accept(kNote), Accept(kVelocity), Accept(kHold), Accept(kTail),
                    Accept(kPauseOption)},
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

// Operands are matched by place, so TARGET comes first and is read as any file, and BANK second as
// a bank file. --keep must be given a text here because its shared declaration has none. The cost
// in the help can be worked out: about 0.7 seconds to send a sound plus 1.5 of hold and 1.0 of
// tail make some 3.2 seconds, so a round of 128 takes nearly 7 minutes and the default 10 rounds
// more than an hour.
CommandSpec MatchCommand() {
    return {.name = "match",
            .summary = "climbs from the sounds of BANK toward the sound of a recording, by ear",
            .operands = {One(kTarget), One(kBank)},
            .options = {Require(kOutput), Require(kAudioIn),
                        Accept(kPort, "uses the first MIDI output whose name holds TEXT, in any "
                                      "case (\"an1x-breed ports\" lists them)"),
                        Accept(kOutPort, "the same as --port"), Accept(kRounds), Accept(kUntil),
                        Accept(kReport, "writes a CSV file of the sounds of OUT: position, name, "
                                        "distance and the round that bred it (0 for BANK's)"),
                        Accept(kKeep, "keeps these parts of the pick each child grows from, as "
                                      "classic's --keep names them"),
                        Accept(kJump, "how far the first round jumps, as climb's --jump; a "
                                      "round that comes no nearer makes the next jump bigger"),
                        Accept(kNoPitch), Accept(kSeed),
                        Accept(kDevice, "the synth's device number (default 1), and that of OUT "
                                        "where it ends in .syx"),
                        Accept(kNoteChannel),
                        Accept(kNote, "the note played (default: the note of TARGET's pitch, "
                                      "else C3), as a number or a name"),
                        Accept(kVelocity), Accept(kHold), Accept(kTail), Accept(kPauseOption)},
            .about = "TARGET is any audio file libsndfile reads, at any rate and channel count; "
                     "it is heard from its onset. Each sound of BANK is played on the synth and "
                     "recorded as record does (previews in the cache are used again), and its "
                     "distance from TARGET taken: 0 for the same sound, timbre and loudness over "
                     "time compared with the loudness set aside. The three nearest are the picks "
                     "of a climbing round, as climb breeds it (in tune unless --no-pitch, within "
                     "the synth's ranges, --keep honoured); the round is heard, and the next "
                     "climbs from the three nearest of all rounds, with bigger jumps after a "
                     "round that came no nearer. After --rounds rounds, or once a sound lies "
                     "within --until, OUT holds the nearest sounds found, nearest first, in a "
                     "copy of BANK's file. Each round prints a line on standard error: its "
                     "number, the best and the median distance, and the time left. A round "
                     "costs 128 times what one sound takes on the synth.",
            .check = CheckMatch,
            .run = RunMatch};
}

} // namespace an1x::cli
