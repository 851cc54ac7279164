#include "cli/ConvertCommand.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace an1x::cli {

std::optional<BankFileKind> OutputKind(const std::string& path) {
    const std::filesystem::path file = PathFromUtf8(path);
    if (sysex::HasSysexName(file))
        return BankFileKind::kSysex;
    // As UTF-8: on Windows a narrow string() goes through the system's code
    // page, which may not hold every character of the name.
    const std::u8string name = file.extension().u8string();
    std::string extension(name.begin(), name.end());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".an1")
        return BankFileKind::kAn1;
    return std::nullopt;
}

int RunConvert(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !sysex::LoadBankFile(*bank, PathFromUtf8(path), reason))
        return FileError(err, path, reason);
    return WriteOutput(*bank, line, path, {}, err);
}

} // namespace an1x::cli
