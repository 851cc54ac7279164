/*
 * Loads a bank from one input and hands it to WriteOutput, once the check has accepted the
 * output's name and the device. OutputKind judges a name alone, without opening the file, and
 * CheckOutputNamesKind turns its empty answer into the text of an error.
 */
#include "cli/ConvertCommand.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/Arguments.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/Utf8Path.h"
#include "sysex/OpenedBankFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace an1x::cli {
namespace {

int RunConvert(const ParsedCall& call, Console& console) {
    // Get can be dereferenced because the command declares kIn with One, as an operand that must
    // be given.
    const std::string path = *call.Get(kIn);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason))
        return FileError(console.Err(), InputName(path), reason);
    return WriteOutput(*bank, call, InputName(path), {}, console);
}

// The output's name is checked before the device, and only the first problem found is told.
std::string CheckConvert(const ParsedCall& call) {
    if (std::string problem = CheckOutputNamesKind(call); !problem.empty())
        return problem;
    return CheckDeviceForSysexOutput(call);
}

} // namespace

std::optional<BankFileKind> OutputKind(const std::string& path) {
    const std::filesystem::path file = PathFromUtf8(path);
    if (sysex::HasSysexName(file))
        return BankFileKind::Sysex;
    // As UTF-8: on Windows a narrow string() goes through the system's code
    // page, which may not hold every character of the name.
    const std::u8string name = file.extension().u8string();
    std::string extension(name.begin(), name.end());
    // tolower needs a value that fits unsigned char, and a UTF-8 byte above 127 could be negative
    // as a plain char. "Bank.AN1" has the extension ".AN1", which becomes ".an1" here.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".an1")
        return BankFileKind::An1;
    return std::nullopt;
}

std::string CheckOutputNamesKind(const ParsedCall& call) {
    // A command that uses this check has to require kOutput, since the value is dereferenced
    // without a test.
    const std::string output = *call.Get(kOutput);
    // Standard output is let through first, as "-" has no extension for OutputKind to judge.
    if (!IsStandardOutput(output) && !OutputKind(output))
        return std::string(call.Command().name) +
               " writes .an1 or .syx files; OUT must end in one of them";
    return {};
}

CommandSpec ConvertCommand() {
    return {
        .name = "convert",
        .summary = "writes the bank read from IN to OUT as the kind OUT's extension names",
        .operands = {One(kIn)},
        .options = {Require(kOutput, "the file to write: an .an1 bank file, or a .syx file "
                                     "of the messages that syx writes; \"-\" writes a bank file "
                                     "to standard output"),
                    Accept(kDevice)},
        .about = "A sound that cannot be sent as SysEx is refused as syx refuses it.",
        .check = CheckConvert,
        .run = RunConvert};
}

} // namespace an1x::cli
