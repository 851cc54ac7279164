#pragma once

#include "bank/CAN1xEditDoc.h"
#include "sysex/SysexFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace an1x::sysex {

using Message = std::vector<std::uint8_t>;

// The messages of one dump in sending order, or why it cannot be built.
struct Dump {
    std::vector<Message> messages;
    std::string error;

    bool Ok() const { return error.empty(); }
};

bool IsValidDevice(int device);

// The byte that makes `countAddressAndData` (BH through the last data byte)
// and itself add up to 0 modulo 128.
std::uint8_t Checksum(std::span<const std::uint8_t> countAddressAndData);

// One complete message: framing, count, address, data and checksum.
Message BulkMessage(int device, const Address& address, std::span<const std::uint8_t> data);

// Empty when every byte of `slot` that a dump copies as it stands fits in
// seven bits. Otherwise names the first that does not by the number its list
// entry shows (slot + 1) and its offset within its record.
std::string FindUnsendableByte(const CAN1xEditDoc& bank, int slot);

// The data bytes of `slot`; only meaningful when FindUnsendableByte is empty.
std::vector<std::uint8_t> VoiceData(const CAN1xEditDoc& bank, int slot);

// `slot` as a stored user voice: one message that overwrites the synth's
// slot of the same number.
Dump UserVoiceDump(const CAN1xEditDoc& bank, int slot, int device);
// `slot` as the synth's edit buffer: four messages, to be sent in order.
Dump EditBufferDump(const CAN1xEditDoc& bank, int slot, int device);
// All 128 slots as user voices, slot 0 first. Fails whole on the first
// slot that cannot be sent.
Dump BankDump(const CAN1xEditDoc& bank, int device);

// The messages back to back, as a .syx file holds them.
std::vector<std::uint8_t> Concatenate(const std::vector<Message>& messages);

} // namespace an1x::sysex
