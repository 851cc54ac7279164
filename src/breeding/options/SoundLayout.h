#pragma once

#include "bank/BankFormat.h"
#include "breeding/options/BreedingOptions.h"
#include "sound/ParameterLookup.h"
#include "sound/ParameterTable.h"

#include <cstddef>

// Map of the 1104-byte sound record as far as breeding treats its areas
// differently, taken from the parameter table. Breeding's, so in its
// namespace.
namespace an1x {

// Bytes 0-103 hold the name (0-9) and the settings common to the sound.
inline constexpr std::size_t kCommonBegin = 0;
inline constexpr std::size_t kCommonEnd =
    sound::KnownParameter("Free EG Track 1 Data (192 points)").offset;
// Copied from parent 1; decides, with parent 2's, how the halves are paired:
// the scene select.
inline constexpr std::size_t kModeByte = sound::KnownParameter("Scene Select").offset;

// Four blocks of 192 bytes, the free EG's tracks, mixed position by
// position; they run up to the first scene.
inline constexpr std::size_t kFreeEgBegin = kCommonEnd;

// Two halves of kSceneSize bytes, the scenes; parent 2's halves may be
// swapped or doubled. The second ends the sound record.
inline constexpr std::size_t kScene1Begin = sound::kSceneOffset;
inline constexpr std::size_t kScene2Begin = kScene1Begin + sound::kSceneSize;

// Offsets within each half of the two pitch bytes that Adjust Pitch snaps:
// the coarse pitch of each oscillator.
inline constexpr std::size_t kPitchOffsets[] = {
    sound::KnownParameter("VCO1 Pitch Coarse", sound::Scene::First).offset - kScene1Begin,
    sound::KnownParameter("VCO2 Pitch Coarse", sound::Scene::First).offset - kScene1Begin};

// The sections that a crossing can keep from parent 1, as byte ranges
// [begin, end) of the sound record; the step sequence is the whole
// supplement record. The mode byte lies inside the common range but belongs
// to no section: it is always parent 1's.
inline constexpr std::size_t kNameBegin = kCommonBegin;
inline constexpr std::size_t kNameEnd = kNameBegin + bankfile::kNameSize;
inline constexpr std::size_t kCommonSectionBegin = kNameEnd;
inline constexpr std::size_t kCommonSectionEnd = kCommonEnd;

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

// The byte map the crossing has always used.
static_assert(kCommonEnd == 104 && kModeByte == 11 && kScene1Begin == 872 &&
              sound::kSceneSize == 116 && kPitchOffsets[0] == 24 && kPitchOffsets[1] == 33);
static_assert(sound::KnownParameter("Poly Mode", sound::Scene::Second).offset == kScene2Begin &&
              sound::KnownParameter("Ctrl Matrix 16 Depth", sound::Scene::Second).End() ==
                  bankfile::kSoundSize);
static_assert(kNameEnd <= kModeByte && kModeByte < kCommonSectionEnd);
static_assert(kCommonSectionEnd == kFreeEgBegin &&
              kScene2Begin + sound::kSceneSize == bankfile::kSoundSize);

} // namespace an1x
