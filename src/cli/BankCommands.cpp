/*
 * Reads one bank, from a file or from standard input, and prints its 128 entries or the facts
 * about its contents. Each CommandSpec at the end carries its handler, which takes the path from
 * the parsed call and writes to the console. For info, the helpers pick the SysEx printer or the
 * bank printer by the data itself and hand back a reason, empty when all went well. The handlers
 * turn a reason into a FileError exit code.
 */
#include "cli/BankCommands.h"

#include "bank/ListEntry.h"
#include "cli/Arguments.h"
#include "cli/BankInfo.h"
#include "cli/BreedTool.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/SysexInfo.h"
#include "cli/Utf8Path.h"
#include "sound/ShowLines.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SysexBank.h"

#include <memory>

namespace an1x::cli {
namespace {

// Serves files and standard input alike. The bytes are parsed before anything is printed, so data
// that is no SysEx bank gives a reason and no half-finished output.
std::string PrintSysex(std::span<const std::uint8_t> bytes, std::ostream& out) {
    std::string reason;
    const std::optional<sysex::SysexBank> bank = sysex::ReadSysexBank(bytes, reason);
    if (!bank)
        return reason;
    PrintSysexInfo(bytes.size(), *bank, out);
    return {};
}

// What `info` prints of a file, opened and read once, so that a pipe tells
// all it holds.
std::string PrintFile(const std::string& path, std::ostream& out) {
    sysex::OpenedBankFile file;
    if (std::string reason; !file.Open(PathFromUtf8(path), PipeUse::Read, reason))
        return reason;
    // A bank goes on as an open stream, since its printer counts what follows the announced size
    // without holding it all. Only SysEx data is read whole into memory.
    if (!file.IsSysex())
        return PrintBankInfo(file.Stream(), out);
    std::vector<std::uint8_t> bytes;
    if (std::string reason; !file.ReadSysex(bytes, reason))
        return reason;
    return PrintSysex(bytes, out);
}

std::string PrintStandardInput(Console& console) {
    const std::vector<std::uint8_t>* bytes = nullptr;
    if (std::string reason = StandardInputBytes(console, bytes); !reason.empty())
        return reason;
    // What lies after the last section is told of the whole file, which
    // standard input does not give where it holds more than any bank.
    if (MoreThanAnyBank(*bytes))
        return "holds more than any AN1x bank or SysEx data (more than " +
               std::to_string(sysex::kMaxSysexFileSize) + " bytes)";
    // The test for emptiness must come first, as front() of an empty vector is undefined. Empty
    // input goes to the bank printer, whose reader judges it.
    if (!bytes->empty() && bytes->front() == sysex::kStart)
        return PrintSysex(*bytes, console.Out());
    return PrintBankInfo(*bytes, console.Out());
}

int RunList(const ParsedCall& call, Console& console) {
    // Get is dereferenced without a test, which relies on ListCommand declaring the operand with
    // One.
    const std::string path = *call.Get(kBank);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason))
        return FileError(console.Err(), InputName(path), reason);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        // A name byte that is a control character would break the
        // one-entry-a-line output that scripts rely on: it shows as a dot.
        console.Out() << sound::PrintableText(ListEntryText(*bank, slot)) << '\n';
    return kExitSuccess;
}

// Both branches give an empty string for success, so one test below covers either source.
int RunInfo(const ParsedCall& call, Console& console) {
    const std::string path = *call.Get(kBank);
    const std::string reason =
        IsStandardStream(path) ? PrintStandardInput(console) : PrintFile(path, console.Out());
    if (!reason.empty())
        return FileError(console.Err(), InputName(path), reason);
    return kExitSuccess;
}

} // namespace

CommandSpec ListCommand() {
    return {.name = "list",
            .summary = "prints the 128 list entries of BANK as the desktop program shows them",
            .operands = {One(kBank)},
            .options = {},
            .about = "One entry a line: the position, left-aligned in three columns, two spaces "
                     "and the sound's name as it is stored. A control character in a name is "
                     "shown as a dot.",
            .run = RunList};
}

CommandSpec InfoCommand() {
    return {.name = "info",
            .summary = "prints what the header of BANK says and what its file holds",
            .operands = {One(kBank)},
            .options = {},
            .about = "For a bank file: the header as it is on disk, the file's size, the size "
                     "that its header announces and what lies after the last section. For a "
                     "SysEx file: its size, the user voices and edit-buffer sets it holds, the "
                     "positions they fill and what was skipped.",
            .run = RunInfo};
}

} // namespace an1x::cli
