/*
 * Checks received bulk dumps and turns their data back into a slot's two records. The checks run
 * in a fixed order, from framing through header, length and byte count to checksum, then a user
 * voice's address and size, and the later ones index and subtract on the strength of the earlier
 * ones. Inside, a check returns the fault it found or nothing; Found converts that to the bool and
 * out parameter that callers see.
 */
#include "sysex/VoiceMessage.h"

#include "sysex/HexText.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <stdexcept>

namespace an1x::sysex {
namespace {

bool IsStatusByte(std::uint8_t byte) {
    return byte >= kDataLimit;
}

// 0F 16 gives 15 x 128 + 22 = 1942. The message must be long enough to hold both count bytes, and
// the OR adds correctly only because the low one is below 0x80.
std::size_t CountedDataSize(std::span<const std::uint8_t> message) {
    return std::size_t{message[kCountOffset]} << kDataBits | message[kCountOffset + 1];
}

std::span<const std::uint8_t> AddressOf(std::span<const std::uint8_t> message) {
    return message.subspan(kAddressOffset, Address{}.size());
}

// The message's F7 is where the first status byte after its F0 should be.
std::optional<Fault> CheckFraming(std::span<const std::uint8_t> message) {
    if (message.empty() || message.front() != kStart)
        return Fault{0, "a message must start with F0"};
    const auto status = std::find_if(message.begin() + 1, message.end(), IsStatusByte);
    const auto at = static_cast<std::size_t>(status - message.begin());
    // Tested before the iterator is read, since there is no byte at the end. The offset is then
    // the message's size, one past its last byte.
    if (status == message.end())
        return Fault{at, "the message ends without its F7"};
    if (*status != kEnd)
        return Fault{at, StrayStatusByte(*status)};
    if (at + 1 != message.size())
        return Fault{at + 1, "bytes follow the message's F7"};
    return std::nullopt;
}

} // namespace

std::string FaultText(const Fault& fault, std::size_t base) {
    return "at byte " + std::to_string(base + fault.offset) + ": " + fault.what;
}

std::string StrayStatusByte(std::uint8_t byte) {
    return HexByte(byte) + " inside a message";
}

// The size test comes first so that the indexing stays in range. Byte 0 is not looked at; a dump
// request (type 0x20) does not match.
bool IsAn1xBulkDump(std::span<const std::uint8_t> message) {
    return message.size() > kModelOffset && message[kManufacturerOffset] == kManufacturer &&
           (message[kDeviceOffset] & kMessageTypeMask) == kBulkDump &&
           message[kModelOffset] == kModel;
}

namespace {

std::optional<Fault> FindBulkDumpFault(std::span<const std::uint8_t> message) {
    if (std::optional<Fault> fault = CheckFraming(message))
        return fault;
    // The min keeps first() in range for a short message: F0 F7 is shown as its two bytes.
    if (!IsAn1xBulkDump(message))
        return Fault{kManufacturerOffset,
                     HexBytes(message.first(std::min(message.size(), kModelOffset + 1))) +
                         " does not start an AN1x bulk dump"};
    // F0 43 00 5C F7 gets this far without a count or checksum. Without this test the subtraction
    // below would wrap around and the count would be read past the end.
    if (message.size() < kFramingSize)
        return Fault{0, "a message of " + std::to_string(message.size()) +
                            " bytes is too short for an AN1x bulk dump"};
    const std::size_t dataSize = message.size() - kFramingSize;
    if (CountedDataSize(message) != dataSize)
        return Fault{kCountOffset,
                     "the byte count says " + std::to_string(CountedDataSize(message)) +
                         " data bytes, the message holds " + std::to_string(dataSize)};
    const std::size_t checksumOffset = message.size() - kTrailerSize;
    const std::uint8_t expected =
        Checksum(message.subspan(kCountOffset, checksumOffset - kCountOffset));
    if (message[checksumOffset] != expected)
        return Fault{checksumOffset, "checksum " + HexByte(message[checksumOffset]) +
                                         ", should be " + HexByte(expected)};
    return std::nullopt;
}

// The first fault of a user-voice message addressed as `wanted`, one that
// passed the bulk dump's checks.
std::optional<Fault> FindUserVoiceFault(std::span<const std::uint8_t> message,
                                        const Address& wanted) {
    const std::span<const std::uint8_t> address = AddressOf(message);
    if (address[0] != kUserVoiceHigh || address[2] != kUserVoiceLow)
        return Fault{kAddressOffset, "address " + HexBytes(address) + " is not a user voice"};
    // The outer two address bytes match by now, so only the voice number can differ, and the fault
    // points at that middle byte.
    if (!std::equal(address.begin(), address.end(), wanted.begin()))
        return Fault{kAddressOffset + 1, "address " + HexBytes(address) + " where " +
                                             HexBytes(wanted) + " was asked for"};
    if (const std::size_t size = message.size() - kFramingSize; size != kVoiceDataSize)
        return Fault{kCountOffset, "user voice " + HexBytes(address) + " holds " +
                                       std::to_string(size) + " data bytes, not " +
                                       std::to_string(kVoiceDataSize)};
    return std::nullopt;
}

// Leaves `fault` alone when nothing was found, so calls can be chained with || and the first fault
// stops the chain.
bool Found(std::optional<Fault> found, Fault& fault) {
    if (!found)
        return false;
    fault = std::move(*found);
    return true;
}

} // namespace

bool CheckBulkDump(std::span<const std::uint8_t> message, Fault& fault) {
    return !Found(FindBulkDumpFault(message), fault);
}

// A wrong data size is a caller's error and throws; only a bad pair is reported through `fault`.
// Pairs are decoded straight into `voice`, so after a failure it is partly overwritten and must
// not be used.
bool DecodeVoiceData(std::span<const std::uint8_t> data, Voice& voice, Fault& fault) {
    if (data.size() != kVoiceDataSize)
        throw std::invalid_argument("a voice takes " + std::to_string(kVoiceDataSize) +
                                    " data bytes");
    SoundRecord& sound = voice.sound;
    std::copy(data.begin(), data.begin() + kPairedBegin, sound.begin());
    for (std::size_t k = kPairedBegin; k < kPairedEnd; ++k) {
        // Record byte 106, the third paired one, comes from data bytes 108 and 109.
        const std::size_t at = kPairedBegin + 2 * (k - kPairedBegin);
        const unsigned value = unsigned{data[at]} << kDataBits | data[at + 1];
        // 01 7F stands for 255, the most a record byte holds; 02 00 would be 256 and lose its top
        // bit in the cast.
        if (value >= kPairedValueLimit) {
            fault = Fault{at, "Free EG pair " + HexBytes(data.subspan(at, 2)) + " stands for " +
                                  std::to_string(value) + ", above 255"};
            return false;
        }
        sound[k] = static_cast<Byte>(value);
    }
    // One copy serves both halves because they are adjacent in the data (1640 to 1871) and in the
    // record (872 to 1103).
    std::copy(data.begin() + kHalfAData, data.begin() + kSupplementData,
              sound.begin() + kPairedEnd);
    std::copy(data.begin() + kSupplementData, data.end(), voice.supplement.begin());
    return true;
}

std::optional<Voice> DecodeUserVoice(std::span<const std::uint8_t> message, int expectedVoice,
                                     Fault& fault) {
    if (expectedVoice < 0 || expectedVoice >= static_cast<int>(bankfile::kSlotCount))
        throw std::out_of_range("user voice " + std::to_string(expectedVoice) +
                                " is outside the bank");
    const Address wanted = UserVoiceAddress(static_cast<std::uint8_t>(expectedVoice));
    // The order matters: FindUserVoiceFault reads the address and subtracts the framing size,
    // which needs a message that passed the first check.
    if (Found(FindBulkDumpFault(message), fault) ||
        Found(FindUserVoiceFault(message, wanted), fault))
        return std::nullopt;
    Voice voice;
    if (!DecodeVoiceData(message.subspan(kDataOffset, kVoiceDataSize), voice, fault)) {
        // DecodeVoiceData counts from the first data byte, so its offset 108 is byte 117 of the
        // message.
        fault.offset += kDataOffset;
        return std::nullopt;
    }
    return voice;
}

} // namespace an1x::sysex
