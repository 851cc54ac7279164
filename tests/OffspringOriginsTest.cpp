#include "breeding/crossing/OffspringOrigins.h"

#include "breeding/crossing/SoundCrossing.h"
#include "breeding/options/SoundLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace an1x {
namespace {

constexpr int kSlot1 = 5;
constexpr int kSlot2 = 77;

// A bank whose sound at `slot` is all `fill` but for the mode byte and the
// two halves.
std::shared_ptr<CAN1xEditDoc> BankWith(int slot, Byte fill, Byte mode, Byte halfA, Byte halfB) {
    auto bank = std::make_shared<CAN1xEditDoc>();
    SoundRecord& sound = bank->Sound(slot);
    sound.fill(fill);
    bank->Supplement(slot).fill(fill);
    sound[kModeByte] = mode;
    std::fill_n(sound.begin() + kScene1Begin, sound::kSceneSize, halfA);
    std::fill_n(sound.begin() + kScene2Begin, sound::kSceneSize, halfB);
    return bank;
}

// The second parent stands as the crossing met it: every byte a child drew
// lies between the first parent's byte and the second's at the same offset,
// for every pair of mode bytes, also where the crossing paired the scenes
// the other way round or met one scene twice.
TEST(OffspringOrigins, secondParentStandsWhereTheCrossingMetIt) {
    for (Byte mode1 = 0; mode1 <= 3; ++mode1) {
        for (Byte mode2 = 0; mode2 <= 3; ++mode2) {
            SCOPED_TRACE(testing::Message() << "modes " << int{mode1} << ", " << int{mode2});
            const auto bank1 = BankWith(kSlot1, 100, mode1, 100, 100);
            const auto bank2 = BankWith(kSlot2, 50, mode2, 0, 255);
            const OffspringOrigins origins = OffspringOrigins::Pair(bank1, kSlot1, bank2, kSlot2);
            const SoundCopy first = origins.FirstParent(3);
            const SoundCopy second = origins.SecondParent(3);
            EXPECT_EQ(first.sound, bank1->Sound(kSlot1));
            EXPECT_EQ(second.sound[kModeByte], mode2);
            RandomSource random;
            for (int child = 0; child < 8; ++child) {
                SoundCopy bred;
                BreedSound({bank1->Sound(kSlot1), bank1->Supplement(kSlot1)},
                           {bank2->Sound(kSlot2), bank2->Supplement(kSlot2)},
                           {bred.sound, bred.supplement}, false, random);
                for (std::size_t k = 0; k < bankfile::kSoundSize; ++k) {
                    if (k == kModeByte)
                        continue;
                    const auto [low, high] = std::minmax(first.sound[k], second.sound[k]);
                    ASSERT_TRUE(bred.sound[k] >= low && bred.sound[k] <= high) << "byte " << k;
                }
            }
        }
    }
}

TEST(OffspringOrigins, aMutationHasOneParentAndChemicalWarfareOnePairAPosition) {
    const auto bank1 = std::make_shared<CAN1xEditDoc>();
    const auto bank2 = std::make_shared<CAN1xEditDoc>();
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        bank1->Sound(slot).fill(static_cast<Byte>(slot));
        bank2->Sound(slot).fill(static_cast<Byte>(slot));
    }
    const OffspringOrigins mutation = OffspringOrigins::Mutation(bank1, 9);
    EXPECT_EQ(mutation.ParentCount(), 1);
    EXPECT_EQ(mutation.FirstParent(100).sound, bank1->Sound(9));

    PopulationOrder order1{};
    PopulationOrder order2{};
    ResetOrder(order1);
    ResetOrder(order2);
    std::reverse(order2.begin(), order2.end());
    const OffspringOrigins populations =
        OffspringOrigins::Populations(bank1, order1, bank2, order2);
    EXPECT_EQ(populations.ParentCount(), 2);
    EXPECT_EQ(populations.FirstParent(10).sound[0], 10);
    EXPECT_EQ(populations.SecondParent(10).sound[0], 117);
}

} // namespace
} // namespace an1x
