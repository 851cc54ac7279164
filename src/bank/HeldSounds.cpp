#include "bank/HeldSounds.h"

#include <algorithm>

namespace an1x {

bool HoldsSound(const CAN1xEditDoc& bank, int slot) {
    const SoundRecord& sound = bank.Sound(slot);
    return std::any_of(sound.begin(), sound.end(), [](Byte byte) { return byte != 0; });
}

} // namespace an1x
