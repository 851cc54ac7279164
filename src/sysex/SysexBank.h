#pragma once

#include "bank/BankRecords.h"
#include "sysex/VoiceMessage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace an1x::sysex {

// Where a slot's voice in a SysEx file came from.
enum class SlotSource : std::uint8_t { Empty, UserVoice, EditBuffer };

struct SysexSlot {
    SlotSource source = SlotSource::Empty;
    Voice voice; // only meaningful when source is not Empty
};

// What a SysEx file holds besides its voices, for reports.
struct SysexCounts {
    std::size_t userVoices = 0; // messages; a later one for a slot replaces an earlier
    std::size_t editBufferSets = 0;
    std::size_t an1xWithoutVoice = 0; // other addresses, parameter changes and the like
    std::size_t otherMessages = 0;    // other makers', models' and universal messages
    std::size_t bytesOutside = 0;     // bytes between messages, skipped
};

struct SysexBank {
    std::vector<SysexSlot> slots; // one per bank slot once read; empty on failure
    SysexCounts counts;
};

// Reads the bytes of a SysEx file as a bank, all or nothing: nothing when
// the file is refused, with why in `reason` (Reason.h), "at byte N: ..."
// naming the byte in the file.
//
// The file is a run of messages F0 ... F7; bytes between messages are
// skipped. Each AN1x bulk dump must pass CheckBulkDump. A user-voice message
// (11 vv 00, 1942 data bytes) fills slot vv. The four edit-buffer messages
// (10 00 00, 10 10 00, 10 11 00, 10 0E 00, in that order; other messages may
// come between them) make one voice, and such sets fill, in file order, the
// lowest slots that no user-voice message names. Other AN1x messages (other
// addresses, or not bulk dumps) and other makers' or models' messages are
// skipped and counted.
//
// Refused, naming the byte: a broken or cut-off message, a bulk dump that
// fails its checks, a voice of the wrong size or with a Free EG pair above
// 255, an edit-buffer set out of order or incomplete, more voices than the
// bank has slots, and a file with no AN1x voice at all.
[[nodiscard]] std::optional<SysexBank> ReadSysexBank(std::span<const std::uint8_t> file,
                                                     std::string& reason);
// The same into `bank`, whose storage it reuses: a bank's slots take more
// memory than is worth asking for afresh when many files are read in turn.
// False when the file is refused.
[[nodiscard]] bool ReadSysexBank(std::span<const std::uint8_t> file, SysexBank& bank,
                                 std::string& reason);

// Puts the voices of a bank read without error into their slots of
// `contents`. A filled slot's extensionA record is cleared, as breeding
// clears it for every new sound; everything else keeps its bytes, except in
// a bank made from SysEx alone: contents that hold no bank file's header yet
// get the layout of a new bank file (SetNewBankLayout).
void PutVoices(const SysexBank& bank, BankContents& contents);

} // namespace an1x::sysex
