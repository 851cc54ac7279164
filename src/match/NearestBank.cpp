/*
 * Fills a copy of a bank with found sounds, best[i] going to slot i; entries beyond the last slot
 * are ignored.
 */
#include "match/NearestBank.h"

namespace an1x::match {

std::unique_ptr<CAN1xEditDoc> NearestBank(const CAN1xEditDoc& like,
                                          const std::vector<Found>& best) {
    auto out = std::make_unique<CAN1xEditDoc>(like);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (at < best.size()) {
            out->Sound(slot) = best[at].sound.sound;
            out->Supplement(slot) = best[at].sound.supplement;
        } else {
            out->Sound(slot).fill(0);
        }
        // What the copy holds here came with `like`, so every slot is cleared.
        out->ExtensionA(slot).fill(0);
    }
    return out;
}

} // namespace an1x::match
