/*
 * Builds one list line, padding the number so names line up: slot 4 gives "5", four spaces, then
 * the name.
 */
#include "bank/ListEntry.h"

#include <cstdio>

namespace an1x {

std::string ListEntryText(const CAN1xEditDoc& bank, int slot) {
    char number[16];
    std::snprintf(number, sizeof number, "%-3d  ", slot + 1);
    char name[bankfile::kNameBufferSize];
    return std::string(number) + bank.GetSoundName(slot, name);
}

} // namespace an1x
