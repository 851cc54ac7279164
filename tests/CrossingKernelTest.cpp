#include "PlainCrossing.h"
#include "breeding/crossing/CrossingPlan.h"
#include "breeding/options/SoundLayout.h"
#include "breeding/random/RandomSource.h"
#include "breeding/random/ReduceDraw.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace an1x {
namespace {

constexpr std::uint32_t kDrawLimit = 1u << 31; // R31 values lie below this

// The remainder's error term grows with the draw, so the largest draws are
// the ones that could go wrong; the smallest and every multiple's neighbours
// are checked too.
TEST(ReduceDraw, equalsTheRemainderForEverySpanAtTheEdges) {
    constexpr std::uint32_t kEdge = 1u << 16;
    std::mt19937 pick(7);
    // `ReduceDraw` takes the size less one, so sizes 1 to 256 all fit in a byte.
    for (std::uint32_t span = 0; span < 256; ++span) {
        const std::uint32_t size = span + 1;
        // A failed ASSERT returns from this lambda only, not from the test; the loops go on until
        // the `HasFatalFailure` check ends the test after the current span.
        const auto check = [&](std::uint32_t draw) {
            ASSERT_EQ(ReduceDraw(draw, static_cast<Byte>(span)), draw % size)
                << "draw " << draw << " size " << size;
        };
        for (std::uint32_t draw = 0; draw < kEdge; ++draw)
            check(draw);
        for (std::uint32_t draw = kDrawLimit - kEdge; draw < kDrawLimit; ++draw)
            check(draw);
        for (int sample = 0; sample < 1000; ++sample) {
            // Picks a random multiple of `size` below the limit. For size 256 the quotient is
            // 8388608, so the largest multiple is 8388607 * 256 = 2147483392; adding 256 gives
            // exactly 2^31, which is no valid draw, hence the test against `kDrawLimit` below.
            const auto multiple = static_cast<std::uint32_t>(pick() % (kDrawLimit / size) * size);
            for (const std::uint32_t draw : {multiple, multiple + size - 1, multiple + size})
                if (draw < kDrawLimit)
                    check(draw);
        }
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RandomSource, forEachR31HandsOutTheSameValuesAsR31Calls) {
    for (const std::uint64_t start : {std::uint64_t{1}, std::uint64_t{0}, ~std::uint64_t{0},
                                      std::uint64_t{0x0123'4567'89AB'CDEF}}) {
        // Includes 0, where the callback must not run and the state must stay as it was, and runs
        // of neighbouring counts, so that a batch ending partway is covered.
        for (const std::size_t count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 1173}) {
            RandomSource lanes(start);
            RandomSource reference(start);
            std::size_t handedOut = 0;
            lanes.ForEachR31(count, [&](std::size_t index, std::uint32_t value) {
                ASSERT_EQ(index, handedOut++);
                ASSERT_EQ(value, reference.R31()) << "draw " << index << " of " << count;
            });
            EXPECT_EQ(handedOut, count);
            EXPECT_EQ(lanes.State(), reference.State()) << count << " draws from " << start;
            // One more draw from each shows that single calls carry on correctly after a batch.
            EXPECT_EQ(lanes.R31(), reference.R31());
        }
    }
}

struct Sound {
    SoundRecord sound{};
    SupplementRecord supplement{};
    ParentSound Parent() const { return {sound, supplement}; }
    // What is written through the result lands in this object's arrays, so the object must outlive
    // it.
    ChildSound Child() { return {sound, supplement}; }
};

// Random parents that also meet on equal bytes and on the ends of the range.
class RandomParents {
public:
    explicit RandomParents(unsigned seed) : pick_(seed) {}

    std::unique_ptr<Sound> Next(Byte mode, const Sound* other = nullptr) {
        auto parent = std::make_unique<Sound>();
        Fill(parent->sound, other ? &other->sound : nullptr);
        Fill(parent->supplement, other ? &other->supplement : nullptr);
        parent->sound[kModeByte] = mode;
        return parent;
    }

private:
    template <typename Record> void Fill(Record& record, const Record* other) {
        for (std::size_t k = 0; k < record.size(); ++k) {
            switch (pick_() % 8) {
            case 0:
                record[k] = 0;
                break;
            case 1:
                record[k] = 255;
                break;
            // Without another parent this case yields 0 as well, so a first parent gets 0 in two
            // cases of eight.
            case 2:
                record[k] = other ? (*other)[k] : 0;
                break;
            default:
                record[k] = static_cast<Byte>(pick_());
            }
        }
    }

    std::mt19937 pick_;
};

TEST(BreedSound, matchesThePlainCrossingForEveryModePairAndPitchSetting) {
    RandomParents parents(11);
    std::mt19937_64 starts(13);
    const Byte modes[] = {0, 1, 2, 3, 4, 255};
    for (const Byte mode1 : modes) {
        for (const Byte mode2 : modes) {
            for (const bool adjustPitch : {false, true}) {
                const auto parent1 = parents.Next(mode1);
                const auto parent2 = parents.Next(mode2, parent1.get());
                const std::uint64_t start = starts();
                RandomSource fast(start);
                RandomSource plain(start);
                auto child = std::make_unique<Sound>();
                auto expected = std::make_unique<Sound>();
                // `expected` starts as zeros, so a sound byte that both crossings left unwritten
                // would differ, 0xEE against 0, instead of passing unnoticed.
                child->sound.fill(0xEE);
                BreedSound(parent1->Parent(), parent2->Parent(), child->Child(), adjustPitch, fast);
                test::PlainBreedSound(parent1->Parent(), parent2->Parent(), expected->Child(),
                                      adjustPitch, plain);
                const auto which = testing::Message() << "modes " << int{mode1} << "/" << int{mode2}
                                                      << " pitch " << adjustPitch;
                ASSERT_EQ(child->sound, expected->sound) << which;
                ASSERT_EQ(child->supplement, expected->supplement) << which;
                ASSERT_EQ(fast.State(), plain.State()) << which;
            }
        }
    }
}

TEST(BreedFromPlan, breedsSiblingsOfOnePlanLikeRepeatedPlainCrossings) {
    RandomParents parents(17);
    const auto parent1 = parents.Next(3);
    const auto parent2 = parents.Next(2, parent1.get());
    // Made once and used for all five siblings, so breeding must leave the plan fit for reuse.
    const CrossingPlan plan = PlanCrossing(parent1->Parent(), parent2->Parent());
    // Both sources live outside the loop: each sibling continues from the draws of the one before,
    // and a drift in one shows up in the next.
    RandomSource fast;
    RandomSource plain;
    for (int sibling = 0; sibling < 5; ++sibling) {
        auto child = std::make_unique<Sound>();
        auto expected = std::make_unique<Sound>();
        BreedFromPlan(plan, child->Child(), true, fast);
        test::PlainBreedSound(parent1->Parent(), parent2->Parent(), expected->Child(), true, plain);
        ASSERT_EQ(child->sound, expected->sound) << "sibling " << sibling;
        ASSERT_EQ(child->supplement, expected->supplement) << "sibling " << sibling;
    }
    EXPECT_EQ(fast.State(), plain.State());
}

} // namespace
} // namespace an1x
