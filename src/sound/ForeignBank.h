#pragma once

#include "bank/CAN1xEditDoc.h"

namespace an1x::sound {

// Whether a bank looks like something other than the synth's sounds: more
// than half of the positions that hold a sound hold ten or more values the
// synth does not accept. Such a bank loads all the same (a file is what it
// is), but the window and an1x-breed say so once, as breeding from it gives
// noise. No bank of the synth's own sounds comes near: a real voice holds
// none or a few.
bool LooksForeign(const CAN1xEditDoc& bank);

} // namespace an1x::sound
