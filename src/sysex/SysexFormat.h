#pragma once

#include "bank/BankFormat.h"
#include "breeding/options/SoundLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The synth's bulk-dump messages, as it receives them over MIDI:
//
//   F0 43 0n 5C | BH BL | AH AM AL | data (N bytes) | CS | F7
//
// n is the device number minus one; BH BL is N split into two 7-bit halves;
// AH AM AL is where the data goes; CS makes count, address, data and CS add
// up to 0 modulo 128.
//
// One bank slot becomes 1942 data bytes: the sound record with its four
// blocks spread to two data bytes per record byte (high bit, then low seven),
// followed by the slot's supplement record. Every other byte is copied as it
// stands, so it must already fit in seven bits.
namespace an1x::sysex {

inline constexpr std::uint8_t kStart = 0xF0;
inline constexpr std::uint8_t kEnd = 0xF7;
inline constexpr std::uint8_t kManufacturer = 0x43;
// Bulk dump, ORed with the device number minus one.
inline constexpr std::uint8_t kBulkDump = 0x00;
inline constexpr std::uint8_t kModel = 0x5C;
// Every data byte, count byte and checksum is below this.
inline constexpr std::uint8_t kDataLimit = 0x80;
inline constexpr unsigned kDataBits = 7;

inline constexpr int kFirstDevice = 1;
inline constexpr int kLastDevice = 16;
inline constexpr int kDefaultDevice = 1;

// F0, manufacturer, bulk dump and device, model, BH BL, AH AM AL.
inline constexpr std::size_t kHeaderSize = 9;
// Checksum and F7.
inline constexpr std::size_t kTrailerSize = 2;
inline constexpr std::size_t kFramingSize = kHeaderSize + kTrailerSize;
inline constexpr std::size_t kManufacturerOffset = 1;
inline constexpr std::size_t kDeviceOffset = 2;
inline constexpr std::size_t kModelOffset = 3;
inline constexpr std::size_t kCountOffset = 4;
inline constexpr std::size_t kAddressOffset = 6;
inline constexpr std::size_t kDataOffset = kHeaderSize;
// The device byte: the message type in the high four bits, the device number
// minus one in the low four.
inline constexpr std::uint8_t kMessageTypeMask = 0xF0;

using Address = std::array<std::uint8_t, 3>;

// Where the record bytes go in a voice's data. Record bytes 0-103 are copied,
// 104-871 are spread to pairs, the two 116-byte halves 872-1103 are copied,
// and the supplement record follows.
inline constexpr std::size_t kPairedBegin = kFreeEgBegin;
inline constexpr std::size_t kPairedEnd = kScene1Begin;
inline constexpr std::size_t kPairedDataEnd = kPairedBegin + 2 * (kPairedEnd - kPairedBegin);
inline constexpr std::size_t kHalfSize = sound::kSceneSize;
inline constexpr std::size_t kHalfAData = kPairedDataEnd;
inline constexpr std::size_t kHalfBData = kHalfAData + kHalfSize;
inline constexpr std::size_t kSupplementData = kHalfBData + kHalfSize;
inline constexpr std::size_t kVoiceDataSize = kSupplementData + bankfile::kSupplementSize;
static_assert(kPairedEnd == kScene1Begin && kScene2Begin + kHalfSize == bankfile::kSoundSize);
static_assert(kPairedDataEnd == 1640 && kVoiceDataSize == 1942);
// A pair carries one record byte, so high x 128 + low stays below this.
inline constexpr unsigned kPairedValueLimit = 0x100;

// A stored user voice: slot v goes to 11 v 00 and takes all of the data.
inline constexpr std::uint8_t kUserVoiceHigh = 0x11;
inline constexpr std::uint8_t kUserVoiceLow = 0x00;
constexpr Address UserVoiceAddress(std::uint8_t voice) {
    return {kUserVoiceHigh, voice, kUserVoiceLow};
}
inline constexpr std::size_t kUserVoiceMessageSize = kFramingSize + kVoiceDataSize;
static_assert(kUserVoiceMessageSize == 1953);
inline constexpr std::size_t kBankDumpSize = bankfile::kSlotCount * kUserVoiceMessageSize;

// A dump request asks the synth to answer with the bulk dump of an address:
//
//   F0 43 2n 5C | AH AM AL | CS | F7
//
// n is the device number minus one; CS makes the address and CS add up to 0
// modulo 128. The synth answers a request for user voice vv (11 vv 00)
// with that voice's user-voice message, and ignores requests for any other
// device number than its own.
inline constexpr std::uint8_t kDumpRequest = 0x20;
inline constexpr std::size_t kRequestAddressOffset = 4;
inline constexpr std::size_t kRequestSize = kRequestAddressOffset + Address{}.size() + kTrailerSize;
static_assert(kRequestSize == 9);

// The edit buffer, the sound the synth plays now, takes the data in four
// parts, sent in this order.
struct EditBufferPart {
    Address address;
    std::size_t dataBegin;
    std::size_t dataEnd;
};

inline constexpr std::array<EditBufferPart, 4> kEditBufferParts{{
    {{0x10, 0x00, 0x00}, 0, kHalfAData},
    {{0x10, 0x10, 0x00}, kHalfAData, kHalfBData},
    {{0x10, 0x11, 0x00}, kHalfBData, kSupplementData},
    {{0x10, 0x0E, 0x00}, kSupplementData, kVoiceDataSize},
}};

} // namespace an1x::sysex
