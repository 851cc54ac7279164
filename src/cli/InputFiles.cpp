#include "cli/InputFiles.h"

#include "bank/BankCodec.h"
#include "bank/Reason.h"
#include "cli/Arguments.h"
#include "cli/QuotedText.h"
#include "cli/Utf8Path.h"
#include "sound/ForeignBank.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SysexBank.h"

namespace an1x::cli {
namespace {

// Standard input's bytes: SysEx when its first byte is F0, a bank file
// otherwise, as OpenedBankFile tells them apart, and under the same rule as
// a file: a bank file is read as far as its header announces, whatever
// follows, and SysEx data larger than any the synth sends is refused.
bool ReadBytes(std::span<const std::uint8_t> bytes, BankContents& contents, std::string& reason) {
    if (bytes.empty() || bytes.front() != sysex::kStart)
        return ReadBank(bytes, contents, reason);
    if (bytes.size() > sysex::kMaxSysexFileSize)
        return Fail(reason, sysex::TooLargeForSysex());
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

bool MoreThanAnyBank(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() > sysex::kMaxSysexFileSize;
}

bool LoadInput(CAN1xEditDoc& bank, const std::string& operand, Console& console,
               std::string& reason) {
    const bool loaded = IsStandardStream(operand)
                            ? LoadStandardInput(bank, console, reason)
                            : sysex::LoadBankFile(bank, PathFromUtf8(operand), reason);
    if (loaded)
        TellIfForeign(bank, operand, console);
    return loaded;
}

void TellIfForeign(const CAN1xEditDoc& bank, const std::string& operand, Console& console) {
    if (const std::string why = sound::ForeignReason(bank); !why.empty())
        console.Err() << "an1x-breed: " << InputName(operand)
                      << ": does not look like an AN1x bank: " << why << '\n';
}

BreedingSession::BankReader InputReader(Console& console) {
    // The reader keeps a reference to the console, so the console must outlive it.
    return [&console](CAN1xEditDoc& bank, const std::filesystem::path& path, std::string& reason) {
        if (path == std::filesystem::path(kStandardStream))
            return LoadStandardInput(bank, console, reason);
        return sysex::LoadBankFile(bank, path, reason);
    };
}

} // namespace an1x::cli
