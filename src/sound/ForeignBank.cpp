#include "sound/ForeignBank.h"

#include "bank/HeldSounds.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

namespace an1x::sound {
namespace {

// A sound with this many values out of range is no sound of the synth's.
constexpr int kForeignValues = 10;

bool IsForeignSound(const SoundView& sound) {
    int rejected = 0;
    for (const Parameter& parameter : kParameters)
        if (!sound.InRange(parameter) && ++rejected >= kForeignValues)
            return true;
    return false;
}

} // namespace

bool LooksForeign(const CAN1xEditDoc& bank) {
    int held = 0;
    int foreign = 0;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (!HoldsSound(bank, slot))
            continue;
        ++held;
        foreign += IsForeignSound({bank.Sound(slot), bank.Supplement(slot)}) ? 1 : 0;
    }
    return 2 * foreign > held;
}

} // namespace an1x::sound
