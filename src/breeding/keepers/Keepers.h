#pragma once

#include "bank/CAN1xEditDoc.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace an1x {

// A sound as its bank holds it: every per-sound record of its slot.
struct KeptSound {
    SoundRecord sound{};
    SupplementRecord supplement{};
    ExtensionARecord extensionA{};
    ExtensionBRecord extensionB{};
    ExtensionCRecord extensionC{};

    bool operator==(const KeptSound&) const = default;
};

// The user's favourites: up to 128 sounds in the order they were kept.
//
// As a bank they stand in slots 0 upward; everything else (the header, the
// slot table, the slots past the last keeper) comes from the bank the first
// keeper was taken from, as the offspring bank comes from the first bank.
// So a keepers bank is a complete bank file of a kind its source editor
// wrote, and the slots after the keepers hold real sounds, not empty ones.
class Keepers {
public:
    static constexpr std::size_t kCapacity = bankfile::kSlotCount;

    std::size_t Size() const { return kept_.size(); }
    bool Empty() const { return kept_.empty(); }
    bool Full() const { return kept_.size() >= kCapacity; }
    const KeptSound& At(std::size_t index) const { return kept_.at(index); }
    // Whether a keeper is this sound: its sound and supplement records, the
    // bytes that make it sound as it does.
    bool Holds(const SoundRecord& sound, const SupplementRecord& supplement) const;
    const CAN1xEditDoc* Base() const { return base_.get(); }
    const std::shared_ptr<const CAN1xEditDoc>& SharedBase() const { return base_; }

    // Adds sound `slot` of `bank` at the end; false when already full.
    [[nodiscard]] bool Add(const CAN1xEditDoc& bank, int slot);
    void Remove(std::size_t index);
    // Moves the keeper at `from` so that it stands at `to`.
    void Move(std::size_t from, std::size_t to);

    // The keepers as a bank: the base with the keepers in slots 0 upward.
    // Only meaningful when not empty.
    CAN1xEditDoc ToBank() const;

    // For reading back what was stored: a base and its keepers.
    static Keepers Restore(std::shared_ptr<const CAN1xEditDoc> base, std::vector<KeptSound> kept);

    bool operator==(const Keepers& other) const;

private:
    std::vector<KeptSound> kept_;
    std::shared_ptr<const CAN1xEditDoc> base_;
};

KeptSound SlotOf(const CAN1xEditDoc& bank, int slot);

} // namespace an1x
