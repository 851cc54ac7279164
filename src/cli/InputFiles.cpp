#include "cli/InputFiles.h"

#include "bank/BankCodec.h"
#include "cli/Arguments.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SysexBank.h"

namespace an1x::cli {
namespace {

// A file read whole: SysEx when its first byte is F0, a bank file otherwise,
// as OpenedBankFile tells them apart.
std::string ReadBytes(std::span<const std::uint8_t> bytes, BankContents& contents) {
    if (bytes.empty() || bytes.front() != sysex::kStart)
        return ReadBank(bytes, contents);
    const sysex::SysexBank read = sysex::ReadSysexBank(bytes);
    if (read.Ok())
        sysex::PutVoices(read, contents);
    return read.error;
}

int LoadStandardInput(CAN1xEditDoc& bank, Console& console) {
    return bank.LoadWith([&console](BankContents& contents) {
        const std::vector<std::uint8_t>* bytes = nullptr;
        if (std::string reason = StandardInputBytes(console, bytes); !reason.empty())
            return reason;
        return ReadBytes(*bytes, contents);
    });
}

} // namespace

bool IsStandardStream(std::string_view name) {
    return name == kStandardStream;
}

std::string InputName(const std::string& operand) {
    return IsStandardStream(operand) ? "standard input" : operand;
}

std::string StandardInputBytes(Console& console, const std::vector<std::uint8_t>*& bytes) {
    // A bank file is far smaller than the largest SysEx file taken.
    return console.StandardInput(sysex::kMaxSysexFileSize, bytes);
}

int LoadInput(CAN1xEditDoc& bank, const std::string& operand, Console& console) {
    if (IsStandardStream(operand))
        return LoadStandardInput(bank, console);
    return sysex::LoadBankFile(bank, PathFromUtf8(operand));
}

BreedingSession::BankReader InputReader(Console& console) {
    return [&console](CAN1xEditDoc& bank, const std::filesystem::path& path) {
        if (path == std::filesystem::path(kStandardStream))
            return LoadStandardInput(bank, console);
        return sysex::LoadBankFile(bank, path);
    };
}

} // namespace an1x::cli
