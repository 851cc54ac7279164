#pragma once

#include "bank/BankFormat.h"
#include "breeding/BreedingOptions.h"

#include <cstddef>

// Map of the 1104-byte sound record as far as breeding treats its areas differently.
namespace an1x::sound {

// Bytes 0-103 hold the name (0-9) and the settings common to the sound.
inline constexpr std::size_t kCommonBegin = 0;
inline constexpr std::size_t kCommonEnd = 104;
// Copied from parent 1; decides, with parent 2's, how the halves are paired.
inline constexpr std::size_t kModeByte = 11;

// Four blocks of 192 bytes, mixed position by position.
inline constexpr std::size_t kBlocksBegin = 104;
inline constexpr std::size_t kBlocksEnd = 872;

// Two halves of 116 bytes; parent 2's halves may be swapped or doubled.
inline constexpr std::size_t kHalfSize = 116;
inline constexpr std::size_t kHalfABegin = 872;
inline constexpr std::size_t kHalfBBegin = kHalfABegin + kHalfSize;

// Offsets within each half of the two pitch bytes that Adjust Pitch snaps.
inline constexpr std::size_t kPitchOffsets[] = {24, 33};

// The sections that a crossing can keep from parent 1, as byte ranges
// [begin, end) of the sound record; the step sequence is the whole
// supplement record. The mode byte lies inside the common range but belongs
// to no section: it is always parent 1's.
inline constexpr std::size_t kNameBegin = kCommonBegin;
inline constexpr std::size_t kNameEnd = kNameBegin + bankfile::kNameSize;
inline constexpr std::size_t kCommonSectionBegin = kNameEnd;
inline constexpr std::size_t kCommonSectionEnd = kCommonEnd;
inline constexpr std::size_t kFreeEgBegin = kBlocksBegin;
inline constexpr std::size_t kFreeEgEnd = kBlocksEnd;
inline constexpr std::size_t kScene1Begin = kHalfABegin;
inline constexpr std::size_t kScene1End = kHalfABegin + kHalfSize;
inline constexpr std::size_t kScene2Begin = kHalfBBegin;
inline constexpr std::size_t kScene2End = kHalfBBegin + kHalfSize;

// The index of the draw a crossing makes for a byte of the sound (the sound
// record, then the supplement numbered on): every byte but the mode byte
// has one, in record order.
constexpr std::size_t DrawIndex(std::size_t recordOffset) {
    return recordOffset > kModeByte ? recordOffset - 1 : recordOffset;
}

// The section that holds a byte of the sound (the sound record, then the
// supplement numbered on).
constexpr SoundSection SectionAt(std::size_t recordOffset) {
    if (recordOffset >= bankfile::kSoundSize)
        return SoundSection::StepSequence;
    if (recordOffset >= kScene2Begin)
        return SoundSection::Scene2;
    if (recordOffset >= kScene1Begin)
        return SoundSection::Scene1;
    if (recordOffset >= kFreeEgBegin)
        return SoundSection::FreeEg;
    return recordOffset >= kNameEnd ? SoundSection::Common : SoundSection::Name;
}

static_assert(kNameEnd <= kModeByte && kModeByte < kCommonSectionEnd);
static_assert(kCommonSectionEnd == kFreeEgBegin && kFreeEgEnd == kScene1Begin &&
              kScene1End == kScene2Begin && kScene2End == bankfile::kSoundSize);

} // namespace an1x::sound
