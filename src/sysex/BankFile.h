#pragma once

#include "bank/CAN1xEditDoc.h"
#include "bank/FileOpen.h"
#include "sysex/SysexFormat.h"
#include "sysex/VoiceDump.h"

#include <filesystem>
#include <optional>
#include <string>

namespace an1x::sysex {

// Opens a bank file of either kind into `bank`, as Load opens a bank file:
// true on success; false on failure, with why in `reason` (Reason.h) and the
// document left as it was. Slots the file does not fill keep their bytes,
// and a success marks the document complete.
//
// The file is opened and read once (OpenedBankFile), so a pipe loses
// nothing: a SysEx file (first byte F0) goes through ReadSysexBank and
// PutVoices, any other file is read as a bank file, as Load reads it. A
// name ending in ".syx" must hold SysEx. Folders, devices and sockets are
// refused; a pipe is read.
[[nodiscard]] bool LoadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path,
                                std::string& reason);
// The same for the window, which must never wait on a pipe: a pipe is
// refused too, without waiting for a writer.
[[nodiscard]] bool LoadRegularBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path,
                                       std::string& reason);

// The voices a bank written as SysEx holds: `count` slots from `first`, as
// user-voice messages for synth device `device`.
struct SysexVoices {
    int device = kDefaultDevice;
    int first = 0;
    int count = static_cast<int>(bankfile::kSlotCount);
};

// The `voices` that hold a sound (HoldsSound), as user-voice messages, each
// to the synth's voice of its number, so that a position that holds none
// never blanks the synth's voice; none, with why in `reason`, when no
// position holds a sound or a voice cannot be sent. SaveBankFile writes these.
[[nodiscard]] std::optional<Dump> VoicesDump(const CAN1xEditDoc& bank, const SysexVoices& voices,
                                             std::string& reason);

// How SaveBankFile ended: the caller shows its two failures differently.
enum class SaveOutcome {
    Saved,
    CannotSendAsSysex, // a voice holds a byte SysEx cannot carry; nothing was written
    FileError,         // the file could not be written, and is as it was
};

// "Cannot Send As SysEx (REASON)": how a voice that SysEx cannot carry is
// shown.
std::string CannotSendAsSysex(const std::string& reason);

// Writes `bank` to `path` as the kind its name asks for: the `voices` as
// SysEx when HasSysexName(path), a bank file (as Save writes it) otherwise.
// The file is replaced whole or not at all (WriteFileAtomically). A failure
// says which it was, with why in `reason`: a file that cannot be written
// (shown as kErrorOpeningFile), or a voice that SysEx cannot carry (shown as
// CannotSendAsSysex).
[[nodiscard]] SaveOutcome SaveBankFile(const CAN1xEditDoc& bank, const std::filesystem::path& path,
                                       const SysexVoices& voices, std::string& reason);

} // namespace an1x::sysex
