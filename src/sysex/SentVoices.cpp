/*
 * Picks the slots of a bank that are worth sending, names them for the user and turns them into
 * one dump. FilledSlots gives a sorted list, which OtherSlots and PositionsText rely on.
 * UserVoicesDump takes its slots in whatever order they come.
 */
#include "sysex/SentVoices.h"

#include <algorithm>

namespace an1x::sysex {
namespace {

// Of at least three positions.
constexpr std::size_t kShortestRun = 3;

} // namespace

std::vector<int> FilledSlots(const CAN1xEditDoc& bank, int count) {
    std::vector<int> slots;
    // The clamp keeps HoldsSound within the bank's slots; a negative count gives an empty list.
    for (int slot = 0; slot < std::clamp(count, 0, static_cast<int>(bankfile::kSlotCount)); ++slot)
        if (HoldsSound(bank, slot))
            slots.push_back(slot);
    return slots;
}

std::vector<int> OtherSlots(std::span<const int> filled, int count) {
    std::vector<int> others;
    // The binary search needs `filled` in ascending order; unlike FilledSlots, this loop does not
    // limit `count` to the bank's size.
    for (int slot = 0; slot < count; ++slot)
        if (!std::binary_search(filled.begin(), filled.end(), slot))
            others.push_back(slot);
    return others;
}

std::string PositionsText(std::span<const int> slots) {
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t end = i + 1;
        while (end < slots.size() && slots[end] == slots[end - 1] + 1)
            ++end;
        // A run too short to join gives up only its first slot, and the next round looks again
        // from the second. Slots 0, 1, 2, 6, 8 become "1 to 3", "7", "9", and then "1 to 3, 7 and
        // 9".
        if (end - i >= kShortestRun) {
            runs.push_back(std::to_string(slots[i] + 1) + " to " +
                           std::to_string(slots[end - 1] + 1));
            i = end;
        } else {
            runs.push_back(std::to_string(slots[i] + 1));
            ++i;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            text += i + 1 == runs.size() ? " and " : ", ";
        text += runs[i];
    }
    return text;
}

std::optional<Dump> UserVoicesDump(const CAN1xEditDoc& bank, std::span<const int> slots, int device,
                                   std::string& reason) {
    Dump dump;
    dump.messages.reserve(slots.size());
    for (const int slot : slots) {
        // The partly built dump is dropped on a failure, so the caller never gets some of the
        // voices; an empty `slots` gives an empty dump, not a failure.
        std::optional<Dump> voice = UserVoiceDump(bank, slot, device, reason);
        if (!voice)
            return std::nullopt;
        dump.messages.push_back(std::move(voice->messages.front()));
    }
    return dump;
}

} // namespace an1x::sysex
