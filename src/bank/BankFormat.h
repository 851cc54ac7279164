#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a bank file. Every field is a run of single bytes, so byte
// order never arises. The sections follow each other with no gaps:
//
//   tag (10) | info (11) | soundCount (1) | headerBytes (3) | extensionFlag (1)
//   slotTable: 128 records of 70           | slotTrailer (28)
//   sounds: N records of 1104              | supplements: N records of 70
//   when extensionFlag is 0xC0: extensionA N x 256, extensionB N x 11, extensionC N x 256
//
// N is soundCount. The document always has 128 slots whatever N says.
namespace an1x::bankfile {

inline constexpr std::size_t kSlotCount = 128;

inline constexpr std::size_t kTagSize = 10;
inline constexpr std::size_t kInfoSize = 11;
inline constexpr std::size_t kHeaderByteCount = 3;
inline constexpr std::size_t kHeaderSize = kTagSize + kInfoSize + 1 + kHeaderByteCount + 1;

inline constexpr std::size_t kSoundCountOffset = kTagSize + kInfoSize;
inline constexpr std::size_t kHeaderBytesOffset = kSoundCountOffset + 1;
inline constexpr std::size_t kExtensionFlagOffset = kHeaderBytesOffset + kHeaderByteCount;

inline constexpr std::size_t kSlotTableRecordSize = 70;
inline constexpr std::size_t kSlotTableOffset = kHeaderSize;
inline constexpr std::size_t kSlotTrailerSize = 28;
inline constexpr std::size_t kSlotTrailerOffset =
    kSlotTableOffset + kSlotCount * kSlotTableRecordSize;

inline constexpr std::size_t kSoundSize = 1104;
inline constexpr std::size_t kSupplementSize = 70;
inline constexpr std::size_t kFirstSoundOffset = kSlotTrailerOffset + kSlotTrailerSize;

inline constexpr std::size_t kExtensionASize = 256;
inline constexpr std::size_t kExtensionBSize = 11;
inline constexpr std::size_t kExtensionCSize = 256;

// The extensionFlag value that announces the three extension sections.
inline constexpr std::uint8_t kExtensionsPresent = 0xC0;

// The name is the first bytes of a sound record; a zero byte ends it early.
inline constexpr std::size_t kNameSize = 10;
// GetSoundName's buffer: the name, a terminator, one spare byte.
inline constexpr std::size_t kNameBufferSize = 12;

// What one announced sound adds to the file without and with the extensions.
inline constexpr std::size_t kBytesPerSound = kSoundSize + kSupplementSize;
inline constexpr std::size_t kExtensionBytesPerSound =
    kExtensionASize + kExtensionBSize + kExtensionCSize;

// Size of a file that announces `soundCount` sounds.
constexpr std::size_t AnnouncedFileSize(std::size_t soundCount, bool withExtensions) {
    return kFirstSoundOffset + soundCount * kBytesPerSound +
           (withExtensions ? soundCount * kExtensionBytesPerSound : 0);
}

// Every bank the program writes after a successful Load has this size.
inline constexpr std::size_t kFullFileSize = AnnouncedFileSize(kSlotCount, true);

} // namespace an1x::bankfile
