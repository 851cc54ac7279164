#include "breeding/mutation/Mutation.h"

#include "SoundFixtures.h"
#include "breeding/options/SoundLayout.h"
#include "sound/GroupNames.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;
using sound::Scene;
using test::TestSound;

constexpr int kParentSlot = 5;
constexpr int kChildren = 128;
constexpr std::size_t kTrackSize = 192;

// A sound with every value at a random legal place under its own types,
// named "Warm Pad", with the second oscillator of scene 1 a fifth up, its
// first Free EG track flat and its second a slow rise; the other tracks are
// noise.
TestSound InRangeSound(std::uint32_t seed) {
    TestSound made = TestSound::InRange(seed);
    made.Set("VCO2 Pitch Coarse", 64 + 7, Scene::First);
    for (std::size_t i = 0; i < kTrackSize; ++i) {
        made.sound[kFreeEgBegin + i] = 128;
        made.sound[kFreeEgBegin + kTrackSize + i] = static_cast<Byte>(60 + i / 3);
    }
    return made;
}

struct Mutated {
    std::unique_ptr<CAN1xEditDoc> bank = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> offspring = std::make_unique<CAN1xEditDoc>();
    TestSound parent = InRangeSound(7);

    // The strength is a rate, which says how many parameters change, and a depth, which says how
    // far. ExtensionA(3) gets old content before the run, so that a test can see it cleared.
    Mutated(const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch) {
        bank->Sound(kParentSlot) = parent.sound;
        bank->Supplement(kParentSlot) = parent.supplement;
        offspring->ExtensionA(3).fill(9);
        RandomSource random;
        MutateRun(*bank, kParentSlot, *offspring, strength, options, adjustPitch, random);
    }

    sound::SoundView Child(int slot) const {
        return {offspring->Sound(slot), offspring->Supplement(slot)};
    }
};

bool IsCoarsePitch(const Parameter& parameter) {
    return parameter.name == "VCO1 Pitch Coarse" || parameter.name == "VCO2 Pitch Coarse";
}

// What a mutation may choose: neither the name, nor what a player relies on,
// nor a kept part, nor a parameter with a single legal value or none it
// uses under the parent's own types.
bool IsChoosable(const Parameter& parameter, const BreedingOptions& options,
                 const sound::SoundView& parent) {
    const sound::Meaning meaning = sound::MeaningIn(parent, parameter);
    return parameter.kind != Kind::Name && !parameter.playing &&
           !options.KeepsParameter(parameter) && meaning.used && meaning.min != meaning.max;
}

// Whether the list that decides what `parameter` means differs between the
// two sounds.
bool LeaderMoved(const Parameter& parameter, const sound::SoundView& parent,
                 const sound::SoundView& child) {
    const Parameter* leader = sound::LeaderOf(parameter);
    return leader != nullptr && child.Value(*leader) != parent.Value(*leader);
}

// The most a changed track may step from one point to the next beyond the
// parent's own step: the slope of the added curve, with rounding.
int TrackSlopeBound(int depth) {
    const int reach = std::max(1, 255 * depth / 100);
    return reach / 16 + 2;
}

struct MutationCase {
    const char* title;
    MutationStrength strength;
    bool adjustPitch;
    std::vector<sound::Group> keptGroups = {};
    std::vector<SoundSection> keptSections = {};
};

// What a whole run at one strength promises, checked over its 128 children.
TEST(MutateRun, keepsEveryPromiseOverWholeRunsAtEachStrength) {
    const MutationCase cases[] = {
        {"rate 0 copies", {0, 100}, false},
        {"rate 0 copies with Adjust Pitch", {0, 100}, true},
        {"gentle", kGentle, true},
        {"medium", kMedium, true},
        {"wild", kWild, true},
        {"wild without Adjust Pitch", kWild, false},
        {"every parameter", {100, 100}, true},
        {"wild keeping filter, osc and lfo",
         kWild,
         true,
         {sound::Group::Filter, sound::Group::Oscillators, sound::Group::Lfo}},
        {"wild keeping the Free EG, scene 2 and seq",
         kWild,
         true,
         {},
         {SoundSection::FreeEg, SoundSection::Scene2, SoundSection::StepSequence}},
    };
    for (const MutationCase& c : cases) {
        SCOPED_TRACE(c.title);
        BreedingOptions options;
        for (const sound::Group group : c.keptGroups)
            options.SetGroupKept(group);
        for (const SoundSection section : c.keptSections)
            options.SetKept(section);
        const Mutated run(c.strength, options, c.adjustPitch);
        const sound::SoundView parent = run.parent.View();
        int choosable = 0;
        int changed = 0;
        int atEnds = 0;
        int besideEnds = 0;
        std::set<std::string> names{parent.Name()};
        for (int slot = 0; slot < kChildren; ++slot) {
            const sound::SoundView child = run.Child(slot);
            EXPECT_EQ(child.At(kModeByte), 3);
            for (const std::size_t reserved : sound::kReservedBytes)
                EXPECT_EQ(child.At(reserved), parent.At(reserved));
            names.insert(child.Name());
            for (const Parameter& parameter : sound::kParameters) {
                if (parameter.kind == Kind::Name)
                    continue;
                EXPECT_TRUE(child.InRange(parameter)) << sound::FullName(parameter);
                const bool same =
                    std::ranges::equal(child.Bytes(parameter), parent.Bytes(parameter));
                if (!IsChoosable(parameter, options, parent)) {
                    // Unless its leader moved, and it had to fit the child's
                    // own type.
                    EXPECT_TRUE(same || LeaderMoved(parameter, parent, child))
                        << sound::FullName(parameter);
                    continue;
                }
                ++choosable;
                changed += same ? 0 : 1;
                if (same)
                    continue;
                if (IsCoarsePitch(parameter) && c.adjustPitch) {
                    EXPECT_EQ((child.Value(parameter) - parent.Value(parameter)) % 12, 0)
                        << sound::FullName(parameter);
                } else if (const sound::Meaning range = sound::MeaningIn(child, parameter);
                           parameter.kind == Kind::Number && range.max - range.min >= 8) {
                    const int value = child.Value(parameter);
                    atEnds += value == range.min || value == range.max ? 1 : 0;
                    besideEnds += value == range.min + 1 || value == range.max - 1 ? 1 : 0;
                } else if (parameter.kind == Kind::Points) {
                    const int bound = TrackSlopeBound(c.strength.depth);
                    for (std::size_t k = parameter.offset; k + 1 < parameter.End(); ++k)
                        EXPECT_LE(std::abs(child.At(k + 1) - child.At(k)),
                                  std::abs(parent.At(k + 1) - parent.At(k)) + bound)
                            << sound::FullName(parameter) << " point " << k - parameter.offset;
                }
            }
        }
        EXPECT_EQ(names.size(), 129u) << "the 128 names and the parent's differ";
        const double share = 100.0 * changed / choosable;
        EXPECT_NEAR(share, c.strength.rate, 2.0);
        EXPECT_LE(atEnds, besideEnds + besideEnds / 5 + 5)
            << atEnds << " at the ends, " << besideEnds << " beside them";
    }
}

// The parent's intervals survive: with Adjust Pitch, an oscillator a fifth
// up stays a fifth above its octave, and one that is not chosen stays put.
TEST(MutateRun, movesAChosenCoarsePitchByOctavesWithAdjustPitchAndLikeANumberWithout) {
    const Parameter& pitch = test::ParameterNamed("VCO2 Pitch Coarse", Scene::First);
    for (const bool adjustPitch : {true, false}) {
        SCOPED_TRACE(adjustPitch ? "Adjust Pitch" : "no Adjust Pitch");
        const Mutated run({100, 60}, BreedingOptions{}, adjustPitch);
        std::set<int> moves;
        for (int slot = 0; slot < kChildren; ++slot)
            moves.insert(run.Child(slot).Value(pitch) - run.parent.Get(pitch.name, Scene::First));
        EXPECT_EQ(moves.count(0), 0u);
        const bool allOctaves = std::ranges::all_of(moves, [](int move) { return move % 12 == 0; });
        EXPECT_EQ(allOctaves, adjustPitch);
        EXPECT_GT(moves.size(), adjustPitch ? 3u : 20u);
    }
}

// A flat track becomes a gentle curve, not noise, even when every
// parameter changes as far as it can.
TEST(MutateRun, turnsAFlatFreeEgTrackIntoASmoothCurve) {
    const Mutated run({100, 100}, BreedingOptions{}, false);
    for (int slot = 0; slot < kChildren; ++slot) {
        const SoundRecord& child = run.offspring->Sound(slot);
        int turns = 0;
        for (std::size_t i = 1; i + 1 < kTrackSize; ++i) {
            const int before = child[kFreeEgBegin + i] - child[kFreeEgBegin + i - 1];
            const int after = child[kFreeEgBegin + i + 1] - child[kFreeEgBegin + i];
            turns += (before > 0 && after < 0) || (before < 0 && after > 0) ? 1 : 0;
        }
        // Between two control points the added curve only rises or only
        // falls, and a fold turns it at most once at each end of the range:
        // two turns a segment for the four, and one at each of the three
        // inner control points. Noise turns at every other point.
        EXPECT_LE(turns, 4 * 2 + 3) << "child " << slot;
    }
}

TEST(MutateRun, namesEachChildAfterItsParentAndNumber) {
    const Mutated run({0, 0}, BreedingOptions{}, false);
    // The number is the slot plus 1 and the name stays ten characters long, so the number eats
    // into the parent's name as it grows: "Warm Pad" keeps its eight letters up to 10, and 128
    // leaves "Warm Pa".
    EXPECT_EQ(run.Child(0).Name(), "Warm Pad 1");
    EXPECT_EQ(run.Child(9).Name(), "Warm Pad10");
    EXPECT_EQ(run.Child(127).Name(), "Warm Pa128");
    EXPECT_EQ(run.offspring->ExtensionA(3), ExtensionARecord{});
}

// Names that end in a number, or fill the ten characters, still give 128
// names of their own, none the parent's.
TEST(ChildName, givesEveryChildANameOfItsOwnWithinTenCharacters) {
    const struct {
        std::string parent;
        std::string first;
        std::string second;
    } cases[] = {
        {"Strings 2", "Strings 1", "Strings-2"},
        {"Pad Choir2", "Pad Choir1", "Pad Choi-2"},
        {"Pad Choi-2", "Pad Choi-1", "Pad Choi.2"},
        {"Lead 128", "Lead 1", "Lead 2"},
        {"BrassLead", "BrassLead1", "BrassLead2"},
        {"", "1", "2"},
        {"7", "1", "2"},
        {"2", "1", "-2"},
        {"A1234567BC", "A1234567B1", "A1234567B2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        std::set<std::string> names{c.parent};
        for (int number = 1; number <= kChildren; ++number) {
            const std::string name = ChildName(c.parent, number);
            EXPECT_LE(name.size(), bankfile::kNameSize) << name;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 129u);
        EXPECT_EQ(ChildName(c.parent, 1), c.first);
        EXPECT_EQ(ChildName(c.parent, 2), c.second);
    }
}

TEST(MutateRun, changesAListToAnotherItemAndMovesNumbersWithinTheDepth) {
    const Mutated run({100, 10}, BreedingOptions{}, false);
    const Parameter& type = test::ParameterNamed("VCF Type", Scene::First);
    const Parameter& cutoff = test::ParameterNamed("VCF Cutoff", Scene::First);
    const int cutoffBefore = run.parent.View().Value(cutoff);
    for (int slot = 0; slot < kChildren; ++slot) {
        EXPECT_NE(run.Child(slot).Value(type), run.parent.View().Value(type));
        EXPECT_LE(std::abs(run.Child(slot).Value(cutoff) - cutoffBefore), 12);
    }
}

// One sound at a time, as other runs mutate: the same child as the run's
// first from the same random state.
TEST(MutateSound, mutatesOneSoundAsARunMutatesItsFirstChild) {
    const Mutated run(kMedium, BreedingOptions{}, true);
    TestSound child = run.parent;
    RandomSource random;
    MutateSound(run.parent.View(), child.Edit(), kMedium, BreedingOptions{}, true, random);
    std::copy_n(run.offspring->Sound(0).begin(), bankfile::kNameSize, child.sound.begin());
    EXPECT_EQ(child.sound, run.offspring->Sound(0));
    EXPECT_EQ(child.supplement, run.offspring->Supplement(0));
}

} // namespace
} // namespace an1x
