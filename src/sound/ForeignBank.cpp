#include "sound/ForeignBank.h"

#include "bank/HeldSounds.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>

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

// The tag is text up to the zero that ends it (the version of the editor
// that wrote the file), or no text at all.
bool TagIsText(const std::array<Byte, bankfile::kTagSize>& tag) {
    const auto end = std::find(tag.begin(), tag.end(), Byte{0});
    return std::all_of(tag.begin(), end, [](Byte byte) { return byte >= 0x20 && byte < 0x7F; });
}

} // namespace

bool HasForeignHeader(const CAN1xEditDoc& bank) {
    const BankContents& contents = bank.Contents();
    return !TagIsText(contents.tag) || bank.AnnouncedSounds() == 0;
}

std::string ForeignReason(const CAN1xEditDoc& bank) {
    // The sounds say more than the header when both are foreign.
    if (LooksForeign(bank))
        return "most of its sounds hold values the synth does not accept";
    if (HasForeignHeader(bank))
        return "its header is not one that an editor of AN1x banks writes";
    return {};
}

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
