#pragma once

#include "bank/CAN1xEditDoc.h"

#include <string>

namespace an1x::sound {

// Whether a bank looks like something other than the synth's sounds: more
// than half of the positions that hold a sound hold ten or more values the
// synth does not accept. Such a bank loads all the same (a file is what it
// is), but the window and an1x-breed say so once, as breeding from it gives
// noise. No bank of the synth's own sounds comes near: a real voice holds
// none or a few.
bool LooksForeign(const CAN1xEditDoc& bank);

// Whether a bank's header is one that no editor of the format writes: its
// tag holds other bytes than text before the zero that ends it, or it
// announces no sound. Load reads what
// such a header announces all the same, so any file at all opens, most of
// them as a bank of empty positions.
bool HasForeignHeader(const CAN1xEditDoc& bank);

// Why a bank just loaded does not look like an AN1x bank, to follow "does
// not look like an AN1x bank: "; empty when it does.
std::string ForeignReason(const CAN1xEditDoc& bank);

} // namespace an1x::sound
