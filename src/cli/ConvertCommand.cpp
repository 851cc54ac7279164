#include "cli/ConvertCommand.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/SyxCommand.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace an1x::cli {

std::optional<BankFileKind> OutputKind(const std::string& path) {
    // As UTF-8: on Windows a narrow string() goes through the system's code
    // page, which may not hold every character of the name.
    const std::u8string name = PathFromUtf8(path).extension().u8string();
    std::string extension(name.begin(), name.end());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".an1")
        return BankFileKind::kAn1;
    if (extension == ".syx")
        return BankFileKind::kSysex;
    return std::nullopt;
}

int RunConvert(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (OutputKind(*line.output) == BankFileKind::kSysex)
        return RunSyx(line, out, err);
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (!sysex::LoadBankFile(*bank, PathFromUtf8(path)))
        return FileError(err, path, bank->LastError());
    if (!bank->Save(PathFromUtf8(*line.output)))
        return FileError(err, *line.output, bank->LastError());
    return kExitSuccess;
}

} // namespace an1x::cli
