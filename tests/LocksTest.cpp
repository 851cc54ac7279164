#include "BankFixtures.h"
#include "breeding/mutation/LightMutation.h"
#include "breeding/session/BreedingSession.h"
#include "sound/GroupNames.h"
#include "sound/ParameterLookup.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace an1x {
namespace {

using namespace test;
using sound::KnownParameter;
using sound::Scene;

// Parameters of every kind and place: a coarse pitch (which Adjust Pitch
// would snap), a list, a two-byte number, an effect's follower, a free EG
// track and a step of the sequence.
ParameterSet SomeLocks() {
    ParameterSet locks;
    for (const sound::Parameter* parameter :
         {&KnownParameter("VCO1 Pitch Coarse", Scene::First),
          &KnownParameter("VCO2 Pitch Coarse", Scene::Second),
          &KnownParameter("VCF Type", Scene::Second), &KnownParameter("Seq Swing"),
          &KnownParameter("Vari FX Param 1"), &KnownParameter("Free EG Track 2 Data (192 points)"),
          &KnownParameter("Step Seq Note 5")})
        locks.set(sound::ParameterIndex(*parameter));
    return locks;
}

constexpr int kDropEvery = 3;

struct LockedRun {
    const char* name;
    std::function<bool(BreedingSession&)> breed;
    // A climb keeps every child within the ranges its own types give: a
    // locked value those types refuse is folded into them.
    bool folds = false;
    // Constrict replaces every this many children and leaves the others as
    // the climb made them; 1 where a run makes every child.
    int made = 1;
};

// Whether the child's own types accept the parent's bytes of `parameter`.
bool AcceptedInChild(SoundCopy child, const SoundCopy& parent, const sound::Parameter& parameter) {
    sound::MutableSoundView edit(child.sound, child.supplement);
    const sound::SoundView from(parent.sound, parent.supplement);
    for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
        edit.At(k) = from.At(k);
    return sound::SoundView(child.sound, child.supplement).InRange(parameter);
}

bool Climbed(BreedingSession& session) {
    if (!session.Generate(true))
        return false;
    for (std::size_t pick = 0; pick < kClimbPickCount; ++pick)
        session.MarkPick(static_cast<int>(5 + 30 * pick), pick);
    return session.Climb();
}

class Locks : public testing::TestWithParam<LockedRun> {
protected:
    void SetUp() override {
        WriteBytes(one, MakeBankFile(128, true, 3));
        WriteBytes(two, MakeBankFile(128, true, 200));
        ASSERT_EQ(session.LoadBank(BankList::First, one, reason), 1);
        ASSERT_EQ(session.LoadBank(BankList::Second, two, reason), 1);
        ASSERT_TRUE(session.Disperse(BankList::First));
        session.Select(BankList::First, 3);
        session.Select(BankList::Second, 120);
    }

    TempDir dir;
    std::string reason;
    std::filesystem::path one = dir.File("one.an1");
    std::filesystem::path two = dir.File("two.an1");
    BreedingSession session;
};

// Every child holds its first parent's bytes (the pick's, for a climb) in
// every locked parameter, beside the group kept, and the run still changes
// the parameters left free.
TEST_P(Locks, keepTheFirstParentsValueInEveryChild) {
    BreedingOptions options;
    options.SetLocked(SomeLocks());
    options.SetGroupKept(sound::Group::Lfo);
    session.SetOptions(options);
    ASSERT_TRUE(GetParam().breed(session));
    const OffspringOrigins& origins = *session.Origins();
    const CAN1xEditDoc& children = *session.Listed(BankList::Offspring);
    int freeChanged = 0;
    for (int child = 0; child < 128; child += GetParam().made) {
        // A climb grows its children from its picks folded into their ranges.
        SoundCopy parent = origins.FirstParent(child);
        if (GetParam().folds)
            FoldIntoRanges(parent);
        const sound::SoundView before(parent.sound, parent.supplement);
        const sound::SoundView after(
            children.Contents().sounds[static_cast<std::size_t>(child)],
            children.Contents().supplement[static_cast<std::size_t>(child)]);
        for (const sound::Parameter& parameter : sound::kParameters) {
            const bool same = std::ranges::equal(after.Bytes(parameter), before.Bytes(parameter));
            const SoundCopy grown{children.Contents().sounds[static_cast<std::size_t>(child)],
                                  children.Contents().supplement[static_cast<std::size_t>(child)]};
            const bool folded = GetParam().folds && !AcceptedInChild(grown, parent, parameter) &&
                                after.InRange(parameter);
            if (options.KeepsParameter(parameter))
                ASSERT_TRUE(same || folded) << GetParam().name << ", child " << child + 1 << ", "
                                            << sound::FullName(parameter);
            else
                freeChanged += same ? 0 : 1;
        }
    }
    EXPECT_GT(freeChanged, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRun, Locks,
    testing::Values(LockedRun{"classic", [](BreedingSession& s) { return s.Generate(true); }},
                    LockedRun{"chemical",
                              [](BreedingSession& s) {
                                  s.SetChemical(true);
                                  return s.Generate(true);
                              }},
                    LockedRun{"whole classic",
                              [](BreedingSession& s) {
                                  BreedingOptions options = s.Options();
                                  options.SetWhole(true);
                                  options.SetAmount(60);
                                  s.SetOptions(options);
                                  return s.Generate(true);
                              }},
                    LockedRun{"wild mutation",
                              [](BreedingSession& s) {
                                  s.SetMutationStrength(kWild);
                                  return s.Mutate(true);
                              }},
                    LockedRun{"climb", Climbed, true},
                    LockedRun{"constrict",
                              [](BreedingSession& s) {
                                  if (!Climbed(s))
                                      return false;
                                  for (int child = 0; child < 128; child += kDropEvery)
                                      s.MarkDrop(child, true);
                                  return s.Constrict(4);
                              },
                              true, kDropEvery}),
    [](const testing::TestParamInfo<LockedRun>& info) {
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

// A lock list reads the names `show` prints, in any case, and writes them
// back in record order; a name the table does not hold is named back.
TEST(LockList, readsTheNamesShowPrintsAndWritesThemBack) {
    std::string unknown;
    const std::optional<ParameterSet> locks =
        ParseLockList(" scene 2 vcf type,Scene 1 VCO1 Pitch Coarse ,seq swing", unknown);
    ASSERT_TRUE(locks);
    EXPECT_EQ(locks->count(), 3u);
    EXPECT_EQ(LockList(*locks), "Seq Swing,Scene 1 VCO1 Pitch Coarse,Scene 2 VCF Type");
    for (const char* bad : {"", "Seq Swing,", "Scene 3 VCF Type", "VCO1 Pitch Coarse"}) {
        unknown = "?";
        EXPECT_FALSE(ParseLockList(bad, unknown)) << bad;
    }
    EXPECT_TRUE(ParseLockList("Scene 1 VCO1 Pitch Coarse", unknown));
    std::string all;
    for (const sound::Parameter& parameter : sound::kParameters)
        all += (all.empty() ? "" : ",") + sound::FullName(parameter);
    const std::optional<ParameterSet> every = ParseLockList(all, unknown);
    ASSERT_TRUE(every);
    EXPECT_TRUE(every->all());
    EXPECT_EQ(LockList(*every), all);
    EXPECT_FALSE(ParseLockList("Seq Swing, Scene 3 VCF Type", unknown));
    EXPECT_EQ(unknown, "Scene 3 VCF Type");
}

} // namespace
} // namespace an1x
