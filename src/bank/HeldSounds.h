#pragma once

#include "bank/CAN1xEditDoc.h"

namespace an1x {

// Whether `slot` of `bank` holds a sound: some byte of its sound record is
// not zero. A record of zeros only is what a slot holds that nothing ever
// filled (a new document's slots, the positions a SysEx file does not name);
// no voice of the synth or of an editor looks like that, since its name alone
// is ten characters. Anything else counts as a sound, however odd, so that no
// real voice is ever left out. The supplement does not count: a new bank's
// holds the same bytes in every slot.
bool HoldsSound(const CAN1xEditDoc& bank, int slot);
// The same of one sound record.
bool HoldsSound(const SoundRecord& sound);

} // namespace an1x
