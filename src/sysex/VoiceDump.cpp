/*
 * Builds the MIDI messages that carry bank slots to the synth. Each dump first has IsSendable look
 * for bytes that would not fit in seven bits, then VoiceData lays out the slot's two records as
 * one run of data, and BulkMessage wraps that run, or each of its four parts, in header and
 * checksum. Content that cannot be sent gives nothing and a reason, while a slot or device number
 * out of range throws std::out_of_range.
 */
#include "sysex/VoiceDump.h"

#include "bank/Reason.h"
#include "sysex/HexText.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace an1x::sysex {
namespace {

using bankfile::kSlotCount;

std::size_t SlotIndex(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kSlotCount))
        throw std::out_of_range("slot " + std::to_string(slot) + " is outside the bank");
    return static_cast<std::size_t>(slot);
}

std::uint8_t DeviceByte(int device) {
    if (!IsValidDevice(device))
        throw std::out_of_range("device number " + std::to_string(device) + " is not 1 to 16");
    return static_cast<std::uint8_t>(kBulkDump | (device - kFirstDevice));
}

std::uint8_t Low7(std::size_t value) {
    return static_cast<std::uint8_t>(value & (kDataLimit - 1));
}

// The first byte at or above 0x80 in [begin, end) of `record`, as an offset.
template <typename Record>
std::optional<std::size_t> FirstEightBitByte(const Record& record, std::size_t begin,
                                             std::size_t end) {
    for (std::size_t k = begin; k < end; ++k)
        if (record[k] >= kDataLimit)
            return k;
    return std::nullopt;
}

std::string Unsendable(int slot, const char* record, std::size_t offset, std::uint8_t value) {
    return "position " + std::to_string(slot + 1) + ": byte " + std::to_string(offset) +
           " of its " + record + " record is " + HexByte(value) +
           "; only bytes below 0x80 can be sent there";
}

} // namespace

bool IsValidDevice(int device) {
    return device >= kFirstDevice && device <= kLastDevice;
}

std::uint8_t Checksum(std::span<const std::uint8_t> countAddressAndData) {
    unsigned sum = 0;
    for (const std::uint8_t byte : countAddressAndData)
        sum += byte;
    // For a sum of 300 the low seven bits are 44 and the result is 84, as 384 is 3 x 128. The
    // outer Low7 turns 128 into 0 when the sum is already a multiple of 128; without it the
    // checksum would be a status byte.
    return Low7(kDataLimit - Low7(sum));
}

// The two count bytes can express at most 16383 data bytes, and the data must already be
// seven-bit. A voice's 1942 bytes are counted as 0F 16, 15 x 128 + 22.
Message BulkMessage(int device, const Address& address, std::span<const std::uint8_t> data) {
    Message message{kStart,
                    kManufacturer,
                    DeviceByte(device),
                    kModel,
                    static_cast<std::uint8_t>(data.size() >> kDataBits),
                    Low7(data.size())};
    message.reserve(kFramingSize + data.size());
    message.insert(message.end(), address.begin(), address.end());
    message.insert(message.end(), data.begin(), data.end());
    // Taken after address and data are in place and before F7, because it covers everything from
    // the count to the last data byte.
    message.push_back(Checksum(std::span(message).subspan(kCountOffset)));
    message.push_back(kEnd);
    return message;
}

bool IsSendable(const CAN1xEditDoc& bank, int slot, std::string& reason) {
    const SoundRecord& sound = bank.Sound(static_cast<int>(SlotIndex(slot)));
    // Record bytes 104 to 871 are passed over: VoiceData splits them, so they may hold any value.
    for (const auto& [begin, end] :
         {std::pair{std::size_t{0}, kPairedBegin}, std::pair{kPairedEnd, bankfile::kSoundSize}})
        if (const auto offset = FirstEightBitByte(sound, begin, end))
            return Fail(reason, Unsendable(slot, "sound", *offset, sound[*offset]));
    const SupplementRecord& supplement = bank.Supplement(slot);
    if (const auto offset = FirstEightBitByte(supplement, 0, supplement.size()))
        return Fail(reason, Unsendable(slot, "supplement", *offset, supplement[*offset]));
    return true;
}

std::vector<std::uint8_t> VoiceData(const CAN1xEditDoc& bank, int slot) {
    const SoundRecord& sound = bank.Sound(static_cast<int>(SlotIndex(slot)));
    const SupplementRecord& supplement = bank.Supplement(slot);
    std::vector<std::uint8_t> data;
    data.reserve(kVoiceDataSize);
    data.insert(data.end(), sound.begin(), sound.begin() + kPairedBegin);
    for (std::size_t k = kPairedBegin; k < kPairedEnd; ++k) {
        // 0xC8 (200) becomes 01 48, 1 x 128 + 72. Bytes below 0x80 take two as well, with a high
        // byte of 0, which keeps the later offsets fixed.
        data.push_back(static_cast<std::uint8_t>(sound[k] >> kDataBits));
        data.push_back(Low7(sound[k]));
    }
    data.insert(data.end(), sound.begin() + kPairedEnd, sound.end());
    data.insert(data.end(), supplement.begin(), supplement.end());
    return data;
}

std::optional<Dump> UserVoiceDump(const CAN1xEditDoc& bank, int slot, int device,
                                  std::string& reason) {
    // Called only for its throw: a bad device number is reported as such even when the slot could
    // not be sent either.
    DeviceByte(device);
    if (!IsSendable(bank, slot, reason))
        return std::nullopt;
    return Dump{{BulkMessage(device, UserVoiceAddress(static_cast<std::uint8_t>(slot)),
                             VoiceData(bank, slot))}};
}

std::optional<Dump> EditBufferDump(const CAN1xEditDoc& bank, int slot, int device,
                                   std::string& reason) {
    DeviceByte(device);
    if (!IsSendable(bank, slot, reason))
        return std::nullopt;
    const std::vector<std::uint8_t> data = VoiceData(bank, slot);
    Dump dump;
    // The parts hold 1640, 116, 116 and 70 bytes, each sent with its own count and checksum.
    for (const EditBufferPart& part : kEditBufferParts)
        dump.messages.push_back(
            BulkMessage(device, part.address,
                        std::span(data).subspan(part.dataBegin, part.dataEnd - part.dataBegin)));
    return dump;
}

std::optional<Dump> BankDump(const CAN1xEditDoc& bank, int device, std::string& reason) {
    Dump dump;
    for (int slot = 0; slot < static_cast<int>(kSlotCount); ++slot) {
        std::optional<Dump> voice = UserVoiceDump(bank, slot, device, reason);
        if (!voice)
            return std::nullopt;
        // UserVoiceDump gives exactly one message on success, so front() is there to move from.
        dump.messages.push_back(std::move(voice->messages.front()));
    }
    return dump;
}

std::vector<std::uint8_t> Concatenate(const std::vector<Message>& messages) {
    std::vector<std::uint8_t> bytes;
    for (const Message& message : messages)
        bytes.insert(bytes.end(), message.begin(), message.end());
    return bytes;
}

} // namespace an1x::sysex
