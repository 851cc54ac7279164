/*
 * Reads bytes as a SysEx bank, writes the voices it found back as messages and reads those again.
 * CheckSysexRoundTrip sends a refused file to CheckRefused; otherwise WriteBack fills the file
 * buffer and CompareSlots sets the two readings side by side. The banks, the buffer and the
 * document are static and reused, so calls must not overlap, and each reading has to replace what
 * the last input left.
 */
#include "SysexRoundTrip.h"

#include "bank/CAN1xEditDoc.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace an1x::fuzz {
namespace {

using namespace sysex;
using bankfile::kSlotCount;

bool Filled(const SysexSlot& slot) {
    return slot.source != SlotSource::Empty;
}

std::string CheckRefused(const SysexBank& bank, const std::string& reason) {
    // As the bank is reused, this also catches voices left over from an earlier input.
    if (!bank.slots.empty())
        return "a refused file left voices in slots";
    if (!reason.starts_with("at byte "))
        return "a refusal does not name the byte: " + reason;
    return {};
}

// One user-voice message for every filled slot, slot 0 first. The document
// lives from one input to the next, as a bank is too big to make afresh for
// each; only the slots filled now are written, so what others hold does not
// matter.
std::string WriteBack(const SysexBank& bank, std::vector<std::uint8_t>& file) {
    static const auto scratch = std::make_unique<CAN1xEditDoc>();
    // Must come before the loop, as UserVoiceDump takes the voices from the document and not from
    // the slots.
    PutVoices(bank, scratch->Contents());
    file.clear();
    for (std::size_t slot = 0; slot < bank.slots.size(); ++slot) {
        if (!Filled(bank.slots[slot]))
            continue;
        std::string reason;
        // The default device is used whatever device the input named, so device numbers are not
        // part of the comparison.
        const std::optional<Dump> dump =
            UserVoiceDump(*scratch, static_cast<int>(slot), kDefaultDevice, reason);
        // A failure of the round trip: the reader let in a voice that the writer will not send.
        if (!dump)
            return "a voice read from SysEx cannot be written back: " + reason;
        for (const Message& message : dump->messages)
            file.insert(file.end(), message.begin(), message.end());
    }
    return {};
}

std::string CompareSlots(const SysexBank& first, const SysexBank& second) {
    std::size_t filled = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const SysexSlot& before = first.slots[slot];
        const SysexSlot& after = second.slots[slot];
        // An empty slot has to stay empty, so a voice written to the wrong slot is noticed even
        // where nothing was expected.
        if (!Filled(before)) {
            if (Filled(after))
                return "writing back filled slot " + std::to_string(slot);
            continue;
        }
        ++filled;
        // Not compared with the first source, since a voice that came from an edit buffer is
        // written back as a user voice.
        if (after.source != SlotSource::UserVoice)
            return "slot " + std::to_string(slot) + " did not read back as a user voice";
        if (after.voice != before.voice)
            return "slot " + std::to_string(slot) + " read back with another voice";
    }
    // Slots alone would not show a message sent twice: with three filled slots, a fourth user
    // voice could leave the same voices in place but would be counted.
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
    std::string reason;
    if (!ReadSysexBank(bytes, first, reason))
        return CheckRefused(first, reason);
    // Has to come before CompareSlots, which indexes these slots up to kSlotCount without looking
    // at their number.
    if (first.slots.size() != kSlotCount)
        return "a file was read into " + std::to_string(first.slots.size()) + " slots";
    if (std::string error = WriteBack(first, file); !error.empty())
        return error;
    if (!ReadSysexBank(file, second, reason))
        return "the written-back file is refused: " + reason;
    return CompareSlots(first, second);
}

} // namespace an1x::fuzz
