/*
 * Checks BreedFromPlan against the plain crossing in test::PlainBreedSound, which must give the
 * same bytes and leave its random source in the same state. Parent and WholeOptions take their
 * variety from one generator with a fixed seed, so the sequence of draws repeats from run to run.
 * The loops cover 16 mode pairs at 5 amounts with 4 siblings each, 320 children in all.
 */
#include "PlainCrossing.h"
#include "SoundFixtures.h"
#include "breeding/crossing/CrossingPlan.h"
#include "breeding/options/SoundLayout.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace an1x {
namespace {

using test::TestSound;

// Legal parents that differ in about half their values, with some bytes
// anywhere: pairs whose low byte is no seven-bit value, leaders the synth
// does not know.
std::unique_ptr<TestSound> Parent(std::mt19937& draws, const TestSound* other, Byte mode) {
    auto made =
        std::make_unique<TestSound>(TestSound::InRange(static_cast<std::uint32_t>(draws())));
    if (other != nullptr)
        for (std::size_t k = 0; k < made->sound.size(); ++k)
            if (draws() % 2 == 0)
                made->sound[k] = other->sound[k];
    // Offsets start at 10, so these stray bytes leave the first ten alone.
    for (int i = 0; i < 10; ++i) {
        const std::size_t k = 10 + draws() % (made->sound.size() - 10);
        made->sound[k] = static_cast<Byte>(draws());
    }
    // Set last, since the copying and the stray bytes above could otherwise replace the mode asked
    // for.
    made->sound[kModeByte] = mode;
    return made;
}

BreedingOptions WholeOptions(std::mt19937& draws, int amount) {
    BreedingOptions options;
    options.SetWhole(true);
    options.SetAmount(amount);
    for (const SoundSection section : kSoundSections)
        options.SetKept(section, draws() % 7 == 0);
    // The cast needs the group values to run from 0 to kGroupCount - 1 without gaps.
    for (std::size_t group = 0; group < sound::kGroupCount; ++group)
        options.SetGroupKept(static_cast<sound::Group>(group), draws() % 9 == 0);
    return options;
}

TEST(WholeCrossing, breedsExactlyAsThePlainWholeCrossingForEveryModePairAmountAndKeptPart) {
    std::mt19937 draws(872);
    const Byte modes[] = {0, 1, 2, 3};
    for (const Byte mode1 : modes) {
        for (const Byte mode2 : modes) {
            for (const int amount : {100, 73, 50, 1, 0}) {
                const auto parent1 = Parent(draws, nullptr, mode1);
                const auto parent2 = Parent(draws, parent1.get(), mode2);
                const BreedingOptions options = WholeOptions(draws, amount);
                const CrossingPlan plan =
                    PlanCrossing(parent1->AsParent(), parent2->AsParent(), options);
                // Both sources get the same start, without which their children could not be
                // compared.
                const std::uint64_t start = draws();
                RandomSource fast(start);
                RandomSource plain(start);
                // The siblings share one plan and the sources run on between them, so a plan
                // altered by breeding would show in a later sibling.
                for (int sibling = 0; sibling < 4; ++sibling) {
                    auto child = std::make_unique<TestSound>();
                    auto expected = std::make_unique<TestSound>();
                    const bool adjustPitch = sibling % 2 == 0;
                    BreedFromPlan(plan, child->AsChild(), adjustPitch, fast);
                    test::PlainBreedSound(parent1->AsParent(), parent2->AsParent(),
                                          expected->AsChild(), adjustPitch, plain, options);
                    const auto which = testing::Message()
                                       << "modes " << int{mode1} << "/" << int{mode2} << ", amount "
                                       << amount << ", sibling " << sibling;
                    ASSERT_EQ(child->sound, expected->sound) << which;
                    ASSERT_EQ(child->supplement, expected->supplement) << which;
                    // Catches a surplus or missing draw even where this child's bytes agree.
                    ASSERT_EQ(fast.State(), plain.State()) << which;
                }
            }
        }
    }
}

} // namespace
} // namespace an1x
