#include "cli/SyxCommand.h"

#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"
#include "sysex/SentVoices.h"

#include <memory>

namespace an1x::cli {

int RunSyx(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (!sysex::LoadBankFile(*bank, PathFromUtf8(path)))
        return FileError(err, path, bank->LastError());

    const ChosenVoices chosen = ChooseVoices(*bank, line.slot);
    if (!chosen.problem.empty()) {
        err << "an1x-breed: " << path << ": " << chosen.problem << "; nothing was written\n";
        return kExitFileError;
    }
    const int device = line.device.value_or(sysex::kDefaultDevice);
    const sysex::Dump dump = sysex::UserVoicesDump(*bank, chosen.slots, device);
    if (!dump.Ok()) {
        err << "an1x-breed: " << path << ": Cannot Send As SysEx (" << dump.error << ")\n";
        return kExitFileError;
    }
    if (const std::string reason =
            WriteFileAtomically(PathFromUtf8(*line.output), sysex::Concatenate(dump.messages));
        !reason.empty())
        return FileError(err, *line.output, reason);
    // A file that holds fewer voices than the bank has positions says so.
    if (const std::string leftOut = LeftOutText(chosen, "left out"); !leftOut.empty())
        err << "an1x-breed: " << *line.output << ": " << VoicesAndDestination(chosen) << "; "
            << leftOut << '\n';
    return kExitSuccess;
}

} // namespace an1x::cli
