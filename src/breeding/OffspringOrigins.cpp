/*
 * Remembers, for each child of a run, the bank and slot of its parents, and copies those parents
 * out on request. The three factories fill the same two slot tables, which are read by child
 * index; a null second bank marks a mutation and keeps its slot table from being read. The second
 * parent's halves are rearranged on each request, by pairing its mode byte with the first
 * parent's.
 */
#include "breeding/OffspringOrigins.h"

#include "bank/HeldSounds.h"
#include "breeding/HalfPairing.h"

#include <algorithm>

namespace an1x {
namespace {

SoundCopy CopyOf(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// A negative child wraps to a huge index, which at() then rejects by throwing.
std::size_t Index(int child) {
    return static_cast<std::size_t>(child);
}

} // namespace

OffspringOrigins OffspringOrigins::Mutation(std::shared_ptr<const CAN1xEditDoc> bank, int slot) {
    OffspringOrigins origins;
    origins.bank1_ = std::move(bank);
    origins.slots1_.fill(slot);
    return origins;
}

OffspringOrigins OffspringOrigins::Pair(std::shared_ptr<const CAN1xEditDoc> bank1, int slot1,
                                        std::shared_ptr<const CAN1xEditDoc> bank2, int slot2) {
    OffspringOrigins origins = Mutation(std::move(bank1), slot1);
    origins.bank2_ = std::move(bank2);
    origins.slots2_.fill(slot2);
    return origins;
}

OffspringOrigins OffspringOrigins::Populations(std::shared_ptr<const CAN1xEditDoc> bank1,
                                               const PopulationOrder& order1,
                                               std::shared_ptr<const CAN1xEditDoc> bank2,
                                               const PopulationOrder& order2) {
    OffspringOrigins origins;
    origins.bank1_ = std::move(bank1);
    origins.bank2_ = std::move(bank2);
    origins.slots1_ = order1;
    origins.slots2_ = order2;
    return origins;
}

SoundCopy OffspringOrigins::FirstParent(int child) const {
    return CopyOf(*bank1_, slots1_.at(Index(child)));
}

SoundCopy OffspringOrigins::SecondParent(int child) const {
    // After a mutation the result is a value-initialised SoundCopy, not an error.
    if (!bank2_)
        return {};
    SoundCopy second = CopyOf(*bank2_, slots2_.at(Index(child)));
    const Byte mode1 = bank1_->Sound(slots1_.at(Index(child)))[sound::kModeByte];
    const HalfPairing halves = PairHalves(mode1, second.sound[sound::kModeByte]);
    // Both halves are read from this untouched copy: when they trade places, writing half A first
    // would otherwise destroy what half B still needs. The supplement is not rearranged.
    const SoundRecord stored = second.sound;
    const auto half = [&](std::size_t from, std::size_t to) {
        std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(from), sound::kHalfSize,
                    second.sound.begin() + static_cast<std::ptrdiff_t>(to));
    };
    half(halves.forHalfA, sound::kHalfABegin);
    half(halves.forHalfB, sound::kHalfBBegin);
    return second;
}

int OffspringOrigins::ChildrenOfEmptyPositions() const {
    int count = 0;
    for (std::size_t child = 0; child < slots1_.size(); ++child) {
        const bool empty1 = !HoldsSound(*bank1_, slots1_[child]);
        const bool empty2 = bank2_ && !HoldsSound(*bank2_, slots2_[child]);
        // A child with two empty positions counts once.
        count += empty1 || empty2 ? 1 : 0;
    }
    return count;
}

} // namespace an1x
