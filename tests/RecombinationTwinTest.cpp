#include "PlainRecombination.h"
#include "SoundFixtures.h"
#include "breeding/climbing/Recombination.h"
#include "sound/ParameterTable.h"

#include <gtest/gtest.h>
#include <random>

namespace an1x {
namespace {

using test::TestSound;

// A legal sound, one time in three with stray bytes.
SoundCopy SoundFor(std::uint32_t seed) {
    const TestSound made =
        seed % 3 == 0 ? TestSound::InRange(seed) : TestSound::WithStrayBytes(seed);
    return {made.sound, made.supplement};
}

// Y as X with some parameters of another sound, so that some bytes are the
// same in both, some lists differ under the same leader and some leaders
// differ.
SoundCopy PartnerFor(const SoundCopy& x, std::uint32_t seed) {
    const SoundCopy other = SoundFor(seed + 1000);
    SoundCopy y = x;
    std::mt19937 draws(seed);
    sound::MutableSoundView into(y.sound, y.supplement);
    const sound::SoundView from(other.sound, other.supplement);
    for (const sound::Parameter& parameter : sound::kParameters)
        if (draws() % 3 != 0)
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                into.At(k) = from.At(k);
    return y;
}

// Kept parts, and a parameter locked now and then.
BreedingOptions OptionsFor(std::mt19937& draws) {
    BreedingOptions options = test::SomeKeptParts(draws);
    for (const sound::Parameter& parameter : sound::kParameters)
        options.SetLocked(parameter, draws() % 20 == 0);
    return options;
}

TEST(Recombination, recombinesExactlyAsThePlainRecombinationOverManySeedsAndOptions) {
    std::mt19937 draws(2031);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const SoundCopy x = SoundFor(seed);
        const SoundCopy y = seed % 5 == 0 ? SoundFor(seed + 500) : PartnerFor(x, seed);
        // Planned anew in place of another pair, as a round plans X+(Y+Z).
        const SoundCopy before = SoundFor(seed + 2000);
        const BreedingOptions options = seed % 4 == 0 ? BreedingOptions{} : OptionsFor(draws);
        for (const Direction direction : {Direction::Towards, Direction::Away}) {
            for (const bool adjustPitch : {true, false}) {
                const RecipeSource source(x, options, adjustPitch);
                const Recombination planned(source, y, direction);
                Recombination replanned(source, before, Direction::Towards);
                replanned.Replan(source, y, direction);
                for (const Recombination* fast :
                     {&planned, static_cast<const Recombination*>(&replanned)}) {
                    RandomSource fastRandom(seed);
                    RandomSource plainRandom(seed);
                    for (int child = 0; child < 4; ++child) {
                        SoundCopy made;
                        SoundCopy plain;
                        fast->Make(fastRandom, made);
                        test::PlainRecombine(x, y, direction, options, adjustPitch, plainRandom,
                                             plain);
                        ASSERT_EQ(made, plain)
                            << "seed " << seed << ", direction " << static_cast<int>(direction)
                            << ", pitch " << adjustPitch << ", child " << child;
                        ASSERT_EQ(fastRandom.State(), plainRandom.State()) << "seed " << seed;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace an1x
