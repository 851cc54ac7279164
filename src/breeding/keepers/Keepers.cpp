/*
 * Holds an ordered list of copied sound records and one shared bank that surrounds them. The first
 * Add copies the whole source bank as that base, later ones only append one slot's records, and
 * taking out the last keeper drops the base again. ToBank lays the records over a copy of the
 * base, and Restore rebuilds list and base from stored parts.
 */
#include "breeding/keepers/Keepers.h"

#include <algorithm>
#include <iterator>

namespace an1x {

KeptSound SlotOf(const CAN1xEditDoc& bank, int slot) {
    const BankContents& contents = bank.Contents();
    const auto index = static_cast<std::size_t>(slot);
    return {contents.sounds.at(index), contents.supplement.at(index), contents.extensionA.at(index),
            contents.extensionB.at(index), contents.extensionC.at(index)};
}

bool Keepers::Add(const CAN1xEditDoc& bank, int slot) {
    if (Full())
        return false;
    if (kept_.empty()) {
        // Marked complete, as every bank the program writes is.
        auto base = std::make_shared<CAN1xEditDoc>(bank);
        base->Contents().soundCount = static_cast<Byte>(bankfile::kSlotCount);
        base->Contents().extensionFlag = bankfile::kExtensionsPresent;
        base_ = std::move(base);
    }
    kept_.push_back(SlotOf(bank, slot));
    return true;
}

void Keepers::Remove(std::size_t index) {
    // The index must be below Size(), as erase does not check it.
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
    // The next first keeper brings its own bank along.
    if (kept_.empty())
        base_.reset();
}

void Keepers::Move(std::size_t from, std::size_t to) {
    const auto first = kept_.begin();
    // Turning only the stretch between the two places keeps the others in order: moving 1 to 3
    // makes A B C D into A C D B, and 3 to 1 makes it A D B C. Equal places change nothing.
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
}

CAN1xEditDoc Keepers::ToBank() const {
    CAN1xEditDoc bank = base_ ? *base_ : CAN1xEditDoc();
    BankContents& contents = bank.Contents();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        contents.sounds[i] = kept_[i].sound;
        contents.supplement[i] = kept_[i].supplement;
        contents.extensionA[i] = kept_[i].extensionA;
        contents.extensionB[i] = kept_[i].extensionB;
        contents.extensionC[i] = kept_[i].extensionC;
    }
    // Set again here because Restore takes a base as it is given.
    contents.soundCount = static_cast<Byte>(bankfile::kSlotCount);
    contents.extensionFlag = bankfile::kExtensionsPresent;
    return bank;
}

Keepers Keepers::Restore(std::shared_ptr<const CAN1xEditDoc> base, std::vector<KeptSound> kept) {
    Keepers keepers;
    // Sounds past the capacity are cut from the end, so ToBank never runs past the last slot.
    kept.resize(std::min(kept.size(), kCapacity));
    keepers.kept_ = std::move(kept);
    keepers.base_ = keepers.kept_.empty() ? nullptr : std::move(base);
    return keepers;
}

bool Keepers::Holds(const SoundRecord& sound, const SupplementRecord& supplement) const {
    return std::ranges::any_of(kept_, [&](const KeptSound& kept) {
        return kept.sound == sound && kept.supplement == supplement;
    });
}

bool Keepers::operator==(const Keepers& other) const {
    if (kept_ != other.kept_)
        return false;
    if (!base_ || !other.base_)
        return base_ == other.base_;
    // Compared by content, so two separately loaded copies of one bank are equal.
    return base_->Contents() == other.base_->Contents();
}

} // namespace an1x
