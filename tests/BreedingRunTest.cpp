/*
 * Runs Generate over whole banks and compares each child with one bred by PlainBreedSound from the
 * same parents and the same random state. Because both sides draw from copies of one source, a
 * missing, extra or reordered draw shows up in later children or in the final state. The fixture
 * covers default options, the golden runs pin checksums, and the steered runs vary kept sections
 * and amount over random banks. The remaining tests cover Disperse, which shuffles the
 * position-to-slot orders that Generate reads.
 */
#include "breeding/crossing/BreedingRun.h"

#include "BankFixtures.h"
#include "PlainCrossing.h"
#include "breeding/options/SoundLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <tuple>

namespace an1x {
namespace {

using namespace test;

// Holds one child outside a document, so that PlainBreedSound has a zeroed sound and supplement to
// write into.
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
        std::string reason;
        ASSERT_EQ(bank1->Load(dir.File("one.an1"), reason), 1) << reason;
        // The offspring document starts from the first bank's file, because a run writes children
        // into it and leaves its header, slot table and other records as they were loaded.
        ASSERT_EQ(offspring->Load(dir.File("one.an1"), reason), 1) << reason;
        ASSERT_EQ(bank2->Load(dir.File("two.an1"), reason), 1) << reason;
        ResetOrder(order1);
        ResetOrder(order2);
        flags.bank1Loaded = flags.bank2Loaded = 1;
    }

    // Each call advances the fixture's random source, so a test that needs a reference must copy
    // `random` before calling this.
    bool Run(int selected1, int selected2, bool adjustPitch = true) {
        return Generate({*bank1, *bank2, *offspring}, order1, order2, flags, selected1, selected2,
                        adjustPitch, random);
    }

    // Takes slots, not positions, and moves `reference` forward by one child's draws. Callers must
    // therefore ask for children in slot order, once per slot, or the expected bytes drift from
    // the run's.
    std::unique_ptr<ChildCopy> Expected(int slot1, int slot2, RandomSource& reference,
                                        bool adjustPitch = true) const {
        auto child = std::make_unique<ChildCopy>();
        PlainBreedSound({bank1->Sound(slot1), bank1->Supplement(slot1)},
                        {bank2->Sound(slot2), bank2->Supplement(slot2)},
                        {child->sound, child->supplement}, adjustPitch, reference);
        return child;
    }

    // The ASSERT macros leave just this helper when they fail, so a caller's loop goes on and
    // reports the other slots as well.
    void ExpectChild(int slot, const ChildCopy& expected) const {
        ASSERT_EQ(offspring->Sound(slot), expected.sound) << "slot " << slot;
        ASSERT_EQ(offspring->Supplement(slot), expected.supplement) << "slot " << slot;
    }

    TempDir dir;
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
    // The state is compared as well as the contents, since a refused run that had already drawn
    // would change what the next run breeds.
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
    // Swapping two entries keeps the order a permutation while making position and slot differ:
    // selection 5 in the first list now means slot 77, whereas position 9 of the untouched second
    // order is still slot 9.
    order1[5] = 77;
    order1[77] = 5;
    RandomSource reference = random;
    ASSERT_TRUE(Run(5, 9));
    for (int slot = 0; slot < 128; ++slot)
        ExpectChild(slot, *Expected(77, 9, reference));
    // All 128 children share the same two parents, so a difference between neighbours can come
    // only from fresh draws.
    EXPECT_NE(offspring->Sound(0), offspring->Sound(1));
    EXPECT_EQ(flags.generated, 1);
}

TEST_F(BreedingRun, chemicalBreedsPositionByPositionThroughBothOrders) {
    flags.chemical = 1;
    // With the second order reversed, position 0 pairs slot 0 with slot 127 and position 127 pairs
    // slot 127 with slot 0. A run that ignored either order would pair equal slot numbers instead.
    std::reverse(order2.begin(), order2.end());
    RandomSource reference = random;
    // Chemical runs take their parents from the positions, so missing selections are no reason to
    // refuse.
    ASSERT_TRUE(Run(kNoSelection, kNoSelection, false));
    for (int slot = 0; slot < 128; ++slot)
        ExpectChild(slot, *Expected(slot, 127 - slot, reference, false));
}

TEST_F(BreedingRun, clearsExtensionAAndKeepsEverythingElseOfTheFirstBank) {
    const BankContents before = offspring->Contents();
    ASSERT_TRUE(Run(0, 0));
    // This is a reference while `before` is a copy, so the comparisons below set the document
    // after the run against its state before it.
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

// BreedingRun already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class GoldenBank : public BreedingRun, public testing::WithParamInterface<GoldenRun> {};

TEST_P(GoldenBank, breedsTheSameBytesAsEver) {
    flags.chemical = GetParam().chemical ? 1 : 0;
    // The shuffle draws from the same source as the run, so it has to come first for the checksums
    // to hold. Its returned position is dropped: the run uses position 3, whatever slot the
    // shuffle left there.
    Disperse(order1, 0, random);
    ASSERT_TRUE(Run(3, 120, GetParam().adjustPitch));
    EXPECT_EQ(ContentsChecksum(offspring->Contents()), GetParam().checksum);
}

INSTANTIATE_TEST_SUITE_P(BothFlavours, GoldenBank,
                         testing::Values(GoldenRun{false, false, 15265277922364336125u},
                                         GoldenRun{false, true, 12730322493746779232u},
                                         GoldenRun{true, false, 7908259583383673868u},
                                         GoldenRun{true, true, 8445798990873815574u}));

// Banks of random sounds whose bytes often meet on equal values and on the
// ends of the range, with mode bytes that make every pairing of halves occur.
void FillRandomBanks(CAN1xEditDoc& bank1, CAN1xEditDoc& bank2, std::mt19937& pick) {
    // Out of eight equally likely cases, one gives 0, one gives 255 and one repeats the other
    // parent's byte; the other five give a random byte. Equal parents and range ends thus turn up
    // far more often than by chance.
    const auto byte = [&](Byte other) -> Byte {
        switch (pick() % 8) {
        case 0:
            return 0;
        case 1:
            return 255;
        case 2:
            return other;
        default:
            return static_cast<Byte>(pick());
        }
    };
    for (int slot = 0; slot < 128; ++slot) {
        for (std::size_t k = 0; k < bankfile::kSoundSize; ++k) {
            bank1.Sound(slot)[k] = static_cast<Byte>(pick());
            bank2.Sound(slot)[k] = byte(bank1.Sound(slot)[k]);
        }
        for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k) {
            bank1.Supplement(slot)[k] = static_cast<Byte>(pick());
            bank2.Supplement(slot)[k] = byte(bank1.Supplement(slot)[k]);
        }
        // Written after the byte loop, which has already filled this offset with something else.
        // Each parent gets a mode from 0 to 4, so 25 pairings are possible.
        bank1.Sound(slot)[kModeByte] = static_cast<Byte>(pick() % 5);
        bank2.Sound(slot)[kModeByte] = static_cast<Byte>(pick() % 5);
    }
}

// Whether a child's byte (at `offset` of the sound, or of the supplement)
// lies in a section that `kept` holds, by the byte ranges users know.
bool InKeptSection(const SectionSet& kept, bool inSupplement, std::size_t offset) {
    const auto keeps = [&](SoundSection section) {
        return kept.test(BreedingOptions::Index(section));
    };
    if (inSupplement)
        return keeps(SoundSection::StepSequence);
    // The mode byte belongs to no section, so it is expected to come out the same whatever is
    // kept.
    if (offset == kModeByte)
        return false;
    if (offset <= 9)
        return keeps(SoundSection::Name);
    // The Free EG's own settings lie among the common bytes.
    if (offset >= 92 && offset <= 103)
        return keeps(SoundSection::Common) || keeps(SoundSection::FreeEg);
    if (offset <= 103)
        return keeps(SoundSection::Common);
    if (offset <= 871)
        return keeps(SoundSection::FreeEg);
    return keeps(offset <= 987 ? SoundSection::Scene1 : SoundSection::Scene2);
}

SectionSet Sections(std::initializer_list<SoundSection> sections) {
    SectionSet set;
    for (const SoundSection section : sections)
        set.set(BreedingOptions::Index(section));
    return set;
}

// Kept sections, amount, Chemical Warfare, Adjust Pitch.
using SteeredCase = std::tuple<SectionSet, int, bool, bool>;

class SteeredRun : public testing::TestWithParam<SteeredCase> {
protected:
    // Where a run starts: a random state of the source, dispersed orders and
    // random selections.
    struct Start {
        std::uint64_t state;
        PopulationOrder order1;
        PopulationOrder order2;
        int selected1;
        int selected2;
    };

    static Start RandomStart(std::mt19937& pick) {
        Start start{};
        start.state = (std::uint64_t{pick()} << 32) | pick();
        ResetOrder(start.order1);
        ResetOrder(start.order2);
        // The orders are shuffled with a source of their own, which leaves `state` as the exact
        // point where the run begins.
        RandomSource shuffle(pick());
        Disperse(start.order1, kNoSelection, shuffle);
        Disperse(start.order2, kNoSelection, shuffle);
        start.selected1 = static_cast<int>(pick() % 128);
        start.selected2 = static_cast<int>(pick() % 128);
        return start;
    }

    // Breeds into `into` and returns the random source as the run left it.
    RandomSource Breed(const Start& start, const BreedingOptions& options, CAN1xEditDoc& into) {
        const auto& [kept, amount, chemical, adjustPitch] = GetParam();
        BreedingFlags flags{0, chemical ? 1 : 0, 1, 1};
        RandomSource random(start.state);
        EXPECT_TRUE(Generate({*bank1, *bank2, into}, start.order1, start.order2, flags,
                             start.selected1, start.selected2, adjustPitch, random, options));
        return random;
    }

    std::unique_ptr<CAN1xEditDoc> bank1 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> bank2 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> offspring = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> unkept = std::make_unique<CAN1xEditDoc>();
};

// Every child as the plain crossing breeds it with the same options; and,
// since every draw is made whatever is kept, every byte outside the kept
// sections as a run with the same amount that keeps nothing breeds it.
TEST_P(SteeredRun, breedsWhatThePlainCrossingBreedsAndChangesOnlyTheKeptSections) {
    const auto& [kept, amount, chemical, adjustPitch] = GetParam();
    // Gives every case its own repeatable seed. Amount and the two flags add at most 403, which
    // stays below the step of 1000 between kept sets: kept value 1, amount 50, chemical without
    // Adjust Pitch gives 1000 + 200 + 2 = 1202.
    std::mt19937 pick(static_cast<unsigned>(kept.to_ulong() * 1000 + amount * 4 +
                                            (chemical ? 2 : 0) + (adjustPitch ? 1 : 0)));
    FillRandomBanks(*bank1, *bank2, pick);
    const Start start = RandomStart(pick);
    BreedingOptions options;
    options.SetKept(kept);
    options.SetAmount(amount);

    const RandomSource after = Breed(start, options, *offspring);
    RandomSource reference(start.state);
    for (int slot = 0; slot < 128; ++slot) {
        // The orders translate positions to slots in both flavours; Classic looks up the same
        // selected position for every child.
        const int slot1 = start.order1[chemical ? slot : start.selected1];
        const int slot2 = start.order2[chemical ? slot : start.selected2];
        auto expected = std::make_unique<ChildCopy>();
        PlainBreedSound({bank1->Sound(slot1), bank1->Supplement(slot1)},
                        {bank2->Sound(slot2), bank2->Supplement(slot2)},
                        {expected->sound, expected->supplement}, adjustPitch, reference, options);
        ASSERT_EQ(offspring->Sound(slot), expected->sound) << "slot " << slot;
        ASSERT_EQ(offspring->Supplement(slot), expected->supplement) << "slot " << slot;
    }
    // Equal states show that the run made as many draws as the plain crossing, even where a draw
    // had no effect on the child.
    EXPECT_EQ(after.State(), reference.State());

    // The amount must match the first run's, because it changes bytes outside the kept sections
    // too.
    BreedingOptions keepingNothing;
    keepingNothing.SetAmount(amount);
    Breed(start, keepingNothing, *unkept);
    for (int slot = 0; slot < 128; ++slot) {
        // The child that kept nothing, with the kept sections of this run's child.
        auto merged = std::make_unique<ChildCopy>();
        // Kept bytes are copied from the child under test, so they match by construction; the
        // comparison really tests the bytes outside the kept sections.
        for (std::size_t k = 0; k < bankfile::kSoundSize; ++k)
            merged->sound[k] =
                (InKeptSection(kept, false, k) ? *offspring : *unkept).Sound(slot)[k];
        for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
            merged->supplement[k] =
                (InKeptSection(kept, true, k) ? *offspring : *unkept).Supplement(slot)[k];
        ASSERT_EQ(offspring->Sound(slot), merged->sound) << "slot " << slot;
        ASSERT_EQ(offspring->Supplement(slot), merged->supplement) << "slot " << slot;
    }
}

// Eight kept sets, five amounts and two values for each flag give 160 cases.
INSTANTIATE_TEST_SUITE_P(
    EverySectionAloneAndTogether, SteeredRun,
    testing::Combine(testing::Values(SectionSet{}, Sections({SoundSection::Name}),
                                     Sections({SoundSection::Common}),
                                     Sections({SoundSection::FreeEg}),
                                     Sections({SoundSection::Scene1}),
                                     Sections({SoundSection::Scene2}),
                                     Sections({SoundSection::StepSequence}), SectionSet{}.set()),
                     testing::Values(0, 1, 50, 99, 100), testing::Bool(), testing::Bool()));

// The two extremes that the rules spell out, without the plain crossing: the
// children are parent 1 itself, and the run makes all of its draws.
TEST(SteeredRunExtremes, keepingEverySectionOrAnAmountOfZeroBreedsCopiesOfParent1) {
    auto bank1 = std::make_unique<CAN1xEditDoc>();
    auto bank2 = std::make_unique<CAN1xEditDoc>();
    auto offspring = std::make_unique<CAN1xEditDoc>();
    std::mt19937 pick(5);
    FillRandomBanks(*bank1, *bank2, pick);
    PopulationOrder order{};
    ResetOrder(order);
    BreedingOptions keepAll;
    keepAll.SetKept(SectionSet{}.set());
    BreedingOptions amountZero;
    amountZero.SetAmount(0);
    // Adjust Pitch snaps only the pitch bytes of scenes not kept.
    for (const auto& [options, adjustPitch] : {std::pair{keepAll, true}, {amountZero, false}}) {
        // The chemical flavour with an identity order gives child n the parents in slot n, so each
        // child can be compared with the first bank's sound in the same slot.
        BreedingFlags flags{0, 1, 1, 1};
        RandomSource random;
        ASSERT_TRUE(Generate({*bank1, *bank2, *offspring}, order, order, flags, kNoSelection,
                             kNoSelection, adjustPitch, random, options));
        for (int slot = 0; slot < 128; ++slot) {
            ASSERT_EQ(offspring->Sound(slot), bank1->Sound(slot)) << "slot " << slot;
            ASSERT_EQ(offspring->Supplement(slot), bank1->Supplement(slot)) << "slot " << slot;
        }
        RandomSource drawnAsEver;
        // A child costs 1173 draws, 150144 for the bank. Both sources are default-constructed and
        // so start from the same state.
        for (int draw = 0; draw < 128 * 1173; ++draw)
            drawnAsEver.R31();
        EXPECT_EQ(random.State(), drawnAsEver.State());
    }
}

TEST(Disperse, shufflesWithTwoR15DrawsPerSwapAndFollowsTheSelection) {
    PopulationOrder order{};
    ResetOrder(order);
    RandomSource random;
    RandomSource reference;
    // The order starts as the identity, so position 10 holds slot 10. The returned position must
    // be where that slot went, which the check on order[selected] confirms.
    const int selected = Disperse(order, 10, random);

    // Sorting a copy back to the identity proves that the shuffle lost and duplicated no slot.
    PopulationOrder sorted = order;
    std::sort(sorted.begin(), sorted.end());
    PopulationOrder identity{};
    ResetOrder(identity);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(order, identity);
    EXPECT_EQ(order[selected], 10);
    // 512 draws at two per swap make 256 swaps.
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
