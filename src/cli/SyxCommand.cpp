#include "cli/SyxCommand.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"

#include <memory>

namespace an1x::cli {

int RunSyx(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !sysex::LoadBankFile(*bank, PathFromUtf8(path), reason))
        return FileError(err, path, reason);

    const ChosenVoices chosen = ChooseVoices(*bank, line.slot);
    if (!chosen.problem.empty()) {
        err << "an1x-breed: " << path << ": " << chosen.problem << "; nothing was written\n";
        return kExitFileError;
    }
    // The writer leaves out the positions that hold no sound, as chosen, and
    // says so.
    sysex::SysexVoices voices;
    if (line.slot)
        voices = {sysex::kDefaultDevice, *line.slot - 1, 1};
    return WriteOutput(*bank, line, path, voices, err);
}

} // namespace an1x::cli
