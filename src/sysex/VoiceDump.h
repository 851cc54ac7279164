#pragma once

#include "bank/CAN1xEditDoc.h"
#include "sysex/SysexFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace an1x::sysex {

using Message = std::vector<std::uint8_t>;

// The messages of one dump in sending order.
struct Dump {
    std::vector<Message> messages;
};

bool IsValidDevice(int device);

// The byte that makes `countAddressAndData` (BH through the last data byte)
// and itself add up to 0 modulo 128.
std::uint8_t Checksum(std::span<const std::uint8_t> countAddressAndData);

// One complete message: framing, count, address, data and checksum.
Message BulkMessage(int device, const Address& address, std::span<const std::uint8_t> data);

// Whether every byte of `slot` that a dump copies as it stands fits in seven
// bits. When not, `reason` names the first that does not by the number its
// list entry shows (slot + 1) and its offset within its record.
[[nodiscard]] bool IsSendable(const CAN1xEditDoc& bank, int slot, std::string& reason);

// The data bytes of `slot`; only meaningful when IsSendable.
std::vector<std::uint8_t> VoiceData(const CAN1xEditDoc& bank, int slot);

// Each dump below is nothing when a slot cannot be sent, with why in
// `reason` (Reason.h), as IsSendable says it.

// `slot` as a stored user voice: one message that overwrites the synth's
// slot of the same number.
[[nodiscard]] std::optional<Dump> UserVoiceDump(const CAN1xEditDoc& bank, int slot, int device,
                                                std::string& reason);
// `slot` as the synth's edit buffer: four messages, to be sent in order.
[[nodiscard]] std::optional<Dump> EditBufferDump(const CAN1xEditDoc& bank, int slot, int device,
                                                 std::string& reason);
// All 128 slots as user voices, slot 0 first. Fails whole on the first
// slot that cannot be sent.
[[nodiscard]] std::optional<Dump> BankDump(const CAN1xEditDoc& bank, int device,
                                           std::string& reason);

// The messages back to back, as a .syx file holds them.
std::vector<std::uint8_t> Concatenate(const std::vector<Message>& messages);

} // namespace an1x::sysex
