#include "PlainRecombination.h"
#include "SoundFixtures.h"
#include "breeding/climbing/Recombination.h"
#include "sound/ParameterTable.h"

#include <gtest/gtest.h>
#include <random>

namespace an1x {
namespace {

using test::TestSound;

// A legal sound, its bytes now and then anywhere (a value outside its
// range, a leader the synth does not know, a pair's low byte of eight bits).
SoundCopy SoundFor(std::uint32_t seed) {
    const TestSound made = TestSound::InRange(seed);
    SoundCopy sound{made.sound, made.supplement};
    std::mt19937 draws(seed);
    if (seed % 3 != 0)
        for (int i = 0; i < 12; ++i)
            sound.sound[std::uniform_int_distribution<std::size_t>(10, sound.sound.size() - 1)(
                draws)] = static_cast<Byte>(draws() % 2 == 0 ? draws() % 128 : 255);
    return sound;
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

BreedingOptions OptionsFor(std::mt19937& draws) {
    BreedingOptions options;
    for (const SoundSection section : kSoundSections)
        options.SetKept(section, draws() % 6 == 0);
    for (std::size_t group = 0; group < sound::kGroupCount; ++group)
        options.SetGroupKept(static_cast<sound::Group>(group), draws() % 8 == 0);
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
