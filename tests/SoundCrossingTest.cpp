/*
 * Tests how two parents are crossed byte by byte, from the single draw and the pitch steps up to a
 * whole sound and its supplement. Parents are mostly filled with one value, so that the range of a
 * child byte tells which parent bytes it came from. Several tests run a second RandomSource from
 * the same starting state and compare states, which fixes the number and order of the draws as
 * well as the results.
 */
#include "breeding/crossing/SoundCrossing.h"

#include "breeding/options/SoundLayout.h"

#include <gtest/gtest.h>
#include <memory>

namespace an1x {
namespace {

struct Parent {
    SoundRecord sound{};
    SupplementRecord supplement{};
    ParentSound View() const { return {sound, supplement}; }
};

struct Child {
    SoundRecord sound{};
    SupplementRecord supplement{};
    // The view has to refer to this object's own arrays, since the tests read the child from them
    // after BreedSound has written through it. The Child must therefore outlive the view.
    ChildSound View() { return {sound, supplement}; }
};

std::unique_ptr<Parent> Filled(Byte value, Byte mode) {
    auto parent = std::make_unique<Parent>();
    parent->sound.fill(value);
    parent->supplement.fill(value);
    // The mode byte lies inside the sound record, so it must be set after the fill, which would
    // overwrite it.
    parent->sound[kModeByte] = mode;
    return parent;
}

void FillHalf(Parent& parent, std::size_t half, Byte value) {
    std::fill_n(parent.sound.begin() + static_cast<std::ptrdiff_t>(half), sound::kSceneSize, value);
}

bool IsPitch(std::size_t offset) {
    for (const std::size_t half : {kScene1Begin, kScene2Begin})
        for (const std::size_t pitch : kPitchOffsets)
            if (offset == half + pitch)
                return true;
    return false;
}

TEST(MixByte, drawsWithinTheClosedRangeInEitherOrder) {
    RandomSource random;
    bool sawLow = false;
    bool sawHigh = false;
    // The range 10-200 has 191 values, so 2000 draws hit each end about ten times on average, and
    // missing one is very unlikely. Odd turns pass the higher byte first.
    for (int i = 0; i < 2000; ++i) {
        const Byte mixed = i % 2 ? MixByte(200, 10, random) : MixByte(10, 200, random);
        ASSERT_GE(mixed, 10);
        ASSERT_LE(mixed, 200);
        sawLow |= mixed == 10;
        sawHigh |= mixed == 200;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

// Leaving out the draw for equal bytes would shift the draws for the bytes that follow and so
// change the rest of the child.
TEST(MixByte, alwaysDrawsEvenWhenBothBytesAreEqual) {
    RandomSource random;
    RandomSource reference;
    EXPECT_EQ(MixByte(77, 77, random), 77);
    reference.R31();
    EXPECT_EQ(random.State(), reference.State());
}

TEST(MixByte, reducesOneR31ModuloTheRangeSize) {
    RandomSource random;
    RandomSource reference;
    EXPECT_EQ(MixByte(0, 255, random), reference.R31() % 256);
    // The lower byte is 3 and the range holds 250 - 3 + 1 = 248 values, both ends included; the
    // arguments are sorted before this is worked out.
    EXPECT_EQ(MixByte(250, 3, random), 3 + reference.R31() % 248);
}

TEST(SnapPitch, movesToTheNearestStepOnTheSideOfForty) {
    // Steps are 12 apart and pass through 40, and a value moves towards 40, not to the closer
    // step: 51 falls to 40 although 52 is nearer, and 29 rises to 40 although 28 is nearer. At the
    // edges 0 rises to 4 and 255 falls to 40 + 17 * 12 = 244.
    const std::pair<int, int> cases[] = {{40, 40}, {45, 40}, {51, 40}, {52, 52},
                                         {63, 52}, {64, 64}, {39, 40}, {29, 40},
                                         {28, 28}, {27, 28}, {0, 4},   {255, 244}};
    for (const auto& [in, out] : cases) {
        Byte value = static_cast<Byte>(in);
        SnapPitch(value);
        EXPECT_EQ(value, out) << "from " << in;
    }
}

TEST(BreedSound, identicalParentsGiveTheirOwnBytesExceptSnappedPitches) {
    auto parent = Filled(45, 2);
    for (const bool adjustPitch : {false, true}) {
        RandomSource random;
        Child child;
        BreedSound(parent->View(), parent->View(), child.View(), adjustPitch, random);
        for (std::size_t k = 0; k < bankfile::kSoundSize; ++k) {
            // Mixing 45 with 45 gives 45, which snaps down to 40 at the pitch offsets and stays
            // elsewhere. The mode byte is 2 in both parents, and the supplement is never snapped.
            const Byte expected = adjustPitch && IsPitch(k) ? 40 : parent->sound[k];
            ASSERT_EQ(child.sound[k], expected) << "offset " << k;
        }
        EXPECT_EQ(child.supplement, parent->supplement);
    }
}

TEST(BreedSound, everyByteLiesBetweenTheParentsAndTheModeComesFromParentOne) {
    auto parent1 = Filled(200, 7);
    auto parent2 = Filled(10, 1);
    RandomSource random;
    Child child;
    BreedSound(parent1->View(), parent2->View(), child.View(), false, random);
    EXPECT_EQ(child.sound[kModeByte], 7);
    for (std::size_t k = 0; k < bankfile::kSoundSize; ++k) {
        // The mode is copied rather than mixed: 7 lies outside the 10-200 of the other bytes and
        // would fail the check.
        if (k == kModeByte)
            continue;
        ASSERT_GE(child.sound[k], 10) << k;
        ASSERT_LE(child.sound[k], 200) << k;
    }
    for (const Byte byte : child.supplement)
        ASSERT_TRUE(byte >= 10 && byte <= 200);
}

// Parent 1's halves hold 100, parent 2's half A 0 and half B 255. A child byte
// of a half that met half A lies in 0-100, one that met half B in 100-255.
struct PairingCase {
    Byte mode1;
    Byte mode2;
    bool halfAMeetsB;
    bool halfBMeetsB;
};

class HalfPairing : public testing::TestWithParam<PairingCase> {};

TEST_P(HalfPairing, pairsParentTwoHalvesByTheModeBytes) {
    const PairingCase c = GetParam();
    auto parent1 = Filled(100, c.mode1);
    auto parent2 = Filled(100, c.mode2);
    FillHalf(*parent2, kScene1Begin, 0);
    FillHalf(*parent2, kScene2Begin, 255);
    RandomSource random;
    Child child;
    BreedSound(parent1->View(), parent2->View(), child.View(), false, random);

    // A byte of 100 fits both sides, so one byte proves little; it takes the whole half to tell
    // which partner it met.
    const auto expectSide = [&](std::size_t half, bool metB) {
        for (std::size_t j = 0; j < sound::kSceneSize; ++j) {
            const Byte byte = child.sound[half + j];
            if (metB)
                ASSERT_GE(byte, 100) << half + j;
            else
                ASSERT_LE(byte, 100) << half + j;
        }
    };
    expectSide(kScene1Begin, c.halfAMeetsB);
    expectSide(kScene2Begin, c.halfBMeetsB);
}

// Modes 1 and 2 against each other cross the halves over. Mode 3 in parent 1 pairs both halves
// with parent 2's half A against mode 1 and with its half B against mode 2. The other pairs listed
// meet straight, A with A and B with B.
INSTANTIATE_TEST_SUITE_P(
    ModeTable, HalfPairing,
    testing::Values(PairingCase{1, 2, true, false}, PairingCase{2, 1, true, false},
                    PairingCase{3, 1, false, false}, PairingCase{3, 2, true, true},
                    PairingCase{0, 0, false, true}, PairingCase{1, 1, false, true},
                    PairingCase{2, 3, false, true}, PairingCase{3, 3, false, true}));

TEST(BreedSound, adjustPitchLeavesOnlyStepsOfTwelveAroundForty) {
    auto parent1 = Filled(0, 0);
    auto parent2 = Filled(255, 0);
    RandomSource random;
    for (int run = 0; run < 50; ++run) {
        Child child;
        BreedSound(parent1->View(), parent2->View(), child.View(), true, random);
        // The steps are 4, 16, 28, 40 and so on, so adding 8 makes each a multiple of 12: 40 + 8 =
        // 48. One random source serves all the runs, so each run gets new draws.
        for (const std::size_t half : {kScene1Begin, kScene2Begin})
            for (const std::size_t pitch : kPitchOffsets)
                ASSERT_EQ((child.sound[half + pitch] + 8) % 12, 0);
    }
}

TEST(BreedSound, drawsInTheFixedOrderOfTheRecord) {
    auto parent1 = Filled(0, 0);
    auto parent2 = Filled(255, 0);
    RandomSource random;
    RandomSource reference;
    Child child;
    BreedSound(parent1->View(), parent2->View(), child.View(), false, random);
    // Parents of 0 and 255 span 256 values, so a child byte is the draw modulo 256 and shows which
    // draw it received. The mode byte takes none, and the supplement follows after the whole
    // sound.
    for (std::size_t k = 0; k < bankfile::kSoundSize; ++k) {
        if (k != kModeByte) {
            ASSERT_EQ(child.sound[k], reference.R31() % 256) << k;
        }
    }
    for (std::size_t k = 0; k < bankfile::kSupplementSize; ++k)
        ASSERT_EQ(child.supplement[k], reference.R31() % 256) << k;
    EXPECT_EQ(random.State(), reference.State());
}

} // namespace
} // namespace an1x
