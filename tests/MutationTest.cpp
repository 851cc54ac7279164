#include "breeding/Mutation.h"

#include "SoundFixtures.h"
#include "breeding/SoundLayout.h"
#include "sound/GroupNames.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;
using test::TestSound;

constexpr int kParentSlot = 5;

// A sound with every value at a random legal place under its own types,
// named "Warm Pad".
TestSound InRangeSound(std::uint32_t seed) {
    return TestSound::InRange(seed);
}

struct Mutated {
    std::unique_ptr<CAN1xEditDoc> bank = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> offspring = std::make_unique<CAN1xEditDoc>();
    TestSound parent = InRangeSound(7);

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

bool IsPlayingControl(const Parameter& parameter) {
    const std::string_view name = parameter.name;
    return name == "Voice Category" || name == "Scene Select" || name == "Layer Mode" ||
           name == "Split Point" || name == "Poly Mode" || name.starts_with("Pitch Bend Range") ||
           name == "Arp/Seq Switch" ||
           (name.find("Ctrl Matrix") != std::string_view::npos &&
            (name.ends_with("Source") || name.ends_with("Param")));
}

struct MutationCase {
    const char* title;
    MutationStrength strength;
    std::vector<sound::Group> keptGroups;
    std::vector<SoundSection> keptSections;
    bool expectChanges;
};

TEST(MutateRun, keepsRangesKeptPartsAndPlayingControls) {
    const MutationCase cases[] = {
        {"rate 0 copies", {0, 100}, {}, {}, false},
        {"gentle", kGentle, {}, {}, true},
        {"wild", kWild, {}, {}, true},
        {"everything changes", {100, 100}, {}, {}, true},
        {"wild keeping filter and osc",
         kWild,
         {sound::Group::Filter, sound::Group::Oscillators},
         {},
         true},
        {"wild keeping scene 2 and seq",
         kWild,
         {},
         {SoundSection::Scene2, SoundSection::StepSequence},
         true},
    };
    for (const MutationCase& c : cases) {
        SCOPED_TRACE(c.title);
        BreedingOptions options;
        for (const sound::Group group : c.keptGroups)
            options.SetGroupKept(group);
        for (const SoundSection section : c.keptSections)
            options.SetKept(section);
        const Mutated run(c.strength, options, false);
        int changed = 0;
        for (int slot = 0; slot < 128; ++slot) {
            const sound::SoundView child = run.Child(slot);
            EXPECT_EQ(child.At(sound::kModeByte), 3);
            for (const Parameter& parameter : sound::kParameters) {
                if (parameter.kind == Kind::Name)
                    continue;
                EXPECT_TRUE(child.InRange(parameter)) << parameter.name;
                const bool same =
                    std::ranges::equal(child.Bytes(parameter), run.parent.View().Bytes(parameter));
                const bool kept =
                    IsPlayingControl(parameter) ||
                    std::ranges::count(c.keptGroups, parameter.group) != 0 ||
                    (parameter.scene == sound::Scene::Second &&
                     std::ranges::count(c.keptSections, SoundSection::Scene2) != 0) ||
                    (parameter.offset >= bankfile::kSoundSize &&
                     std::ranges::count(c.keptSections, SoundSection::StepSequence) != 0);
                if (kept) {
                    EXPECT_TRUE(same) << sound::FullName(parameter);
                }
                changed += same ? 0 : 1;
            }
            for (const std::size_t reserved : sound::kReservedBytes)
                EXPECT_EQ(child.At(reserved), run.parent.View().At(reserved));
        }
        EXPECT_EQ(changed > 0, c.expectChanges);
    }
}

TEST(MutateRun, namesEachChildAfterItsParentAndNumber) {
    const Mutated run({0, 0}, BreedingOptions{}, false);
    EXPECT_EQ(run.Child(0).Name(), "Warm Pad 1");
    EXPECT_EQ(run.Child(9).Name(), "Warm Pad10");
    EXPECT_EQ(run.Child(127).Name(), "Warm Pa128");
    EXPECT_EQ(run.offspring->ExtensionA(3), ExtensionARecord{});
}

TEST(MutateRun, changesAListToAnotherItemAndMovesNumbersWithinTheDepth) {
    const Mutated run({100, 10}, BreedingOptions{}, false);
    const Parameter& type = test::ParameterNamed("VCF Type", sound::Scene::First);
    const Parameter& cutoff = test::ParameterNamed("VCF Cutoff", sound::Scene::First);
    const int cutoffBefore = run.parent.View().Value(cutoff);
    for (int slot = 0; slot < 128; ++slot) {
        EXPECT_NE(run.Child(slot).Value(type), run.parent.View().Value(type));
        EXPECT_LE(std::abs(run.Child(slot).Value(cutoff) - cutoffBefore), 12);
    }
}

TEST(MutateRun, snapsPitchesUnlessTheOscillatorsAreKept) {
    BreedingOptions keepOscillators;
    keepOscillators.SetGroupKept(sound::Group::Oscillators);
    for (const bool kept : {false, true}) {
        const Mutated run({0, 0}, kept ? keepOscillators : BreedingOptions{}, true);
        for (const std::size_t half : {sound::kHalfABegin, sound::kHalfBBegin})
            for (const std::size_t pitch : sound::kPitchOffsets) {
                Byte snapped = run.parent.sound[half + pitch];
                SnapPitch(snapped);
                EXPECT_EQ(run.offspring->Sound(4)[half + pitch],
                          kept ? run.parent.sound[half + pitch] : snapped);
            }
    }
}

} // namespace
} // namespace an1x
