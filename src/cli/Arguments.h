/*
 * Declares the options and operands of the command line as constants, so that a command's list,
 * the parser and the code that asks for a value by name all share one spelling. Each ties a name
 * to the value type that reads its text and to a line of help; options also carry the placeholder
 * shown for their value, and flags have neither placeholder nor value type. The defaults told in
 * the help are words only: no default is passed to the declaration, so a changed default has to be
 * changed in the text as well.
 */
#pragma once

#include "cli/Declarations.h"
#include "cli/StrengthHelp.h"
#include "cli/ValueTypes.h"

namespace an1x::cli {

// The options and operands that the commands declare, each with its one
// line of help. A command lists those it takes (see its Command function);
// one used by several commands means the same in each.

// Where "-" as a BANK or an OUT reads or writes: standard input or output.
inline constexpr std::string_view kStandardStream = "-";

// Operands.
inline constexpr Operand<std::string> kBank{
    "BANK", kBankFile, "a bank file (.an1) or SysEx file (.syx); \"-\" reads standard input"};
// BANK1 and BANK2 are read by the same kBankFile as BANK. They have names of their own so that a
// command with two banks can say in its errors which one is wrong.
inline constexpr Operand<std::string> kBank1{
    "BANK1", kBankFile, "the bank of the first parents: .an1 or .syx; \"-\" reads standard input"};
inline constexpr Operand<std::string> kBank2{
    "BANK2", kBankFile, "the bank of the second parents: .an1 or .syx; \"-\" reads standard input"};
inline constexpr Operand<int> kPos{"POS", kPosition, "a list position, 1 to 128"};
// Shares kPosition with POS, so the range of 1 to 128 holds here too, though this help does not
// repeat it.
inline constexpr Operand<int> kPos1{"POS1", kPosition, "the first parent's position in BANK1"};
inline constexpr Operand<int> kPos2{"POS2", kPosition, "the second parent's position in BANK2"};
inline constexpr Operand<std::string> kIn{
    "IN", kBankFile, "the bank to convert: .an1 or .syx; \"-\" reads standard input"};

// What every command that writes takes.
inline constexpr Option<std::string> kOutput{
    "-o", "OUT", kWrittenFile,
    "the file to write: SysEx if its name ends in .syx, else a bank file; \"-\" writes a bank "
    "file to standard output"};
// This help speaks of SysEx files. A command that also talks to the synth gives its own text, as
// record and match do.
inline constexpr Option<int> kDevice{
    "--device", "N", kDeviceNumber,
    "the synth's device number (default 1) in SysEx, for an OUT ending in .syx"};

// Breeding.
inline constexpr Flag kNoPitch{"--no-pitch",
                               "leaves the pitch bytes as drawn (\"Adjust Pitch\" unticked)"};
// The range is that of a 64-bit unsigned number, up to 2^64 - 1, so the type must not be narrowed
// to int.
inline constexpr Option<std::uint64_t> kSeed{
    "--seed", "N", kSeedNumber,
    "starts the random source from N (0 to 18446744073709551615) instead of 1, which breeds "
    "what the desktop program does"};
// Its help names the words that --keep takes from their own lists
// (KeepHelp); each command that takes it gives that help.
inline constexpr Option<KeptParts> kKeep{"--keep", "LIST", kKeepList, {}};
inline constexpr Option<ParameterSet> kLock{
    "--lock", "NAMES", kLockList,
    "keeps these parameters, named as `show` prints them, the first parent's (the pick's) in "
    "every child, beside any part --keep names"};
// The percent options share kPercent, so a change to its range reaches --rate, --depth and
// --mutation as well.
inline constexpr Option<int> kAmount{
    "--amount", "PCT", kPercent,
    "lets each byte move only PCT percent (0 to 100, default 100) of the way from the first "
    "parent towards the second"};
inline constexpr Flag kWhole{
    "--whole",
    "crosses whole parameters: a two-byte value is drawn as one number, a list (filter "
    "type, waves, effect types) comes whole from one parent, and each effect's parameters from "
    "the parent of its type"};
inline constexpr Option<int> kDisperse1{
    "--disperse1", "POS", kPosition,
    "first shuffles the first bank's line-up, as \"Disperse Population\" does with POS "
    "selected"};
inline constexpr Option<int> kDisperse2{"--disperse2", "POS", kPosition,
                                        "the same for the second bank, after --disperse1"};
// The placeholder spells out the accepted words by hand, so it has to be kept in step with those
// that kStrengthName reads.
inline constexpr Option<MutationStrength> kStrength{"--strength", "gentle|medium|wild",
                                                    kStrengthName, kStrengthHelp};
inline constexpr Option<int> kRate{
    "--rate", "PCT", kPercent,
    "the chance of each parameter to change, in whole percent, in place of the strength's"};
inline constexpr Option<int> kDepth{"--depth", "PCT", kPercent,
                                    "how far a number may move either way, in whole percent of "
                                    "its range, in place of the strength's"};
// The order carries meaning, best first: "7,3" and "3,7" name the same sounds but rank them
// differently. That sets it apart from the plain position lists of --drop and --slots.
inline constexpr Option<std::vector<int>> kPicks{
    "--picks", "A[,B[,C]]", kPickList,
    "the picks to climb from, best first: positions in BANK, separated by commas (\"1-3\" for "
    "a run)"};
// Kept as text because it has two forms: "5" is a position in BANK, "old.an1:5" the same position
// in another file.
inline constexpr Option<std::string> kPrevious{
    "--previous", "Z", kPlace,
    "the pick A that bred BANK's round, which the round moves on away from: its position in "
    "BANK, or FILE:POS for position POS of another bank (the round before's)"};
// Four words are accepted, and the placeholder lists them all; a new JumpSize word needs adding
// there and in the help.
inline constexpr Option<JumpSize> kJump{
    "--jump", "smaller|normal|bigger|much-bigger", kJumpName,
    "scales every mutation of the round (default normal): smaller halves it, bigger doubles "
    "it, much-bigger triples it"};
inline constexpr Option<std::string> kReport{
    "--report", "FILE", kWrittenFile,
    "writes a CSV file of how each child was made: position, recipe (as the sound page names "
    "it) and the positions of the picks it grew from"};
// Single positions and runs mix, and a run includes both its ends: "3,10-20" names 12 positions, 3
// and the eleven from 10 to 20.
inline constexpr Option<std::vector<int>> kDrop{
    "--drop", "LIST", kPositionList,
    "the positions in BANK of the sounds to replace, e.g. 3,10-20"};
inline constexpr Option<int> kMutation{
    "--mutation", "PCT", kPercent,
    "mutates each new sound lightly by PCT percent (default 0, none)"};

// Sounds.
inline constexpr Flag kDiff{"--diff",
                            "prints only the parameters that differ from those of the sound at "
                            "POS2 of BANK2, with that sound's VALUE and SHOWN after"};
// A voice number is read as a list position because both run from 1 to 128.
inline constexpr Option<int> kVoice{
    "--voice", "N", kPosition,
    "brings only the synth's user voice N (1 to 128), at position 1 of OUT"};
inline constexpr Option<int> kSlot{"--slot", "POS", kPosition,
                                   "takes only the sound at POS, as one message"};

// MIDI.
inline constexpr Option<std::string> kPort{
    "--port", "TEXT", kAnyText,
    "uses the first MIDI input and output whose names hold TEXT, in any case (\"an1x-breed "
    "ports\" lists them)"};
// Narrower than --port, which picks the input and the output with one text. Give --in and --out
// when the two ports have no part of their names in common.
inline constexpr Option<std::string> kInPort{"--in", "TEXT", kAnyText,
                                             "chooses the MIDI input alone, as --port does"};
inline constexpr Option<std::string> kOutPort{"--out", "TEXT", kAnyText,
                                              "chooses the MIDI output alone, as --port does"};
// The longer constant name keeps it apart from kTimeout, the value type it is given; kPauseOption
// and kPause differ in the same way.
inline constexpr Option<int> kTimeoutOption{
    "--timeout", "MS", kTimeout,
    "waits up to MS milliseconds (1 to 60000, default 3000) for each answer"};
// Counted in whole milliseconds, unlike --hold and --tail, which take seconds with a fraction.
inline constexpr Option<int> kPauseOption{
    "--pause", "MS", kPause,
    "pauses MS milliseconds (0 to 1000, default 100) after each message has crossed the cable"};

// Recording previews.
inline constexpr Option<std::string> kPreviewFolder{
    "-o", "FOLDER", kFolderName,
    "the folder to write the previews into, as \"NNN Name.flac\" and previews.csv (made where "
    "needed)"};
inline constexpr Option<std::string> kAudioIn{
    "--audio-in", "TEXT", kAnyText,
    "records from the first audio input whose name holds TEXT, in any case (\"an1x-breed "
    "audio-ports\" lists them)"};
inline constexpr Option<std::vector<int>> kSlots{"--slots", "LIST", kPositionList,
                                                 "takes only the sounds at LIST, e.g. 1-16,20"};
inline constexpr Option<int> kNoteChannel{
    "--channel", "N", kChannelNumber,
    "the MIDI channel the synth plays notes on, 1 to 16 (default 1)"};
// The default told here is not every command's: match puts its own help in place of this one, as
// it starts from the pitch of TARGET.
inline constexpr Option<int> kNote{"--note", "NOTE", kNoteValue,
                                   "the note played, as a number or a name (default C3, 60)"};
inline constexpr Option<int> kVelocity{"--velocity", "N", kVelocityValue,
                                       "how hard the note is played, 1 to 127 (default 100)"};
inline constexpr Option<double> kHold{"--hold", "SECONDS", kHoldValue,
                                      "how long the note is held (default 1.5)"};
// Adds to the hold: with the defaults a recording runs for 1.5 + 1.0 = 2.5 seconds from the note's
// onset.
inline constexpr Option<double> kTail{
    "--tail", "SECONDS", kTailValue,
    "how long the recording goes on after the note is released (default 1.0)"};

// Matching a recording.
inline constexpr Operand<std::string> kTarget{
    "TARGET", kAnyFile, "the recording to come near: any audio file (WAV, FLAC, AIFF, OGG)"};
inline constexpr Option<int> kRounds{"--rounds", "N", kRoundCount,
                                     "climbs N rounds after the sounds of BANK (default 10)"};
// A distance, so smaller is nearer, and a larger value stops sooner. The rounds of --rounds still
// bound the climb when no sound comes this near.
inline constexpr Option<double> kUntil{
    "--until", "DISTANCE", kDistanceValue,
    "stops early once a sound lies this near the target (0 is the same sound)"};

} // namespace an1x::cli
