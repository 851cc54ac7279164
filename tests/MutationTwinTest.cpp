#include "PlainMutation.h"
#include "SoundFixtures.h"
#include "breeding/mutation/Mutation.h"

#include <gtest/gtest.h>
#include <random>

namespace an1x {
namespace {

using test::TestSound;

// A legal sound with some bytes anywhere, so that values outside their
// ranges (and leaders the synth does not know) are mutated too.
TestSound ParentFor(std::uint32_t seed) {
    TestSound made = TestSound::InRange(seed);
    std::mt19937 draws(seed);
    for (int i = 0; i < 12; ++i) {
        const auto offset =
            std::uniform_int_distribution<std::size_t>(10, made.sound.size() - 1)(draws);
        made.sound[offset] = static_cast<Byte>(draws() % 2 == 0 ? draws() % 128 : 255);
    }
    return made;
}

BreedingOptions OptionsFor(std::mt19937& draws) {
    BreedingOptions options;
    for (const SoundSection section : kSoundSections)
        options.SetKept(section, draws() % 6 == 0);
    for (std::size_t group = 0; group < sound::kGroupCount; ++group)
        options.SetGroupKept(static_cast<sound::Group>(group), draws() % 8 == 0);
    return options;
}

// Every strength of the menu, the ends and some at random.
std::vector<MutationStrength> Strengths(std::mt19937& draws) {
    std::vector<MutationStrength> strengths{kGentle, kMedium, kWild, {0, 50}, {100, 0}, {100, 100}};
    for (int i = 0; i < 4; ++i)
        strengths.push_back({static_cast<int>(draws() % 101), static_cast<int>(draws() % 101)});
    return strengths;
}

TEST(MutationPlan, mutatesExactlyAsThePlainMutationOverManySeedsAndOptions) {
    std::mt19937 draws(2027);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const TestSound parent = seed % 3 == 0 ? TestSound::InRange(seed) : ParentFor(seed);
        const BreedingOptions options = seed % 4 == 0 ? BreedingOptions{} : OptionsFor(draws);
        for (const MutationStrength& strength : Strengths(draws)) {
            for (const bool adjustPitch : {true, false}) {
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
                    ASSERT_EQ(fastRandom.State(), plainRandom.State()) << "seed " << seed;
                }
            }
        }
    }
}

} // namespace
} // namespace an1x
