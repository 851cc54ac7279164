#pragma once

#include "bank/CAN1xEditDoc.h"

#include <string>

namespace an1x {

// The text a list shows for `slot`: its number as the user sees it (slot + 1)
// left-aligned in three characters, two spaces, then the sound's name. The
// name's bytes are returned as they are, in the bank's 8-bit encoding.
std::string ListEntryText(const CAN1xEditDoc& bank, int slot);

} // namespace an1x
