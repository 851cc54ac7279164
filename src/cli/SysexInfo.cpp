#include "cli/SysexInfo.h"

#include "sysex/SysexBank.h"

namespace an1x::cli {
namespace {

using sysex::SlotSource;

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "1, 3, 6-9": the list positions of the slots filled from `source`.
std::string Positions(const sysex::SysexBank& bank, SlotSource source) {
    std::string text;
    const int count = static_cast<int>(bank.slots.size());
    for (int slot = 0; slot < count; ++slot) {
        if (bank.slots[slot].source != source)
            continue;
        int last = slot;
        while (last + 1 < count && bank.slots[last + 1].source == source)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(slot + 1);
        if (last > slot)
            text += "-" + std::to_string(last + 1);
        slot = last;
    }
    return text.empty() ? text : ", into positions " + text;
}

} // namespace

void PrintSysexInfo(std::size_t fileSize, const sysex::SysexBank& bank, std::ostream& out) {
    const sysex::SysexCounts& counts = bank.counts;
    out << "format:           SysEx\n"
        << "file size:        " << fileSize << " bytes\n"
        << "user voices:      " << Counted(counts.userVoices, "message", "messages")
        << Positions(bank, SlotSource::kUserVoice) << '\n'
        << "edit-buffer sets: " << counts.editBufferSets << Positions(bank, SlotSource::kEditBuffer)
        << '\n'
        << "skipped:          " << Counted(counts.an1xWithoutVoice, "AN1x message", "AN1x messages")
        << " without a voice, " << Counted(counts.otherMessages, "other message", "other messages")
        << '\n'
        << "between messages: " << Counted(counts.bytesOutside, "byte", "bytes") << '\n';
}

} // namespace an1x::cli
