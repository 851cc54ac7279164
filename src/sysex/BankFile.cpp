#include "sysex/BankFile.h"

#include "bank/AtomicFile.h"
#include "bank/BankCodec.h"
#include "bank/ErrorReport.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SentVoices.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"

#include <vector>

namespace an1x::sysex {
namespace {

std::string ReadOpened(OpenedBankFile& file, BankContents& contents) {
    if (!file.IsSysex())
        return ReadBank(file.Stream(), contents);
    std::vector<std::uint8_t> bytes;
    if (std::string reason = file.ReadSysex(bytes); !reason.empty())
        return reason;
    const SysexBank read = ReadSysexBank(bytes);
    if (read.Ok())
        PutVoices(read, contents);
    return read.error;
}

int Load(CAN1xEditDoc& bank, const std::filesystem::path& path, PipeUse pipes) {
    return bank.LoadWith([&](BankContents& contents) {
        OpenedBankFile file;
        if (std::string reason = file.Open(path, pipes); !reason.empty())
            return reason;
        return ReadOpened(file, contents);
    });
}

// The voices that hold a sound, each to the synth's voice of its number: a
// position that holds none never blanks the synth's voice.
Dump VoicesDump(const CAN1xEditDoc& bank, const SysexVoices& voices) {
    std::vector<int> slots;
    for (int slot = voices.first; slot < voices.first + voices.count; ++slot)
        if (HoldsSound(bank, slot))
            slots.push_back(slot);
    if (slots.empty())
        return Dump{{}, "no position holds a sound"};
    return UserVoicesDump(bank, slots, voices.device);
}

BankSave FileError(std::string reason) {
    ReportError(kErrorOpeningFile, reason);
    return {SaveOutcome::kFileError, std::move(reason)};
}

BankSave Unsendable(std::string reason) {
    ReportError(CannotSendAsSysex(reason));
    return {SaveOutcome::kCannotSendAsSysex, std::move(reason)};
}

} // namespace

int LoadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path) {
    return Load(bank, path, PipeUse::kRead);
}

int LoadRegularBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path) {
    return Load(bank, path, PipeUse::kRefuse);
}

std::string CannotSendAsSysex(const std::string& reason) {
    return "Cannot Send As SysEx (" + reason + ")";
}

BankSave SaveBankFile(const CAN1xEditDoc& bank, const std::filesystem::path& path,
                      const SysexVoices& voices) {
    try {
        std::vector<std::uint8_t> image;
        if (HasSysexName(path)) {
            const Dump dump = VoicesDump(bank, voices);
            if (!dump.Ok())
                return Unsendable(dump.error);
            image = Concatenate(dump.messages);
        } else if (std::string reason = WriteBank(bank.Contents(), image); !reason.empty()) {
            return FileError(std::move(reason));
        }
        if (std::string reason = WriteFileAtomically(path, image); !reason.empty())
            return FileError(std::move(reason));
        return {};
    } catch (const std::exception& error) {
        return FileError(error.what());
    }
}

} // namespace an1x::sysex
