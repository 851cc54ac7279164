/*
 * Loads a bank from a bank file or a SysEx dump, and saves it as either. Loading asks the opened
 * file which of the two it is, while saving goes by the path's name. Both load functions share one
 * path and differ only in how pipes are treated. Saving builds the whole image in memory first, so
 * a bank that can't be encoded never reaches the file write.
 */
#include "sysex/BankFile.h"

#include "bank/AtomicFile.h"
#include "bank/BankCodec.h"
#include "bank/Reason.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SentVoices.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"

#include <vector>

namespace an1x::sysex {
namespace {

bool ReadOpened(OpenedBankFile& file, BankContents& contents, std::string& reason) {
    if (!file.IsSysex())
        return ReadBank(file.Stream(), contents, reason);
    std::vector<std::uint8_t> bytes;
    if (!file.ReadSysex(bytes, reason))
        return false;
    const std::optional<SysexBank> read = ReadSysexBank(bytes, reason);
    if (!read)
        return false;
    // Contents are filled only once the whole dump has been read, so a failed read leaves them as
    // they were.
    PutVoices(*read, contents);
    return true;
}

bool Load(CAN1xEditDoc& bank, const std::filesystem::path& path, PipeUse pipes,
          std::string& reason) {
    return 0 != bank.LoadWith(
                    [&](BankContents& contents, std::string& why) {
                        OpenedBankFile file;
                        // Reading starts only if opening succeeded, and both steps report through
                        // the same reason.
                        return file.Open(path, pipes, why) && ReadOpened(file, contents, why);
                    },
                    reason);
}

} // namespace

bool LoadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path, std::string& reason) {
    return Load(bank, path, PipeUse::Read, reason);
}

bool LoadRegularBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path,
                         std::string& reason) {
    return Load(bank, path, PipeUse::Refuse, reason);
}

std::string CannotSendAsSysex(const std::string& reason) {
    return "Cannot Send As SysEx (" + reason + ")";
}

std::optional<Dump> VoicesDump(const CAN1xEditDoc& bank, const SysexVoices& voices,
                               std::string& reason) {
    std::vector<int> slots;
    // With first 10 and count 3 this looks at slots 10, 11 and 12. Empty slots are skipped, so the
    // dump may hold fewer voices than asked for.
    for (int slot = voices.first; slot < voices.first + voices.count; ++slot)
        if (HoldsSound(bank, slot))
            slots.push_back(slot);
    if (slots.empty()) {
        reason = "no position holds a sound";
        return std::nullopt;
    }
    return UserVoicesDump(bank, slots, voices.device, reason);
}

SaveOutcome SaveBankFile(const CAN1xEditDoc& bank, const std::filesystem::path& path,
                         const SysexVoices& voices, std::string& reason) {
    try {
        std::vector<std::uint8_t> image;
        if (HasSysexName(path)) {
            const std::optional<Dump> dump = VoicesDump(bank, voices, reason);
            if (!dump)
                return SaveOutcome::CannotSendAsSysex;
            image = Concatenate(dump->messages);
        } else if (!WriteBank(bank.Contents(), image, reason)) {
            return SaveOutcome::FileError;
        }
        if (!WriteFileAtomically(path, image, reason))
            return SaveOutcome::FileError;
        return SaveOutcome::Saved;
    } catch (const std::exception& error) {
        // Exceptions thrown while encoding end up here too, so even a dump that failed this way
        // counts as a file error.
        reason = error.what();
        return SaveOutcome::FileError;
    }
}

} // namespace an1x::sysex
