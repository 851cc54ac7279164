/*
 * Checks how new sounds are bred from chosen ones: first the recombination of two parents, then
 * the recipes that fill a round, then the constriction of a round, and last the session that
 * strings these steps together with undo. The tests build parents from seeded fixture sounds, run
 * an operation, then walk the parameter table and compare each child with the parents its recipe
 * names. Most expectations are bounds or counts rather than exact bytes, because the children come
 * from random draws. The small helpers at the top restate the breeding rules independently, so a
 * change to a rule must be made here as well.
 */
#include "SoundFixtures.h"
#include "breeding/climbing/ClimbRound.h"
#include "breeding/climbing/Recombination.h"
#include "breeding/crossing/SoundFingerprint.h"
#include "breeding/mutation/LightMutation.h"
#include "breeding/options/SoundLayout.h"
#include "breeding/session/BreedingSession.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;
using test::TestSound;

// Takes the two parts out of the fixture, so that a test can go on with the plain pair that the
// breeding functions take.
SoundCopy CopyOf(const TestSound& sound) {
    return {sound.sound, sound.supplement};
}

sound::SoundView ViewOf(const SoundCopy& copy) {
    return {copy.sound, copy.supplement};
}

// A parameter with a leader is not drawn as a number of its own; the tests below expect its bytes
// to come whole from one parent, or leave it out of their bounds.
bool Follows(const Parameter& parameter) {
    return sound::LeaderIndexOf(parameter) != sound::detail::kNoIndex;
}

// Tells which parameters must come from X untouched: the mode byte, the name, the playing
// parameters and whatever the options keep. One of these conditions is enough, whatever the
// parameter's kind.
bool IsFixed(const Parameter& parameter, const BreedingOptions& options) {
    return parameter.offset == kModeByte || parameter.kind == Kind::Name || parameter.playing ||
           options.KeepsParameter(parameter);
}

// The far end of a number's draw: three quarters of the way to Y, or as
// far beyond X, away from Y, kept in the range X's own types give it.
int FarEnd(const Parameter& parameter, const sound::SoundView& sound, int x, int y,
           Direction direction) {
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    // The multiplication comes before the integer division, so small differences are not lost: x =
    // 10 and y = 50 give 10 + 160 * 3 / 4, that is 10 + 120 / 4 = 40, towards Y and 10 - 30 = -20
    // away from it, before clamping. A difference of -5 moves by -15 / 4 = -3, as division
    // truncates towards zero.
    const int far = direction == Direction::Towards ? x + (y - x) * 3 / 4 : x - (y - x) * 3 / 4;
    return std::clamp(far, int{meaning.min}, int{meaning.max});
}

struct RecombinationCase {
    const char* name;
    Direction direction;
    BreedingOptions options;
};

// Keeps one parameter group and one section and leaves the other options at their defaults, so
// that a single run meets both fixed and free parameters.
BreedingOptions KeepingFilterAndScene2() {
    BreedingOptions options;
    options.SetGroupKept(sound::Group::Filter);
    options.SetKept(SoundSection::Scene2);
    return options;
}

class RecombinationProperties : public ::testing::TestWithParam<RecombinationCase> {};

// Every property of a recombination, over many draws of two unlike sounds
// (the same mode byte, so that their scenes meet straight).
TEST_P(RecombinationProperties, keepsEachValueWhereItsRecipeAllows) {
    const RecombinationCase& run = GetParam();
    const SoundCopy x = CopyOf(TestSound::InRange(11));
    const SoundCopy y = CopyOf(TestSound::InRange(12));
    // The source gets no seed here, so the checks on single values are bounds that must hold
    // whatever is drawn.
    RandomSource random;
    // Both counts run over all the rounds, since the share of list items taken from Y can only be
    // judged over many draws.
    int fromY = 0;
    int lists = 0;
    for (int round = 0; round < 40; ++round) {
        SoundCopy child;
        Recombine(x, y, run.direction, run.options, random, child);
        const sound::SoundView out = ViewOf(child);
        for (const Parameter& parameter : sound::kParameters) {
            const int a = ViewOf(x).Value(parameter);
            const int b = ViewOf(y).Value(parameter);
            const int c = out.Value(parameter);
            SCOPED_TRACE(parameter.name);
            // The order of the branches matters. A kept list or a kept follower must be X's, while
            // the next branch would also accept Y's bytes, so fixed parameters have to be caught
            // first.
            if (IsFixed(parameter, run.options)) {
                ASSERT_TRUE(std::equal(out.Bytes(parameter).begin(), out.Bytes(parameter).end(),
                                       ViewOf(x).Bytes(parameter).begin()));
            } else if (parameter.kind == Kind::List || Follows(parameter)) {
                // Either parent's bytes pass here, in both directions. That a list stays X's when
                // moving away is checked only by the count of fromY after the loop.
                ASSERT_TRUE(std::equal(out.Bytes(parameter).begin(), out.Bytes(parameter).end(),
                                       ViewOf(x).Bytes(parameter).begin()) ||
                            std::equal(out.Bytes(parameter).begin(), out.Bytes(parameter).end(),
                                       ViewOf(y).Bytes(parameter).begin()));
                // Where the parents agree, c == b would hold even for an item taken from X, so
                // only lists that differ are counted. Followers are left out of the count.
                if (parameter.kind == Kind::List && !Follows(parameter) && a != b) {
                    ++lists;
                    fromY += c == b ? 1 : 0;
                }
            } else if (parameter.kind == Kind::Points) {
                // Each point has its own bounds, from its own values in X and Y. With p = 0 and
                // 200 in Y, the far end towards Y is 3 * 200 / 4 = 150; away from Y it is -150,
                // clamped to the parameter's fixed range and not to one that depends on X's types.
                for (std::size_t k = parameter.offset; k < parameter.End(); ++k) {
                    const int p = ViewOf(x).At(k);
                    const int far = std::clamp(p + (run.direction == Direction::Towards ? 3 : -3) *
                                                       (ViewOf(y).At(k) - p) / 4,
                                               int{parameter.min}, int{parameter.max});
                    ASSERT_GE(out.At(k), std::min(p, far));
                    ASSERT_LE(out.At(k), std::max(p, far));
                }
            } else {
                // The far end can lie on either side of a, hence the min and max: a = 50 and b =
                // 10 give 50 - 30 = 20 towards Y, so c may be anything from 20 to 50.
                const int far = FarEnd(parameter, ViewOf(x), a, b, run.direction);
                ASSERT_GE(c, std::min(a, far));
                ASSERT_LE(c, std::max(a, far));
                // The bounds above use the range under X's types; this asks the child itself,
                // whose types may partly be Y's.
                ASSERT_TRUE(out.InRange(parameter));
            }
        }
    }
    if (run.direction == Direction::Away) {
        EXPECT_EQ(fromY, 0) << "X-Y keeps X's lists";
    } else {
        // Without a differing list the ratio below would say nothing. Doubling fromY avoids a
        // division: of 100 differing items, 49 from Y pass and 50 fail.
        ASSERT_GT(lists, 0);
        EXPECT_GT(fromY, 0);
        EXPECT_LT(fromY * 2, lists) << "a list item comes from Y less often than not";
    }
}

// Crosses both directions with default and keeping options. The lambda turns each case's name into
// the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Climb, RecombinationProperties,
                         ::testing::Values(RecombinationCase{"towards", Direction::Towards, {}},
                                           RecombinationCase{"away", Direction::Away, {}},
                                           RecombinationCase{"towardsKeeping", Direction::Towards,
                                                             KeepingFilterAndScene2()},
                                           RecombinationCase{"awayKeeping", Direction::Away,
                                                             KeepingFilterAndScene2()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recombine, movesEveryPointOfAFreeEgTrackByTheSameFraction) {
    TestSound x = TestSound::Lowest();
    TestSound y = TestSound::Lowest();
    // Takes the first Points parameter in the table; the test relies on there being one.
    const Parameter& track = sound::kParameters[static_cast<std::size_t>(
        std::find_if(sound::kParameters.begin(), sound::kParameters.end(),
                     [](const Parameter& p) { return p.kind == Kind::Points; }) -
        sound::kParameters.begin())];
    // With the same 0 and 200 at each point, a shared fraction must give equal results, for
    // instance 100 everywhere for a half. A fraction drawn per point would spread them.
    for (std::size_t k = track.offset; k < track.End(); ++k) {
        x.Edit().At(k) = 0;
        y.Edit().At(k) = 200;
    }
    RandomSource random;
    SoundCopy child;
    Recombine(CopyOf(x), CopyOf(y), Direction::Towards, {}, random, child);
    const Byte first = ViewOf(child).At(track.offset);
    for (std::size_t k = track.offset; k < track.End(); ++k)
        ASSERT_EQ(ViewOf(child).At(k), first);
}

TEST(RecipesFor, givesTheSixteenRecipesForEachNumberOfPicks) {
    // The key is the number of picks and whether a previous round's sound Z exists. Order and
    // repeats count, as the names are compared as one string. With three picks and no Z, the three
    // recipes that use Z give way to A, B+A and C+A at the same places; with a single pick, only A
    // itself and A-Z can be formed.
    const std::map<std::pair<std::size_t, bool>, std::string> expected = {
        {{3, true}, "A+B A+C A+(B+C) B+C A-B A-C B-A C-A B-C C-B A-Z B-Z C-Z A B C"},
        {{3, false}, "A+B A+C A+(B+C) B+C A-B A-C B-A C-A B-C C-B A B+A C+A A B C"},
        {{2, true}, "A+B A+B A+B A+B B+A B+A A-B A-B B-A A-Z A-Z B-Z A A B B"},
        {{1, true}, "A A A A A A A A A A A A A-Z A-Z A-Z A-Z"},
        {{1, false}, "A A A A A A A A A A A A A A A A"},
    };
    for (const auto& [picks, names] : expected) {
        std::string got;
        for (const Recipe& recipe : RecipesFor(picks.first, picks.second))
            got += (got.empty() ? "" : " ") + RecipeName(recipe);
        EXPECT_EQ(got, names) << picks.first << " picks";
    }
}

TEST(Describe, namesTheRecipeAndItsMutation) {
    // The indices rest on the order in the table above: with three picks and a Z, 0 is A+B and 10
    // is A-Z. A strength of 0 leaves out the mutation part of the text.
    EXPECT_EQ(Describe({RecipesFor(3, true)[0], 4}), "A+B, mutated 4 %");
    EXPECT_EQ(Describe({RecipesFor(3, true)[10], 0}), "A-Z");
}

// Three siblings: a sound and two light variations of it.
ClimbPicks Siblings(bool withPrevious) {
    ClimbPicks picks;
    const TestSound base = TestSound::InRange(21);
    // The fixed seed gives the same siblings at each call, so the tests that use them differ only
    // in the round's own random source.
    RandomSource random(5);
    for (int i = 0; i < 3; ++i) {
        SoundCopy pick = CopyOf(base);
        // The strength passed is 0, 10 and 20 for the three picks in turn. The mutation writes
        // into pick, so it must run before the pick is stored.
        MutateLightly({pick.sound, pick.supplement}, i * 10, {}, random);
        picks.chosen.push_back(pick);
    }
    // Drawn after the picks from the same source, so asking for a previous sound does not change
    // the picks themselves.
    if (withPrevious) {
        picks.previous = CopyOf(base);
        MutateLightly({picks.previous->sound, picks.previous->supplement}, 15, {}, random);
    }
    return picks;
}

// How far a child lies from the nearest pick: each number's move in its
// range, each changed list item and free EG point counted the same way.
double DistanceFromPicks(const sound::SoundView& child, const ClimbPicks& picks) {
    // Starts above any real distance, so the first pick replaces it; with no picks this value
    // itself would be returned.
    double nearest = 1e9;
    for (const SoundCopy& pick : picks.chosen) {
        double distance = 0;
        for (const Parameter& parameter : sound::kParameters) {
            // Names and Points parameters add nothing to the sum.
            if (parameter.kind == Kind::Name || parameter.kind == Kind::Points)
                continue;
            // A parameter with a single legal value would give a range of 0, so at least 1 is used
            // for the division. A number that moves 32 in a range of 128 adds 0.25, while a
            // changed list item adds a full 1 however far apart the two items are.
            const double range = std::max(1, parameter.max - parameter.min);
            const int moved = std::abs(child.Value(parameter) - ViewOf(pick).Value(parameter));
            distance += parameter.kind == Kind::List ? (moved != 0 ? 1.0 : 0.0) : moved / range;
        }
        nearest = std::min(nearest, distance);
    }
    return nearest;
}

TEST(ClimbRound, strayFurtherFromThePicksBlockByBlock) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        const ClimbPicks picks = Siblings(true);
        auto offspring = std::make_unique<CAN1xEditDoc>();
        // Plants contents other than the default, so that the check after the round shows the
        // record was reset rather than left as it was.
        offspring->ExtensionA(7).fill(3);
        RandomSource random(seed);
        const std::optional<RoundRecipes> recipes =
            ClimbRound(picks, BreedingOptions{}, {}, random, *offspring);
        ASSERT_TRUE(recipes);
        EXPECT_EQ(offspring->ExtensionA(7), ExtensionARecord{});
        // Distances cannot be negative, so the first block passes against -1. It starts again for
        // each seed, as blocks are compared only within one round.
        double before = -1;
        for (std::size_t block = 0; block < kClimbBlocks; ++block) {
            double sum = 0;
            // A multiset ignores the shuffled order within the block but still notices a recipe
            // that occurs twice in place of another.
            std::multiset<std::string> names;
            for (std::size_t j = 0; j < kRecipesPerBlock; ++j) {
                // Blocks lie one after another in the bank: with 16 recipes per block, recipe 3 of
                // block 2 is at slot 2 * 16 + 3 = 35.
                const int slot = static_cast<int>(block * kRecipesPerBlock + j);
                sum +=
                    DistanceFromPicks({offspring->Sound(slot), offspring->Supplement(slot)}, picks);
                names.insert(RecipeName((*recipes)[static_cast<std::size_t>(slot)].recipe));
            }
            std::multiset<std::string> all;
            for (const Recipe& recipe : RecipesFor(3, true))
                all.insert(RecipeName(recipe));
            EXPECT_EQ(names, all) << "block " << block << " holds each recipe once";
            // The block averages must rise strictly. Single children may still lie closer than
            // some in the block before.
            EXPECT_GT(sum / kRecipesPerBlock, before) << "seed " << seed << ", block " << block;
            before = sum / kRecipesPerBlock;
        }
    }
}

// Unlike picks, so that types differ between them: each child is legal
// under its own types, and what the player relies on and what the options
// keep stays the pick's it grew from.
TEST(ClimbRound, keepsEveryChildLegalAndItsFixedPartsItsPicks) {
    ClimbPicks picks;
    for (const std::uint32_t seed : {31u, 32u, 33u})
        picks.chosen.push_back(CopyOf(TestSound::InRange(seed)));
    picks.previous = CopyOf(TestSound::InRange(34));
    const BreedingOptions options = KeepingFilterAndScene2();
    auto offspring = std::make_unique<CAN1xEditDoc>();
    RandomSource random(8);
    const std::optional<RoundRecipes> recipes = ClimbRound(picks, options, {}, random, *offspring);
    ASSERT_TRUE(recipes);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        const sound::SoundView child(offspring->Sound(slot), offspring->Supplement(slot));
        const Recipe& recipe = (*recipes)[static_cast<std::size_t>(slot)].recipe;
        // The recipe's x serves as an index into the picks. With three picks and a Z, no recipe
        // has Z on its left side, and at() would throw if one did.
        const SoundCopy& x = picks.chosen.at(static_cast<std::size_t>(recipe.x));
        for (const Parameter& parameter : sound::kParameters) {
            SCOPED_TRACE(std::string(parameter.name) + " in child " + std::to_string(slot + 1));
            // Names are left out of the range check, though IsFixed counts them among the fixed
            // parameters below.
            if (parameter.kind != Kind::Name) {
                ASSERT_TRUE(child.InRange(parameter));
            }
            if (IsFixed(parameter, options)) {
                ASSERT_EQ(child.Value(parameter), ViewOf(x).Value(parameter));
            }
        }
    }
}

TEST(ClimbRound, shufflesTheRecipesWithinEachBlock) {
    auto offspring = std::make_unique<CAN1xEditDoc>();
    RandomSource random;
    const RoundRecipes recipes = *ClimbRound(Siblings(true), {}, {}, random, *offspring);
    // A set keeps equal orders once, so a size above 1 means that at least two blocks have their
    // recipes in different orders. Some blocks may still agree.
    std::set<std::vector<std::string>> orders;
    for (std::size_t block = 0; block < kClimbBlocks; ++block) {
        std::vector<std::string> order;
        for (std::size_t j = 0; j < kRecipesPerBlock; ++j)
            order.push_back(RecipeName(recipes[block * kRecipesPerBlock + j].recipe));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(ClimbRound, refusesWithoutAPick) {
    auto offspring = std::make_unique<CAN1xEditDoc>();
    // Taken before the call, to show that a refused round leaves the bank's sounds as they were.
    const auto before = std::make_unique<CAN1xEditDoc>(*offspring);
    RandomSource random;
    EXPECT_FALSE(ClimbRound({}, {}, {}, random, *offspring));
    EXPECT_EQ(offspring->Contents().sounds, before->Contents().sounds);
}

// A sound tuned in octaves: each coarse pitch a whole number of octaves
// from the middle, the two oscillators a fifth apart in scene 1.
SoundCopy TunedInOctaves(std::uint32_t seed) {
    SoundCopy sound = CopyOf(TestSound::InRange(seed));
    sound::MutableSoundView view(sound.sound, sound.supplement);
    // The start depends on the seed, so different picks sit at different octaves: seed 41 starts
    // at 2, 48 at 0 and 55 at 1.
    int k = static_cast<int>(seed % 3);
    for (const Parameter& parameter : sound::kParameters)
        if (IsCoarsePitch(parameter))
            view.SetValue(parameter, 64 + kOctave * (k++ % 5 - 2) + (parameter.offset % 2) * 7);
    return sound;
}

struct TuningCase {
    std::size_t picks;
    bool withPrevious;
};

class ClimbTuning : public ::testing::TestWithParam<TuningCase> {};

// With Adjust Pitch, every coarse pitch of every child of every recipe lies
// whole octaves from its X's, so that X's intervals survive.
TEST_P(ClimbTuning, keepsEveryCoarsePitchWholeOctavesFromItsX) {
    ClimbPicks picks;
    for (std::uint32_t k = 0; k < GetParam().picks; ++k)
        picks.chosen.push_back(TunedInOctaves(41 + 7 * k));
    if (GetParam().withPrevious)
        picks.previous = TunedInOctaves(70);
    auto offspring = std::make_unique<CAN1xEditDoc>();
    // Counts real changes over all seeds. Without it, a round that left each coarse pitch alone
    // would pass the octave check, since a difference of 0 is also a multiple.
    int moved = 0;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        RandomSource random(seed);
        const std::optional<RoundRecipes> recipes =
            ClimbRound(picks, {}, {.jump = JumpSize::MuchBigger}, random, *offspring);
        ASSERT_TRUE(recipes);
        for (std::size_t slot = 0; slot < bankfile::kSlotCount; ++slot) {
            const Recipe& recipe = (*recipes)[slot].recipe;
            // X is looked up with Z in mind, because Z lies in previous and is no index into
            // chosen. The dereference needs previous to be set whenever a recipe starts from Z.
            const SoundCopy& x = recipe.x == Pick::Z
                                     ? *picks.previous
                                     : picks.chosen[static_cast<std::size_t>(recipe.x)];
            const sound::SoundView child(offspring->Sound(static_cast<int>(slot)),
                                         offspring->Supplement(static_cast<int>(slot)));
            for (const Parameter& parameter : sound::kParameters) {
                if (!IsCoarsePitch(parameter))
                    continue;
                const int from = ViewOf(x).Value(parameter);
                // The remainder keeps the sign of the difference, but it is 0 for whole octaves
                // down as well as up, so no absolute value is needed.
                EXPECT_EQ((child.Value(parameter) - from) % kOctave, 0)
                    << Describe((*recipes)[slot]) << ", child " << slot + 1;
                moved += child.Value(parameter) != from ? 1 : 0;
            }
        }
    }
    EXPECT_GT(moved, 0) << "pitches move, by octaves";
}

// Covers one, two and three picks, each with and without a previous sound, because each
// combination has its own set of recipes.
INSTANTIATE_TEST_SUITE_P(Climb, ClimbTuning,
                         ::testing::Values(TuningCase{1, false}, TuningCase{1, true},
                                           TuningCase{2, false}, TuningCase{2, true},
                                           TuningCase{3, false}, TuningCase{3, true}));

// Picks holding values the synth refuses: every child lies in its ranges,
// none is a pick or another child again, the first block's are heard to
// differ from their picks, and each is named after its pick and number.
TEST(ClimbRound, breedsOnlyLegalNewAudibleAndNamedChildren) {
    for (const std::size_t count : {1u, 2u, 3u}) {
        ClimbPicks picks;
        for (std::uint32_t k = 0; k < count; ++k) {
            SoundCopy pick = CopyOf(TestSound::InRange(51 + k));
            // Overwrites 18 bytes, at 40, 49 and so on up to 193, at the same places in each pick.
            for (std::size_t at = 40; at < 200; at += 9)
                pick.sound[at] = 0x7F; // many outside their ranges
            picks.chosen.push_back(pick);
        }
        auto offspring = std::make_unique<CAN1xEditDoc>();
        RandomSource random(4);
        const std::optional<RoundRecipes> recipes =
            ClimbRound(picks, {}, {.jump = JumpSize::Smaller}, random, *offspring);
        ASSERT_TRUE(recipes);
        std::vector<SoundCopy> children;
        for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
            const SoundCopy child{offspring->Sound(slot), offspring->Supplement(slot)};
            const Recipe& recipe = (*recipes)[static_cast<std::size_t>(slot)].recipe;
            // A copy and not a reference, because it is folded into its ranges further down while
            // the picks must stay as given for the later slots.
            SoundCopy x = picks.chosen[static_cast<std::size_t>(recipe.x)];
            for (const Parameter& parameter : sound::kParameters)
                ASSERT_TRUE(ViewOf(child).InRange(parameter))
                    << parameter.name << " in child " << slot + 1;
            // A child is added to the list only at the end of the pass, so it is compared with the
            // earlier children and not with itself.
            for (const SoundCopy& other : children)
                ASSERT_FALSE(SameSound(other, child)) << "child " << slot + 1;
            for (const SoundCopy& pick : picks.chosen)
                ASSERT_FALSE(SameSound(pick, child)) << "child " << slot + 1;
            // The child is legal while the raw pick is not. Folding X first keeps a change that
            // only brings a value into range from counting as an audible move.
            FoldIntoRanges(x);
            if (slot < static_cast<int>(kRecipesPerBlock)) {
                EXPECT_GE(AudibleMoves(x, child), 2)
                    << Describe((*recipes)[static_cast<std::size_t>(slot)]);
            }
            // Children are numbered from 1, so slot 0 is child 1. The view returns the name at its
            // full stored width, so the expected text is padded with spaces to match.
            std::string name = ChildName(ViewOf(x).Name(), slot + 1);
            name.resize(bankfile::kNameSize, ' ');
            EXPECT_EQ(ViewOf(child).Name(), name);
            children.push_back(child);
        }
    }
}

TEST(ClimbRound, refusesAPickThatHoldsNoSoundAndTakesTheSameSoundAsOnePick) {
    auto offspring = std::make_unique<CAN1xEditDoc>();
    const auto before = std::make_unique<CAN1xEditDoc>(*offspring);
    RandomSource random;
    const SoundCopy sound = CopyOf(TestSound::InRange(3));
    // An empty sound beside a good pick, an empty sound as the only pick, and an empty Z behind a
    // good pick: each is enough to refuse the whole round.
    for (const ClimbPicks& picks :
         {ClimbPicks{{sound, SoundCopy{}}, std::nullopt}, ClimbPicks{{SoundCopy{}}, std::nullopt},
          ClimbPicks{{sound}, SoundCopy{}}}) {
        EXPECT_TRUE(EmptyPick(picks));
        EXPECT_FALSE(ClimbRound(picks, {}, {}, random, *offspring));
        EXPECT_EQ(offspring->Contents().sounds, before->Contents().sounds);
    }
    SoundCopy renamed = sound;
    // Changes the name and nothing else, so the copy must still count as the same sound.
    renamed.sound[0] = 'Q';
    const ClimbPicks same{{sound, renamed, CopyOf(TestSound::InRange(4))}, sound};
    // The later pick is named first and the one it repeats second: B repeats A. C is a different
    // sound and is not listed.
    EXPECT_EQ(RepeatedPicks(same), (std::vector<std::pair<Pick, Pick>>{{Pick::B, Pick::A}}));
    const ClimbPicks distinct = DistinctPicks(same);
    EXPECT_EQ(distinct.chosen.size(), 2u);
    EXPECT_FALSE(distinct.previous) << "a Z that is a pick is no round before";
    // Receives the picks with the repeat still in them, so the round itself has to reduce them to
    // two before it chooses its recipes.
    const std::optional<RoundRecipes> recipes = ClimbRound(same, {}, {}, random, *offspring);
    ASSERT_TRUE(recipes);
    EXPECT_EQ((*recipes)[0].recipe.x == Pick::C, false) << "two picks' recipes";
}

// Declared ahead because the next test uses it before its definition.
std::shared_ptr<CAN1xEditDoc> RoundBank();

TEST(Constrict, breedsOnlyFromPositionsThatHoldASound) {
    auto round = std::make_unique<CAN1xEditDoc>(*RoundBank());
    // These slots hold no sound but are not marked as dropped, so being kept is not enough to
    // become a parent.
    for (int slot = 10; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        round->Sound(slot).fill(0);
        round->Supplement(slot).fill(0);
    }
    DropSet drop;
    // Drops slots 2 to 9, which leaves 0 and 1 as the only kept slots with a sound. Recipes count
    // positions from 1, hence 1+2 or 2+1, and the mutation strength may follow, so only the start
    // is compared.
    for (int slot = 2; slot < 10; ++slot)
        drop.set(static_cast<std::size_t>(slot));
    std::vector<ChildOrigin> origins(bankfile::kSlotCount);
    RandomSource random;
    ASSERT_TRUE(Constrict(*round, drop, 5, {}, {}, random, origins));
    for (int slot = 2; slot < 10; ++slot)
        EXPECT_TRUE(origins[static_cast<std::size_t>(slot)].recipe.starts_with("1+2") ||
                    origins[static_cast<std::size_t>(slot)].recipe.starts_with("2+1"))
            << origins[static_cast<std::size_t>(slot)].recipe;
    // With 0 and 1 dropped as well, the slots still kept are the emptied ones from 10 on, so the
    // call must refuse and leave the round alone.
    drop.set(0);
    drop.set(1);
    const auto before = std::make_unique<CAN1xEditDoc>(*round);
    EXPECT_FALSE(Constrict(*round, drop, 0, {}, {}, random, origins)) << "none left holds a sound";
    EXPECT_EQ(round->Contents().sounds, before->Contents().sounds);
}

// A bank of unlike sounds, as a round to work on.
std::shared_ptr<CAN1xEditDoc> RoundBank() {
    auto bank = std::make_shared<CAN1xEditDoc>();
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        // Each slot has its own seed, from 100 up, so that tests can tell by its bytes which slot
        // a parent came from.
        const TestSound sound = TestSound::InRange(static_cast<std::uint32_t>(100 + slot));
        bank->Sound(slot) = sound.sound;
        bank->Supplement(slot) = sound.supplement;
    }
    return bank;
}

TEST(Constrict, keepsTheChildrenLeftAndFillsTheDroppedFromPairsOfThem) {
    const std::shared_ptr<CAN1xEditDoc> before = RoundBank();
    auto round = std::make_unique<CAN1xEditDoc>(*before);
    constexpr std::array<int, 3> kKept = {4, 9, 77};
    DropSet drop;
    // Marks everything first, then takes the marks off the three children to keep.
    drop.set();
    for (const int kept : kKept)
        drop.reset(kept);
    std::vector<ChildOrigin> origins(bankfile::kSlotCount);
    RandomSource random;
    ASSERT_TRUE(Constrict(*round, drop, 0, {}, {}, random, origins));
    std::set<std::string> pairs;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (!drop[static_cast<std::size_t>(slot)]) {
            EXPECT_EQ(round->Sound(slot), before->Sound(slot));
            continue;
        }
        const ChildOrigin& origin = origins[static_cast<std::size_t>(slot)];
        ASSERT_TRUE(origin.first && origin.second);
        pairs.insert(origin.recipe);
        // Finds a parent among the kept children by its sound bytes, looked up in the copy from
        // before the call.
        const auto isKept = [&](const SoundCopy& sound) {
            return std::any_of(kKept.begin(), kKept.end(),
                               [&](int kept) { return sound.sound == before->Sound(kept); });
        };
        EXPECT_TRUE(isKept(*origin.first));
        EXPECT_NE(origin.first->sound, origin.second->sound);
        for (const Parameter& parameter : sound::kParameters) {
            // Only free numbers are held to the three-quarter bound. Lists and followers are taken
            // whole, and coarse pitches go by whole octaves, which ClimbTuning checks.
            if (parameter.kind != Kind::Number || Follows(parameter) || IsFixed(parameter, {}) ||
                IsCoarsePitch(parameter))
                continue;
            const int a = ViewOf(*origin.first).Value(parameter);
            const int far = FarEnd(parameter, ViewOf(*origin.first), a,
                                   ViewOf(*origin.second).Value(parameter), Direction::Towards);
            const int c =
                sound::SoundView(round->Sound(slot), round->Supplement(slot)).Value(parameter);
            ASSERT_GE(c, std::min(a, far)) << parameter.name;
            ASSERT_LE(c, std::max(a, far)) << parameter.name;
        }
    }
    // Three kept children form 3 * 2 = 6 ordered pairs, none with itself. The strength is 0, so
    // the recipe texts carry no mutation part and can be counted as pairs; 5+10 stands for slots 4
    // and 9.
    EXPECT_EQ(pairs.size(), 6u) << "every ordered pair of the three occurs";
    EXPECT_TRUE(pairs.count("5+10"));
}

TEST(Constrict, refusesToDropNoneOrAll) {
    auto round = std::make_unique<CAN1xEditDoc>(*RoundBank());
    std::vector<ChildOrigin> origins(bankfile::kSlotCount);
    RandomSource random;
    DropSet drop;
    // An empty drop set leaves nothing to fill, and a full one leaves no parent, so both must be
    // refused.
    EXPECT_FALSE(Constrict(*round, drop, 0, {}, {}, random, origins));
    drop.set();
    EXPECT_FALSE(Constrict(*round, drop, 0, {}, {}, random, origins));
}

// A session with a mutation run listed, as a user starts a climb.
struct ClimbingSession {
    BreedingSession session;

    // Loads a bank, selects one sound and mutates it, in this order, so that the offspring list
    // holds a run to pick from. The checks are EXPECTs because GoogleTest's fatal assertions
    // cannot be used in a constructor.
    ClimbingSession() {
        std::string reason;
        const std::shared_ptr<CAN1xEditDoc> bank = RoundBank();
        const bool loaded = session.LoadBank(
            BankList::First,
            [&](CAN1xEditDoc& document, std::string&) {
                // Stands in for reading a file: it fills the session's document from the prepared
                // bank and reports success.
                document = *bank;
                return true;
            },
            reason);
        EXPECT_TRUE(loaded) << reason;
        session.Select(BankList::First, 3);
        session.SetMutationStrength(kGentle);
        EXPECT_TRUE(session.Mutate(true));
    }

    // Looks up the listed round at each call. A test that compares with an earlier round has to
    // copy it before the next step.
    const CAN1xEditDoc& Round() const { return *session.Listed(BankList::Offspring); }
    SoundCopy At(int position) const {
        return {Round().Sound(position), Round().Supplement(position)};
    }
};

TEST(BreedingSessionClimb, marksPicksAPositionAtATime) {
    ClimbingSession s;
    EXPECT_TRUE(s.session.MarkPick(5, 0));
    // The first argument is the child's position, the second the pick: 0, 1 and 2 stand for A, B
    // and C. Child 5 changes from A to B, which leaves A unset, and marking child 8 as B then
    // takes the mark off child 5.
    EXPECT_TRUE(s.session.MarkPick(5, 1)) << "a child holds one pick";
    EXPECT_EQ(s.session.PickAt(5), 1);
    EXPECT_EQ(s.session.Picks()[0], kNoSelection);
    EXPECT_TRUE(s.session.MarkPick(8, 1)) << "a pick marks one child";
    EXPECT_EQ(s.session.PickAt(5), kNoSelection);
    EXPECT_TRUE(s.session.ClearPick(8));
    EXPECT_FALSE(s.session.CanClimb()) << "nothing picked and nothing to retry";
    // The position lies beyond the bank's slots, so the mark is refused.
    EXPECT_FALSE(s.session.MarkPick(200, 0));
}

TEST(BreedingSessionClimb, climbsRetriesAndUndoesARoundAtATime) {
    ClimbingSession s;
    // Copied before the climb replaces the round, because this sound is expected to return as Z
    // two steps later.
    const SoundCopy a = s.At(5);
    s.session.MarkPick(5, 0);
    s.session.MarkPick(9, 1);
    s.session.MarkPick(2, 2);
    ASSERT_TRUE(s.session.Climb());
    const auto first = std::make_unique<CAN1xEditDoc>(s.Round());
    EXPECT_EQ(s.session.Origins()->RecipeOf(0).find('Z'), std::string::npos)
        << "the first round has no Z";
    EXPECT_EQ(s.session.Picks()[0], kNoSelection) << "a new round starts without picks";

    ASSERT_TRUE(s.session.CanRetry());
    ASSERT_TRUE(s.session.Retry());
    // A retry breeds from the same picks again but must come to different children.
    EXPECT_NE(s.Round().Contents().sounds, first->Contents().sounds);

    // The next climb moves away from the A before.
    s.session.MarkPick(0, 0);
    ASSERT_TRUE(s.session.Climb());
    bool withZ = false;
    for (int child = 0; child < static_cast<int>(bankfile::kSlotCount); ++child)
        if (s.session.Origins()->RecipeOf(child).starts_with("A-Z")) {
            withZ = true;
            // Z is the A that the retried round was climbed from, child 5 of the mutation run, and
            // not a child of the round that the retry replaced.
            EXPECT_EQ(s.session.Origins()->SecondParent(child).sound, a.sound);
        }
    EXPECT_TRUE(withZ);

    // Each Undo steps back one round together with its marks: first to the retried round with
    // child 0 as A, then to the first climb, where nothing was marked, and last to the mutation
    // run with its marks on 5 and 9.
    ASSERT_TRUE(s.session.Undo());
    EXPECT_EQ(s.session.Picks()[0], 0) << "Undo shows the picks the round was climbed from";
    ASSERT_TRUE(s.session.Undo());
    EXPECT_EQ(s.Round().Contents().sounds, first->Contents().sounds);
    EXPECT_EQ(s.session.Picks()[0], kNoSelection);
    ASSERT_TRUE(s.session.Undo());
    EXPECT_EQ(s.session.Picks()[0], 5);
    EXPECT_EQ(s.session.Picks()[1], 9);
    EXPECT_FALSE(s.session.CanRetry()) << "a mutation run is no climb";
}

TEST(BreedingSessionClimb, climbsWithoutPicksAsARetry) {
    ClimbingSession s;
    s.session.MarkPick(5, 0);
    ASSERT_TRUE(s.session.Climb());
    // Taken after the first climb, so that the second one is seen to add a single undo step,
    // although it only breeds again from the old picks.
    const std::size_t depth = s.session.UndoDepth();
    const auto first = std::make_unique<CAN1xEditDoc>(s.Round());
    ASSERT_TRUE(s.session.Climb());
    EXPECT_EQ(s.session.UndoDepth(), depth + 1);
    EXPECT_NE(s.Round().Contents().sounds, first->Contents().sounds);
}

TEST(BreedingSessionClimb, listsTheKeepersAsARoundToClimbFrom) {
    ClimbingSession s;
    EXPECT_FALSE(s.session.UseKeepersAsRound()) << "no keepers yet";
    // Copied before the round is replaced, to compare with the keeper once it is listed at
    // position 0.
    const SoundCopy kept = s.At(40);
    s.session.Select(BankList::Offspring, 40);
    ASSERT_TRUE(s.session.KeepSelected(BankList::Offspring));
    const std::size_t depth = s.session.UndoDepth();
    ASSERT_TRUE(s.session.UseKeepersAsRound());
    EXPECT_EQ(s.session.UndoDepth(), depth + 1);
    EXPECT_EQ(s.At(0), kept);
    ASSERT_TRUE(s.session.MarkPick(0, 0));
    ASSERT_TRUE(s.session.Climb());
    // With a single pick, each recipe starts from A, so the first child's first parent must be the
    // keeper whichever recipe the shuffle put there.
    EXPECT_EQ(s.session.Origins()->FirstParent(0).sound, kept.sound);
}

TEST(BreedingSessionClimb, constrictsTheMarkedChildrenAsOneStep) {
    ClimbingSession s;
    const auto before = std::make_unique<CAN1xEditDoc>(s.Round());
    EXPECT_FALSE(s.session.CanConstrict());
    // Marks children 10 to 127 and leaves the first ten as parents.
    for (int position = 10; position < 128; ++position)
        s.session.MarkDrop(position, true);
    ASSERT_TRUE(s.session.Constrict(2));
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(s.Round().Sound(position), before->Sound(position));
    EXPECT_NE(s.Round().Sound(50), before->Sound(50));
    EXPECT_TRUE(s.session.Origins()->RecipeOf(50).ends_with(", mutated 2 %"));
    // A constriction uses up the marks, so the same children are not dropped again by the next
    // one; Undo brings the marks back along with the sounds.
    EXPECT_TRUE(s.session.Drops().none());
    ASSERT_TRUE(s.session.Undo());
    EXPECT_EQ(s.Round().Contents().sounds, before->Contents().sounds);
    EXPECT_TRUE(s.session.Drops()[10]);
}

} // namespace
} // namespace an1x
