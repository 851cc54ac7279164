#include "cli/InputFiles.h"

#include "bank/BankCodec.h"
#include "cli/Arguments.h"
#include "cli/QuotedText.h"
#include "cli/Utf8Path.h"
#include "sound/ForeignBank.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SysexBank.h"

namespace an1x::cli {
namespace {

// A file read whole: SysEx when its first byte is F0, a bank file otherwise,
// as OpenedBankFile tells them apart.
bool ReadBytes(std::span<const std::uint8_t> bytes, BankContents& contents, std::string& reason) {
    if (bytes.empty() || bytes.front() != sysex::kStart)
        return ReadBank(bytes, contents, reason);
    const std::optional<sysex::SysexBank> read = sysex::ReadSysexBank(bytes, reason);
    if (!read)
        return false;
    sysex::PutVoices(*read, contents);
    return true;
}

bool LoadStandardInput(CAN1xEditDoc& bank, Console& console, std::string& reason) {
    return 0 != bank.LoadWith(
                    [&console](BankContents& contents, std::string& why) {
                        const std::vector<std::uint8_t>* bytes = nullptr;
                        if (why = StandardInputBytes(console, bytes); !why.empty())
                            return false;
                        return ReadBytes(*bytes, contents, why);
                    },
                    reason);
}

} // namespace

bool IsStandardStream(std::string_view name) {
    return name == kStandardStream;
}

bool IsStandardOutput(std::string_view output) {
    return IsStandardStream(output) || output == "/dev/stdout" || output == "/dev/fd/1";
}

std::string InputName(const std::string& operand) {
    return IsStandardStream(operand) ? "standard input" : ShownName(operand);
}

std::string StandardInputBytes(Console& console, const std::vector<std::uint8_t>*& bytes) {
    // A bank file is far smaller than the largest SysEx file taken.
    return console.StandardInput(sysex::kMaxSysexFileSize, bytes);
}

bool LoadInput(CAN1xEditDoc& bank, const std::string& operand, Console& console,
               std::string& reason) {
    if (IsStandardStream(operand))
        return LoadStandardInput(bank, console, reason);
    return sysex::LoadBankFile(bank, PathFromUtf8(operand), reason);
}

void TellIfForeign(const CAN1xEditDoc& bank, const std::string& operand, Console& console) {
    if (sound::LooksForeign(bank))
        console.Err() << "an1x-breed: " << InputName(operand)
                      << ": does not look like an AN1x bank: most of its sounds hold values the "
                         "synth does not accept\n";
}

BreedingSession::BankReader InputReader(Console& console) {
    return [&console](CAN1xEditDoc& bank, const std::filesystem::path& path, std::string& reason) {
        if (path == std::filesystem::path(kStandardStream))
            return LoadStandardInput(bank, console, reason);
        return sysex::LoadBankFile(bank, path, reason);
    };
}

} // namespace an1x::cli
