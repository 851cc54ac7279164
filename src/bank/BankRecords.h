/*
 * Gives the sections of a bank file their in-memory form: fixed-size byte arrays, one per record,
 * gathered in a plain aggregate that codec and document share. All 128 slots exist whatever
 * soundCount says.
 */
#pragma once

#include "bank/BankFormat.h"

#include <array>
#include <cstdint>

namespace an1x {

using Byte = std::uint8_t;

using SoundRecord = std::array<Byte, bankfile::kSoundSize>;
using SupplementRecord = std::array<Byte, bankfile::kSupplementSize>;
using SlotTableRecord = std::array<Byte, bankfile::kSlotTableRecordSize>;
using ExtensionARecord = std::array<Byte, bankfile::kExtensionASize>;
using ExtensionBRecord = std::array<Byte, bankfile::kExtensionBSize>;
using ExtensionCRecord = std::array<Byte, bankfile::kExtensionCSize>;

template <typename Record> using PerSlot = std::array<Record, bankfile::kSlotCount>;

// Every byte a bank document holds, in the document's own field order.
struct BankContents {
    std::array<Byte, bankfile::kTagSize> tag{};
    std::array<Byte, bankfile::kInfoSize> info{};
    Byte soundCount = 0;
    std::array<Byte, bankfile::kHeaderByteCount> headerBytes{};
    Byte extensionFlag = 0;
    // Supplement and slotTrailer stand before sounds and slotTable here, unlike in the file, so
    // the struct can't be copied to disk whole; the codec goes field by field.
    PerSlot<SupplementRecord> supplement{};
    std::array<Byte, bankfile::kSlotTrailerSize> slotTrailer{};
    PerSlot<SoundRecord> sounds{};
    PerSlot<SlotTableRecord> slotTable{};
    PerSlot<ExtensionARecord> extensionA{};
    PerSlot<ExtensionBRecord> extensionB{};
    PerSlot<ExtensionCRecord> extensionC{};

    // Compares slots beyond soundCount too.
    bool operator==(const BankContents&) const = default;
};

} // namespace an1x
