/*
 * Scans a slot's sound record and stops at the first nonzero byte, which marks it as held.
 */
#include "bank/HeldSounds.h"

#include <algorithm>

namespace an1x {

bool HoldsSound(const CAN1xEditDoc& bank, int slot) {
    return HoldsSound(bank.Sound(slot));
}

bool HoldsSound(const SoundRecord& sound) {
    return std::any_of(sound.begin(), sound.end(), [](Byte byte) { return byte != 0; });
}

} // namespace an1x
