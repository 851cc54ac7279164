#include "SysexRoundTrip.h"

#include "bank/CAN1xEditDoc.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"

#include <memory>
#include <vector>

namespace an1x::fuzz {
namespace {

using namespace sysex;
using bankfile::kSlotCount;

bool Filled(const SysexSlot& slot) {
    return slot.source != SlotSource::kNone;
}

std::string CheckRefused(const SysexBank& bank) {
    if (!bank.slots.empty())
        return "a refused file left voices in slots";
    if (!bank.error.starts_with("at byte "))
        return "a refusal does not name the byte: " + bank.error;
    return {};
}

// One user-voice message for every filled slot, slot 0 first. The document
// lives from one input to the next, as a bank is too big to make afresh for
// each; only the slots filled now are written, so what others hold does not
// matter.
std::string WriteBack(const SysexBank& bank, std::vector<std::uint8_t>& file) {
    static const auto scratch = std::make_unique<CAN1xEditDoc>();
    PutVoices(bank, scratch->Contents());
    file.clear();
    for (std::size_t slot = 0; slot < bank.slots.size(); ++slot) {
        if (!Filled(bank.slots[slot]))
            continue;
        const Dump dump = UserVoiceDump(*scratch, static_cast<int>(slot), kDefaultDevice);
        if (!dump.Ok())
            return "a voice read from SysEx cannot be written back: " + dump.error;
        for (const Message& message : dump.messages)
            file.insert(file.end(), message.begin(), message.end());
    }
    return {};
}

std::string CompareSlots(const SysexBank& first, const SysexBank& second) {
    std::size_t filled = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const SysexSlot& before = first.slots[slot];
        const SysexSlot& after = second.slots[slot];
        if (!Filled(before)) {
            if (Filled(after))
                return "writing back filled slot " + std::to_string(slot);
            continue;
        }
        ++filled;
        if (after.source != SlotSource::kUserVoice)
            return "slot " + std::to_string(slot) + " did not read back as a user voice";
        if (after.voice != before.voice)
            return "slot " + std::to_string(slot) + " read back with another voice";
    }
    const SysexCounts& counts = second.counts;
    if (counts.userVoices != filled || counts.editBufferSets != 0 || counts.an1xWithoutVoice != 0 ||
        counts.otherMessages != 0 || counts.bytesOutside != 0)
        return "the written-back file is counted as holding something else";
    return {};
}

} // namespace

std::string CheckSysexRoundTrip(std::span<const std::uint8_t> bytes) {
    // Kept from one input to the next, like the document below.
    static SysexBank first;
    static SysexBank second;
    static std::vector<std::uint8_t> file;
    ReadSysexBank(bytes, first);
    if (!first.Ok())
        return CheckRefused(first);
    if (first.slots.size() != kSlotCount)
        return "a file was read into " + std::to_string(first.slots.size()) + " slots";
    if (std::string error = WriteBack(first, file); !error.empty())
        return error;
    ReadSysexBank(file, second);
    if (!second.Ok())
        return "the written-back file is refused: " + second.error;
    return CompareSlots(first, second);
}

} // namespace an1x::fuzz
