/*
 * Breeds batches of children from pairs of test sounds and checks whole crossing: a number is
 * drawn as one value between the parents, a list value comes from one parent, and parameters tied
 * to a list follow it. ChildValues does the breeding for the tests that judge values: it returns
 * the counts for one parameter and can hand over the children for a look at others. The tests
 * without it compare the end states of two random sources, which shows that options change the use
 * of the draws and not their sequence.
 */
#include "SoundFixtures.h"
#include "breeding/crossing/SoundCrossing.h"
#include "breeding/options/SoundLayout.h"
#include "sound/GroupNames.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace an1x {
namespace {

using sound::Scene;
using test::ParameterNamed;
using test::TestSound;

// The expected counts in the VCF Type test below, 64 and 26, are worked out from this number, so
// they must change with it.
constexpr int kChildren = 128;

BreedingOptions Whole(int amount = BreedingOptions::kFullAmount) {
    BreedingOptions options;
    options.SetWhole(true);
    options.SetAmount(amount);
    return options;
}

// Every value a parameter takes in 128 children of the two parents.
std::multiset<int> ChildValues(const TestSound& parent1, const TestSound& parent2,
                               const sound::Parameter& parameter, const BreedingOptions& options,
                               std::vector<TestSound>* children = nullptr) {
    // One source runs through the whole batch, so the children get successive draws; a new source
    // for each child would start from the same state and breed the same child again.
    RandomSource random;
    std::multiset<int> values;
    for (int i = 0; i < kChildren; ++i) {
        TestSound child;
        // The false leaves pitch adjustment off, so the values counted are the crossing's own.
        BreedSound(parent1.AsParent(), parent2.AsParent(), child.AsChild(), false, random, options);
        values.insert(child.View().Value(parameter));
        if (children)
            children->push_back(child);
    }
    return values;
}

// One parameter with its value in each parent. An empty allowed set leaves only the range check
// between the two values; everyAllowedOccurs asks that the set is covered as well as respected.
struct WholeCase {
    const char* name;
    Scene scene;
    int first;
    int second;
    int amount;
    std::set<int> allowed; // every child's value is one of these
    bool everyAllowedOccurs;
};

// At amount 10 Tempo may go a tenth of the way to parent 2: 100 + (200 - 100) * 10 / 100 = 110 is
// the highest value allowed, and at 0 it stays at 100. With 127 and 129 the value 128 must occur
// too, which picking one parent's value could not give. VCF Type is a list, so 0 and 5 may give
// nothing in between.
TEST(WholeCrossing, drawsTwoByteNumbersAsOneValueAndTakesListsWhole) {
    const WholeCase cases[] = {
        // 00 7F and 01 00 byte by byte would give 0 to 255.
        {"LFO1 Speed", Scene::First, 127, 128, 100, {127, 128}, true},
        {"VCO1 Pitch Mod Depth", Scene::Second, 127, 129, 100, {127, 128, 129}, true},
        {"Delay Param 1", Scene::Common, 6599, 0, 100, {}, false}, // any of 0-6599
        {"Tempo", Scene::Common, 100, 200, 0, {100}, true},
        {"Tempo",
         Scene::Common,
         100,
         200,
         10,
         {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110},
         false},
        {"VCF Type", Scene::First, 0, 5, 100, {0, 5}, true},
        {"VCF Type", Scene::First, 0, 5, 0, {0}, true},
        {"LFO1 Wave", Scene::Second, 3, 20, 40, {3, 20}, true},
        {"Step Seq Loop Type", Scene::Common, 1, 3, 100, {1, 3}, true},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.amount));
        const sound::Parameter& parameter = ParameterNamed(c.name, c.scene);
        TestSound parent1 = TestSound::Lowest();
        TestSound parent2 = TestSound::Lowest();
        parent1.Edit().SetValue(parameter, c.first);
        parent2.Edit().SetValue(parameter, c.second);
        const std::multiset<int> values = ChildValues(parent1, parent2, parameter, Whole(c.amount));
        for (const int value : values) {
            // Parent 1 may hold the larger value, as in Delay Param 1 with 6599 against 0, so the
            // bounds are sorted first.
            EXPECT_GE(value, std::min(c.first, c.second));
            EXPECT_LE(value, std::max(c.first, c.second));
            if (!c.allowed.empty()) {
                EXPECT_TRUE(c.allowed.count(value)) << value;
            }
        }
        // Left off for the eleven tempos of amount 10, where a value could be absent from 128
        // children by chance alone.
        if (c.everyAllowedOccurs) {
            for (const int value : c.allowed)
                EXPECT_TRUE(values.count(value)) << "never " << value;
        }
    }
}

TEST(WholeCrossing, takesAListFromParentTwoInAboutAmountOverTwoHundredOfTheChildren) {
    const sound::Parameter& type = ParameterNamed("VCF Type", Scene::First);
    TestSound parent1 = TestSound::Lowest();
    TestSound parent2 = TestSound::Lowest();
    parent2.Edit().SetValue(type, 5);
    const std::multiset<int> half = ChildValues(parent1, parent2, type, Whole(100));
    const std::multiset<int> fifth = ChildValues(parent1, parent2, type, Whole(40));
    // The chance of parent 2's entry is amount / 200: 100 gives 0.5 * 128 = 64 children, 40 gives
    // 0.2 * 128 = 25.6. The margins are over three standard deviations, which are about 5.7 and
    // 4.5.
    EXPECT_NEAR(static_cast<double>(half.count(5)), 64, 20);
    EXPECT_NEAR(static_cast<double>(fifth.count(5)), 26, 15);
}

// The parameters whose meaning a list decides follow it to one parent.
struct FollowCase {
    const char* leader;
    std::vector<std::pair<const char*, Scene>> followers;
    Scene leaderScene = Scene::Common;
};

// Parent 1 holds the minimum of each follower and parent 2 the maximum, so a child's leader tells
// which of the two its followers must show. A follower crossed on its own would give other values
// or disagree with its leader.
TEST(WholeCrossing, effectParametersComeFromTheParentOfTheirType) {
    const FollowCase cases[] = {
        {"Vari FX Type",
         {{"Vari FX Param 1", Scene::Common},
          {"Vari FX Param 6", Scene::Common},
          {"Vari FX Dry:Wet", Scene::First},
          {"Vari FX Dry:Wet", Scene::Second}}},
        {"Delay Type", {{"Delay Param 1", Scene::Common}, {"Delay Param 7", Scene::Common}}},
        {"Reverb Type", {{"Reverb Param 4", Scene::Common}}},
        {"Arp/Seq Select",
         {{"Arp Type / Seq Pattern No", Scene::Common},
          {"Arp/Seq Keyboard Mode", Scene::Common},
          {"Arp/Seq Hold", Scene::Common}}},
        {"VCO Algorithm (Sync/FM)", {{"VCO1 Wave", Scene::First}}, Scene::First},
        {"VCO Algorithm (Sync/FM)", {{"VCO1 Wave", Scene::Second}}, Scene::Second},
        {"Poly Mode", {{"Portamento Mode", Scene::Second}}, Scene::Second},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.leader);
        const sound::Parameter& leader = ParameterNamed(c.leader, c.leaderScene);
        TestSound parent1 = TestSound::Lowest();
        TestSound parent2 = TestSound::Lowest();
        parent2.Edit().SetValue(leader, leader.max);
        for (const auto& [name, scene] : c.followers) {
            const sound::Parameter& follower = ParameterNamed(name, scene);
            parent1.Edit().SetValue(follower, follower.min);
            parent2.Edit().SetValue(follower, follower.max);
        }
        std::vector<TestSound> children;
        const std::multiset<int> types = ChildValues(parent1, parent2, leader, Whole(), &children);
        // Both leader values must occur, or the loop below would check followers of one parent
        // only.
        ASSERT_TRUE(types.count(leader.min) && types.count(leader.max));
        for (const TestSound& child : children) {
            const bool fromSecond = child.View().Value(leader) == leader.max;
            for (const auto& [name, scene] : c.followers) {
                const sound::Parameter& follower = ParameterNamed(name, scene);
                EXPECT_EQ(child.View().Value(follower), fromSecond ? follower.max : follower.min)
                    << name;
            }
        }
    }
}

TEST(WholeCrossing, crossesFollowersAsNumbersWhereBothParentsShareTheType) {
    const sound::Parameter& param = ParameterNamed("Vari FX Param 3");
    TestSound parent1 = TestSound::Lowest();
    TestSound parent2 = TestSound::Lowest();
    parent2.Edit().SetValue(param, 400);
    const std::multiset<int> values = ChildValues(parent1, parent2, param, Whole());
    // Picking one parent's value would give two distinct values at most. If the lowest value is 0,
    // an even draw over 0 to 400 gives about 110 distinct values in 128 children.
    EXPECT_GT(std::set<int>(values.begin(), values.end()).size(), 100u);
}

TEST(WholeCrossing, keepsKeptGroupsAndTheirFollowersFromParentOne) {
    const sound::Parameter& type = ParameterNamed("Delay Type");
    const sound::Parameter& param = ParameterNamed("Delay Param 2");
    const sound::Parameter& cutoff = ParameterNamed("VCF Cutoff", Scene::Second);
    TestSound parent1 = TestSound::Lowest();
    TestSound parent2 = TestSound::Lowest();
    // The type differs between the parents, so without the kept group the parameter would follow
    // it to parent 2 in some children.
    parent2.Edit().SetValue(type, 3);
    parent2.Edit().SetValue(param, 5000);
    parent2.Edit().SetValue(cutoff, 127);
    BreedingOptions options = Whole();
    options.SetGroupKept(sound::Group::Effects);
    std::vector<TestSound> children;
    // The returned counts are not needed; the call is made to fill children.
    ChildValues(parent1, parent2, type, options, &children);
    std::set<int> cutoffs;
    for (const TestSound& child : children) {
        EXPECT_EQ(child.View().Value(type), 0);
        EXPECT_EQ(child.View().Value(param), 0);
        cutoffs.insert(child.View().Value(cutoff));
    }
    EXPECT_GT(cutoffs.size(), 50u); // the groups not kept still cross
}

TEST(WholeCrossing, readsParentTwosValuesFromThePairedScene) {
    const sound::Parameter& typeA = ParameterNamed("VCF Type", Scene::First);
    const sound::Parameter& speedA = ParameterNamed("LFO2 Speed", Scene::First);
    TestSound parent1 = TestSound::Lowest(1);
    TestSound parent2 = TestSound::Lowest(2); // its scene 2 meets parent 1's scene 1
    parent2.Set("VCF Type", 4, Scene::Second);
    parent2.Set("LFO2 Speed", 3, Scene::Second);
    std::vector<TestSound> children;
    const std::multiset<int> types = ChildValues(parent1, parent2, typeA, Whole(), &children);
    // Parent 2 has 4 only in its second scene, so a 4 in the child's first scene shows the
    // pairing. Reading the same scene of both parents would give nothing but 0.
    EXPECT_EQ(std::set<int>(types.begin(), types.end()), (std::set<int>{0, 4}));
    for (const TestSound& child : children)
        EXPECT_LE(child.View().Value(speedA), 3);
}

TEST(WholeCrossing, makesTheSameDrawsAsByteCrossing) {
    TestSound parent1 = TestSound::Lowest();
    TestSound parent2 = TestSound::Lowest();
    parent2.Set("Tempo", 200);
    RandomSource bytewise;
    RandomSource whole;
    // Both calls write to the same child because only the states of the sources are compared.
    TestSound child;
    BreedSound(parent1.AsParent(), parent2.AsParent(), child.AsChild(), true, bytewise);
    BreedSound(parent1.AsParent(), parent2.AsParent(), child.AsChild(), true, whole, Whole());
    EXPECT_EQ(bytewise.State(), whole.State());
}

} // namespace
} // namespace an1x

namespace an1x {
namespace {

// Options here are not whole, so this covers keeping groups in byte crossing. The rest of a child
// can be compared with the unkept one only because kept groups still use up their draws; skipping
// them would shift the draws of what comes after.
TEST(KeptGroups, giveParentOnesBytesInBothScenesWithTheDrawsStillMade) {
    TestSound parent1 = TestSound::Lowest();
    TestSound parent2;
    parent2.sound.fill(100);
    parent2.supplement.fill(100);
    parent2.sound[kModeByte] = 1;
    BreedingOptions options;
    options.SetGroupKept(sound::Group::Oscillators);
    options.SetGroupKept(sound::Group::Lfo);
    RandomSource kept;
    RandomSource plain;
    TestSound child;
    TestSound unkept;
    BreedSound(parent1.AsParent(), parent2.AsParent(), child.AsChild(), true, kept, options);
    BreedSound(parent1.AsParent(), parent2.AsParent(), unkept.AsChild(), true, plain);
    EXPECT_EQ(kept.State(), plain.State());
    for (const sound::Parameter& parameter : sound::kParameters) {
        const bool isKept =
            parameter.group == sound::Group::Oscillators || parameter.group == sound::Group::Lfo;
        const bool same =
            std::ranges::equal(child.View().Bytes(parameter), parent1.View().Bytes(parameter));
        const bool asUnkept =
            std::ranges::equal(child.View().Bytes(parameter), unkept.View().Bytes(parameter));
        // Kept: parent 1's bytes, pitch bytes unsnapped; the rest as without keeping.
        EXPECT_TRUE(isKept ? same : asUnkept) << sound::FullName(parameter);
    }
}

} // namespace
} // namespace an1x
