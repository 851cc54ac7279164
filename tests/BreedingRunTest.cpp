#include "breeding/BreedingRun.h"

#include "BankFixtures.h"
#include "PlainCrossing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace an1x {
namespace {

using namespace test;

struct ChildCopy {
    SoundRecord sound{};
    SupplementRecord supplement{};
};

// Three documents as the window holds them after both banks were loaded.
class BreedingRun : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(dir.File("one.an1"), MakeBankFile(128, true, 3));
        WriteBytes(dir.File("two.an1"), MakeBankFile(128, true, 200));
        ASSERT_EQ(bank1->Load(dir.File("one.an1")), 1);
        ASSERT_EQ(offspring->Load(dir.File("one.an1")), 1);
        ASSERT_EQ(bank2->Load(dir.File("two.an1")), 1);
        ResetOrder(order1);
        ResetOrder(order2);
        flags.bank1Loaded = flags.bank2Loaded = 1;
    }

    bool Run(int selected1, int selected2, bool adjustPitch = true) {
        return Generate({*bank1, *bank2, *offspring}, order1, order2, flags, selected1, selected2,
                        adjustPitch, random);
    }

    std::unique_ptr<ChildCopy> Expected(int slot1, int slot2, RandomSource& reference,
                                        bool adjustPitch = true) const {
        auto child = std::make_unique<ChildCopy>();
        PlainBreedSound({bank1->Sound(slot1), bank1->Supplement(slot1)},
                        {bank2->Sound(slot2), bank2->Supplement(slot2)},
                        {child->sound, child->supplement}, adjustPitch, reference);
        return child;
    }

    void ExpectChild(int slot, const ChildCopy& expected) const {
        ASSERT_EQ(offspring->Sound(slot), expected.sound) << "slot " << slot;
        ASSERT_EQ(offspring->Supplement(slot), expected.supplement) << "slot " << slot;
    }

    TempDir dir;
    ReportRecorder reports;
    std::unique_ptr<CAN1xEditDoc> bank1 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> bank2 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> offspring = std::make_unique<CAN1xEditDoc>();
    PopulationOrder order1{};
    PopulationOrder order2{};
    BreedingFlags flags;
    RandomSource random;
};

TEST_F(BreedingRun, doesNothingUntilBothBanksAreLoadedAndClassicHasBothSelections) {
    const BankContents before = offspring->Contents();
    const std::uint64_t state = random.State();
    flags.bank2Loaded = 0;
    EXPECT_FALSE(Run(0, 0));
    flags.bank2Loaded = 1;
    EXPECT_FALSE(Run(kNoSelection, 0));
    EXPECT_FALSE(Run(0, kNoSelection));
    EXPECT_EQ(flags.generated, 0);
    EXPECT_EQ(offspring->Contents(), before);
    EXPECT_EQ(random.State(), state);
}

TEST_F(BreedingRun, classicBreedsTheShownPairIntoEverySlotWithFreshDraws) {
    order1[5] = 77;
    order1[77] = 5;
    RandomSource reference = random;
    ASSERT_TRUE(Run(5, 9));
    for (int slot = 0; slot < 128; ++slot)
        ExpectChild(slot, *Expected(77, 9, reference));
    EXPECT_NE(offspring->Sound(0), offspring->Sound(1));
    EXPECT_EQ(flags.generated, 1);
}

TEST_F(BreedingRun, chemicalBreedsPositionByPositionThroughBothOrders) {
    flags.chemical = 1;
    std::reverse(order2.begin(), order2.end());
    RandomSource reference = random;
    ASSERT_TRUE(Run(kNoSelection, kNoSelection, false));
    for (int slot = 0; slot < 128; ++slot)
        ExpectChild(slot, *Expected(slot, 127 - slot, reference, false));
}

TEST_F(BreedingRun, clearsExtensionAAndKeepsEverythingElseOfTheFirstBank) {
    const BankContents before = offspring->Contents();
    ASSERT_TRUE(Run(0, 0));
    const BankContents& after = offspring->Contents();
    for (const auto& record : after.extensionA)
        ASSERT_TRUE(std::all_of(record.begin(), record.end(), [](Byte b) { return b == 0; }));
    EXPECT_EQ(after.tag, before.tag);
    EXPECT_EQ(after.info, before.info);
    EXPECT_EQ(after.headerBytes, before.headerBytes);
    EXPECT_EQ(after.slotTable, before.slotTable);
    EXPECT_EQ(after.slotTrailer, before.slotTrailer);
    EXPECT_EQ(after.extensionB, before.extensionB);
    EXPECT_EQ(after.extensionC, before.extensionC);
}

// Whole banks bred from the start state, pinned so that any change to the
// draws or their order shows. The values were taken from the plain,
// byte-by-byte implementation.
struct GoldenRun {
    bool chemical;
    bool adjustPitch;
    std::uint64_t checksum;
};

class GoldenBank : public BreedingRun, public testing::WithParamInterface<GoldenRun> {};

TEST_P(GoldenBank, breedsTheSameBytesAsEver) {
    flags.chemical = GetParam().chemical ? 1 : 0;
    Disperse(order1, 0, random);
    ASSERT_TRUE(Run(3, 120, GetParam().adjustPitch));
    EXPECT_EQ(ContentsChecksum(offspring->Contents()), GetParam().checksum);
}

INSTANTIATE_TEST_SUITE_P(BothFlavours, GoldenBank,
                         testing::Values(GoldenRun{false, false, 15265277922364336125u},
                                         GoldenRun{false, true, 12730322493746779232u},
                                         GoldenRun{true, false, 7908259583383673868u},
                                         GoldenRun{true, true, 8445798990873815574u}));

TEST(Disperse, shufflesWithTwoR15DrawsPerSwapAndFollowsTheSelection) {
    PopulationOrder order{};
    ResetOrder(order);
    RandomSource random;
    RandomSource reference;
    const int selected = Disperse(order, 10, random);

    PopulationOrder sorted = order;
    std::sort(sorted.begin(), sorted.end());
    PopulationOrder identity{};
    ResetOrder(identity);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(order, identity);
    EXPECT_EQ(order[selected], 10);
    for (int draw = 0; draw < 512; ++draw)
        reference.R15();
    EXPECT_EQ(random.State(), reference.State());
}

TEST(Disperse, withoutASelectionReturnsNone) {
    PopulationOrder order{};
    ResetOrder(order);
    RandomSource random;
    EXPECT_EQ(Disperse(order, kNoSelection, random), kNoSelection);
}

} // namespace
} // namespace an1x
