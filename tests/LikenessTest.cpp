#include "sound/Likeness.h"

#include "SoundFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace an1x::sound {
namespace {

using test::TestSound;

constexpr double kTolerance = 1e-9;

// Parent 2 differs from parent 1 in four numbers, one of them a two-byte
// value, by even steps, so that a child can lie exactly halfway.
TestSound Parent1() {
    return TestSound::Lowest(1);
}

TestSound Parent2() {
    TestSound sound = TestSound::Lowest(1);
    sound.Set("VCF Cutoff", 100, Scene::First);
    sound.Set("LFO1 Speed", 200, Scene::Second);
    sound.Set("AEG Attack", 64, Scene::First);
    sound.Set("Tempo", 39 + 100);
    return sound;
}

// `share` of the way from parent 1 to parent 2 in every number.
TestSound Between(double share) {
    TestSound sound = Parent1();
    const TestSound far = Parent2();
    for (const auto& [name, scene] :
         {std::pair{"VCF Cutoff", Scene::First}, std::pair{"LFO1 Speed", Scene::Second},
          std::pair{"AEG Attack", Scene::First}, std::pair{"Tempo", Scene::Common}}) {
        const int from = sound.Get(name, scene);
        sound.Set(name, from + static_cast<int>((far.Get(name, scene) - from) * share), scene);
    }
    return sound;
}

struct PlaceCase {
    const char* name;
    std::function<TestSound()> child;
    double across;
    // The distance from the line, or -1 for any distance above 0.
    double up;
};

TEST(Likeness, placesAChildByItsWayFromParentOneToParentTwo) {
    const TestSound parent1 = Parent1();
    const TestSound parent2 = Parent2();
    const PlaceCase cases[] = {
        {"equal to parent 1", [] { return Parent1(); }, 0, 0},
        {"equal to parent 2", [] { return Parent2(); }, 1, 0},
        {"halfway", [] { return Between(0.5); }, 0.5, 0},
        {"a quarter of the way", [] { return Between(0.25); }, 0.25, 0},
        {"halfway with a filter type neither parent has",
         [] {
             TestSound child = Between(0.5);
             child.Set("VCF Type", 3, Scene::Second);
             return child;
         },
         0.5, -1},
        {"halfway with its pitch snapped",
         [] {
             TestSound child = Between(0.5);
             child.Set("VCO1 Pitch Coarse", 52, Scene::First);
             return child;
         },
         0.5, -1},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSound child = c.child();
        const Likeness place = BetweenParents(child.View(), parent1.View(), parent2.View());
        EXPECT_NEAR(place.across, c.across, kTolerance);
        if (c.up < 0)
            EXPECT_GT(place.up, kTolerance);
        else
            EXPECT_NEAR(place.up, c.up, kTolerance);
    }
}

// A list whose parents differ is a way of its own: a child that took parent
// 2's item went that way, and lies off the line if its numbers did not.
TEST(Likeness, aListItemOfParentTwoCountsTowardParentTwo) {
    TestSound parent2 = Parent1();
    parent2.Set("VCF Type", 2, Scene::First);
    TestSound child = Parent1();
    child.Set("VCF Type", 2, Scene::First);
    const Likeness same = BetweenParents(child.View(), Parent1().View(), parent2.View());
    EXPECT_NEAR(same.across, 1, kTolerance);
    EXPECT_NEAR(same.up, 0, kTolerance);
}

TEST(Likeness, childrenOfAlikeParentsLieAtParentOneAsFarUpAsTheyStray) {
    const TestSound parent = Parent2();
    TestSound child = Parent2();
    EXPECT_NEAR(BetweenParents(child.View(), parent.View(), parent.View()).up, 0, kTolerance);
    child.Set("VCF Cutoff", 0, Scene::First);
    const Likeness place = BetweenParents(child.View(), parent.View(), parent.View());
    EXPECT_EQ(place.across, 0);
    EXPECT_NEAR(place.up, 100.0 / 127, kTolerance);
}

TEST(Likeness, placesAVariationByHowManyParametersChangedAndHowFar) {
    const TestSound parent = Parent2();
    EXPECT_EQ(AroundParent(parent.View(), parent.View()).across, 0);
    EXPECT_EQ(AroundParent(parent.View(), parent.View()).up, 0);
    TestSound child = Parent2();
    child.Set("VCF Cutoff", 127, Scene::First); // 27 of 127 up
    child.Set("VCF Type", 4, Scene::First);     // a new item: a whole range
    const Likeness one = AroundParent(child.View(), parent.View());
    EXPECT_NEAR(one.up, (27.0 / 127 + 1) / 2, kTolerance);
    child.Set("AEG Attack", 0, Scene::First);
    EXPECT_NEAR(AroundParent(child.View(), parent.View()).across, one.across * 3 / 2, kTolerance);
}

} // namespace
} // namespace an1x::sound
