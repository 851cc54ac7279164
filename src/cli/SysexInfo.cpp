/*
 * Writes a plain-text report of a SysEx bank, one labelled line per fact, from the bank's tallies.
 * Positions scans the slots separately to add where the voices of a kind ended up, so a line's
 * count and its positions come from different data.
 */
#include "cli/SysexInfo.h"

#include "cli/EnglishText.h"
#include "sysex/SysexBank.h"

namespace an1x::cli {
namespace {

using sysex::SlotSource;

// ", into positions 1, 3, 6-9", ", into position 5": the list positions of
// the slots filled from `source`; nothing when there are none.
std::string Positions(const sysex::SysexBank& bank, SlotSource source) {
    // Slots 0, 2 and 3 from `source` make "1" and then "3-4", which gives ", into positions 1,
    // 3-4".
    std::string text;
    std::size_t filled = 0;
    const int count = static_cast<int>(bank.slots.size());
    for (int slot = 0; slot < count; ++slot) {
        if (bank.slots[slot].source != source)
            continue;
        int last = slot;
        while (last + 1 < count && bank.slots[last + 1].source == source)
            ++last;
        // Counts slots rather than runs, so that a lone run such as "3-4" still gets the plural.
        filled += static_cast<std::size_t>(last - slot + 1);
        text += (text.empty() ? "" : ", ") + std::to_string(slot + 1);
        if (last > slot)
            text += "-" + std::to_string(last + 1);
        // Resumes at the end of the run; the loop's own step then moves past it.
        slot = last;
    }
    if (filled == 0)
        return text;
    return (filled == 1 ? ", into position " : ", into positions ") + text;
}

} // namespace

void PrintSysexInfo(std::size_t fileSize, const sysex::SysexBank& bank, std::ostream& out) {
    const sysex::SysexCounts& counts = bank.counts;
    out << "format:           SysEx\n"
        << "file size:        " << fileSize << " bytes\n"
        << "user voices:      " << Counted(counts.userVoices, "message", "messages")
        << Positions(bank, SlotSource::UserVoice) << '\n'
        << "edit-buffer sets: " << counts.editBufferSets << Positions(bank, SlotSource::EditBuffer)
        << '\n'
        << "skipped:          " << Counted(counts.an1xWithoutVoice, "AN1x message", "AN1x messages")
        << " without a voice, " << Counted(counts.otherMessages, "other message", "other messages")
        << '\n'
        << "between messages: " << Counted(counts.bytesOutside, "byte", "bytes") << '\n';
}

} // namespace an1x::cli
