#include "breeding/random/RandomSource.h"

#include <gtest/gtest.h>

namespace an1x {
namespace {

// Expected values worked out from the two recurrences: start S = 1, one R15
// thrown away (low word 22695478), then the draws below.
TEST(RandomSource, startStateThrowsOneR15Away) {
    EXPECT_EQ(RandomSource().State(), 22695478u);
}

TEST(RandomSource, firstR15ValuesFromStart) {
    RandomSource random;
    EXPECT_EQ(random.R15(), 130u);
    EXPECT_EQ(random.R15(), 10982u);
    EXPECT_EQ(random.R15(), 1090u);
    EXPECT_EQ(random.State(), 71484141u);
}

TEST(RandomSource, firstR31ValuesFromStart) {
    RandomSource random;
    EXPECT_EQ(random.R31(), 1410184549u);
    EXPECT_EQ(random.R31(), 672584604u);
    EXPECT_EQ(random.R31(), 1915668986u);
    EXPECT_EQ(random.State(), 17451107683973251821u);
}

// R15 advances only the low 32 bits, so mixing the two kinds of draw changes what both return
// next.
TEST(RandomSource, outputsShareTheLowWordAndR15KeepsTheHighWord) {
    RandomSource random;
    EXPECT_EQ(random.R15(), 130u);
    EXPECT_EQ(random.R31(), 814966984u);
    const std::uint64_t highWord = random.State() >> 32;
    EXPECT_EQ(random.R15(), 8068u);
    EXPECT_EQ(random.State() >> 32, highWord);
    EXPECT_EQ(random.R31(), 299976309u);
}

TEST(RandomSource, startValueReplacesOne) {
    RandomSource fromOne(1);
    RandomSource fromSeven(7);
    EXPECT_EQ(RandomSource(1).State(), RandomSource().State());
    EXPECT_NE(fromOne.R31(), fromSeven.R31());
    RandomSource largest(UINT64_MAX);
    // The R15 thrown away at the start leaves the high word as the start value set it.
    EXPECT_EQ(largest.State() >> 32, 0xFFFF'FFFFu);
}

// A draw read ahead gives what the calls up to it give, and compares with a
// bound exactly as that value does, at the bound and either side of it.
TEST(RandomSource, drawsReadAheadMatchTheCallsUpToThem) {
    for (const std::uint64_t start : {std::uint64_t{1}, std::uint64_t{2024}, UINT64_MAX}) {
        RandomSource random(start);
        const std::uint64_t before = random.State();
        for (std::size_t k = 0; k < 1200; ++k) {
            const std::uint32_t value = random.R31();
            const RandomSource::DrawAhead ahead(k);
            ASSERT_EQ(ahead.From(before), value) << "call " << k;
            for (const std::uint32_t bound : {value, value + 1u, value - 1u, 0u, 1u << 30}) {
                if (bound >= (1u << 31))
                    continue; // wrapped past the range Below takes
                ASSERT_EQ(ahead.Below(before, bound), value < bound) << "call " << k;
            }
        }
    }
}

} // namespace
} // namespace an1x
