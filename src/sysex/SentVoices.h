#pragma once

#include "bank/CAN1xEditDoc.h"
#include "bank/HeldSounds.h"
#include "sysex/VoiceDump.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// Which of a bank's voices a send or a SysEx file takes: only those that hold
// a sound, so that a bank with empty positions never blanks the synth's
// voices of the same numbers.
namespace an1x::sysex {

// The slots among 0 to `count` - 1 that hold a sound (HoldsSound), in order.
std::vector<int> FilledSlots(const CAN1xEditDoc& bank,
                             int count = static_cast<int>(bankfile::kSlotCount));
// The slots among 0 to `count` - 1 that are not in `filled` (sorted).
std::vector<int> OtherSlots(std::span<const int> filled,
                            int count = static_cast<int>(bankfile::kSlotCount));

// The slots as the positions a user sees (slot + 1), runs of three or more
// joined: "5", "1 and 2", "1 to 3", "1 to 3, 7 and 9". `slots` is sorted.
std::string PositionsText(std::span<const int> slots);

// `slots` as stored user voices, each to the synth's voice of its own
// number, in the order given. Fails whole on the first slot that cannot be
// sent, with why in `reason` (Reason.h).
[[nodiscard]] std::optional<Dump> UserVoicesDump(const CAN1xEditDoc& bank,
                                                 std::span<const int> slots, int device,
                                                 std::string& reason);

} // namespace an1x::sysex
