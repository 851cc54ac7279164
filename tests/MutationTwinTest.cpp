/*
 * Breeds children from one parent with two mutation routines side by side and requires the same
 * result from both. A MutationPlan is built once for a given parent, strength, options and pitch
 * setting and then reused for eight children, while PlainMutate takes all of these again on each
 * call. Both draw from their own generator, started at the same seed, so the sounds, supplements
 * and generator states can be compared after each child.
 */
#include "PlainMutation.h"
#include "SoundFixtures.h"
#include "breeding/mutation/Mutation.h"

#include <gtest/gtest.h>
#include <random>

namespace an1x {
namespace {

using test::TestSound;

// Every strength of the menu, the ends and some at random.
std::vector<MutationStrength> Strengths(std::mt19937& draws) {
    std::vector<MutationStrength> strengths{kGentle, kMedium, kWild, {0, 50}, {100, 0}, {100, 100}};
    // The modulo keeps both drawn numbers within 0 to 100, the ends included.
    for (int i = 0; i < 4; ++i)
        strengths.push_back({static_cast<int>(draws() % 101), static_cast<int>(draws() % 101)});
    return strengths;
}

TEST(MutationPlan, mutatesExactlyAsThePlainMutationOverManySeedsAndOptions) {
    std::mt19937 draws(2027);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const TestSound parent =
            seed % 3 == 0 ? TestSound::InRange(seed) : TestSound::WithStrayBytes(seed);
        const BreedingOptions options =
            seed % 4 == 0 ? BreedingOptions{} : test::SomeKeptParts(draws);
        for (const MutationStrength& strength : Strengths(draws)) {
            for (const bool adjustPitch : {true, false}) {
                // The generators live through all eight children, so one draw too many or too few
                // would also shift the children after it.
                RandomSource fastRandom(seed);
                RandomSource plainRandom(seed);
                const MutationPlan plan(parent.View(), strength, options, adjustPitch);
                for (int child = 0; child < 8; ++child) {
                    TestSound fast = parent;
                    TestSound plain = parent;
                    plan.Mutate(fast.Edit(), fastRandom);
                    test::PlainMutate(parent.View(), plain.Edit(), strength, options, adjustPitch,
                                      plainRandom);
                    ASSERT_EQ(fast.sound, plain.sound)
                        << "seed " << seed << ", rate " << strength.rate << ", depth "
                        << strength.depth << ", pitch " << adjustPitch << ", child " << child;
                    ASSERT_EQ(fast.supplement, plain.supplement);
                    // Equal states catch a surplus draw even when the child itself came out the
                    // same.
                    ASSERT_EQ(fastRandom.State(), plainRandom.State()) << "seed " << seed;
                }
            }
        }
    }
}

} // namespace
} // namespace an1x
