/*
 * Turns a bank, or one position of it, into SysEx messages in a file or on standard output. RunSyx
 * loads the bank, lets ChooseVoices settle whether the request can be met, and only then calls
 * WriteOutput, so a failure in either earlier step writes nothing. CheckSysexName holds the rule
 * on the output's name, and SyxCommand ties both to the command's operands and options.
 */
#include "cli/SyxCommand.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/Arguments.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/Utf8Path.h"
#include "sysex/OpenedBankFile.h"

#include <memory>

namespace an1x::cli {
namespace {

int RunSyx(const ParsedCall& call, Console& console) {
    const std::string path = *call.Get(kBank);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason))
        return FileError(console.Err(), InputName(path), reason);

    const std::optional<int> slot = call.Get(kSlot);
    const ChosenVoices chosen = ChooseVoices(*bank, slot);
    if (!chosen.problem.empty()) {
        console.Err() << "an1x-breed: " << InputName(path) << ": " << chosen.problem
                      << "; nothing was written\n";
        return kExitFileError;
    }
    // The writer leaves out the positions that hold no sound, as chosen, and
    // says so.
    sysex::SysexVoices voices;
    // Positions count from 1 in the call and from 0 here, so position 5 becomes 4; with none
    // given, `voices` keeps its defaults.
    if (slot)
        voices = {sysex::kDefaultDevice, *slot - 1, 1};
    return WriteOutput(*bank, call, InputName(path), voices, console, OutputForm::Sysex);
}

// Returns the complaint, or an empty text to accept. Standard output is let through first because
// "-" has no .syx ending. kOutput is a required option, so its value is dereferenced untested.
std::string CheckSysexName(const ParsedCall& call) {
    const std::string output = *call.Get(kOutput);
    if (!IsStandardOutput(output) && !sysex::HasSysexName(PathFromUtf8(output)))
        return "syx writes SysEx files; OUT must end in .syx";
    return {};
}

} // namespace

CommandSpec SyxCommand() {
    return {.name = "syx",
            .summary = "writes BANK as the synth's user-voice messages, for any SysEx tool to "
                       "send",
            .operands = {One(kBank)},
            .options = {Require(kOutput, "the SysEx file to write, whose name ends in .syx; \"-\" "
                                         "writes to standard output"),
                        Accept(kDevice, "the synth's device number (default 1)"), Accept(kSlot)},
            .about = "One message for each position that holds a sound; each overwrites the "
                     "synth's stored voice of the same number. Positions that hold no sound are "
                     "left out, and a line on standard error says so. A sound with a byte of "
                     "0x80 or more outside its four blocks cannot be sent: then nothing is "
                     "written.",
            .check = CheckSysexName,
            .run = RunSyx};
}

} // namespace an1x::cli
