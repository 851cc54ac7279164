/*
 * Checks the table that maps bytes of a sound to named parameters, and the functions that read,
 * range-check and print values through it. Expected offsets, ranges and texts are written out as
 * literals, so a shifted table entry or a changed formula shows up here. Most checks start from
 * TestSound::Lowest(), set a few parameters and then ask the view for a value, a range or a text.
 * Some parameters, here called followers, take their meaning from another one, the leader, so
 * their tests set both in the same sound before asking.
 */
#include "sound/ParameterTable.h"

#include "SoundFixtures.h"
#include "sound/GroupNames.h"
#include "sound/ParameterLookup.h"
#include "sound/ParameterMeaning.h"
#include "sound/ShownValue.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace an1x::sound {
namespace {

using test::ParameterNamed;
using test::TestSound;

TEST(ParameterTable, givesEveryByteButTheReservedOnesToExactlyOneParameter) {
    // One counter per byte, over the sound record and the supplement together. A gap in the table
    // leaves 0 and an overlap gives 2 or more, so both fail the comparison with 1.
    std::vector<int> owners(kParameterRecordSize, 0);
    for (const Parameter& parameter : kParameters)
        for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
            ++owners[k];
    for (std::size_t k = 0; k < kParameterRecordSize; ++k) {
        const bool reserved =
            std::find(kReservedBytes.begin(), kReservedBytes.end(), k) != kReservedBytes.end();
        EXPECT_EQ(owners[k], reserved ? 0 : 1) << "byte " << k;
        // The lookup by byte has to agree with the table: it returns null for the reserved bytes
        // and for no others.
        EXPECT_EQ(ParameterAt(k) == nullptr, reserved) << "byte " << k;
    }
}

// A sample of the synth's facts, from each block and kind.
struct Fact {
    std::string_view name;
    // A name such as "VCF Type" occurs once per scene at different offsets, so the name alone does
    // not settle which entry is meant.
    Scene scene;
    // Counted from the start of the sound record and on through the supplement, so 1105 is a
    // supplement byte.
    std::size_t offset;
    // In bytes. A number that can pass 127 takes two, as Tempo does with its maximum of 240, while
    // a track of 192 points takes one byte for each point.
    std::size_t size;
    // For a name or a track of points, the range holds for each character or point and not for the
    // field as a whole.
    int min;
    int max;
    Kind kind;
    std::string_view group;
};

TEST(ParameterTable, holdsTheSynthsFacts) {
    // The samples include the first bytes of the record, entries from both scenes, and offsets on
    // either side of the supplement's start: 1103 is the last byte before it and 1105 the second
    // byte in it.
    const Fact facts[] = {
        {"Voice Name", Scene::Common, 0, 10, 32, 127, Kind::Name, "name"},
        {"Scene Select", Scene::Common, 11, 1, 1, 3, Kind::List, "voice"},
        {"Tempo", Scene::Common, 16, 2, 39, 240, Kind::Number, "arp"},
        {"Delay Param 1", Scene::Common, 50, 2, 0, 6599, Kind::Number, "effects"},
        {"Free EG Track 4 Data (192 points)", Scene::Common, 680, 192, 0, 255, Kind::Points,
         "freeeg"},
        {"Poly Mode", Scene::First, 872, 1, 0, 2, Kind::List, "voice"},
        {"LFO1 Speed", Scene::Second, 998, 2, 0, 255, Kind::Number, "lfo"},
        {"VCF Type", Scene::Second, 1038, 1, 0, 5, Kind::List, "filter"},
        {"FEG Depth", Scene::First, 925, 2, 0, 255, Kind::Number, "filter-eg"},
        {"Ctrl Matrix 16 Depth", Scene::Second, 1103, 1, 0, 127, Kind::Number, "matrix"},
        {"Step Seq Length", Scene::Common, 1105, 1, 1, 16, Kind::Number, "seq"},
        {"Step Seq Ctrl Change Value 16", Scene::Common, 1173, 1, 0, 127, Kind::Number, "seq"},
    };
    for (const Fact& fact : facts) {
        SCOPED_TRACE(fact.name);
        // The entry is looked up by name and scene, so its offset is a result to be checked and
        // not the key that found it.
        const Parameter& parameter = ParameterNamed(fact.name, fact.scene);
        EXPECT_EQ(parameter.offset, fact.offset);
        EXPECT_EQ(parameter.size, fact.size);
        EXPECT_EQ(parameter.min, fact.min);
        EXPECT_EQ(parameter.max, fact.max);
        EXPECT_EQ(parameter.kind, fact.kind);
        EXPECT_EQ(GroupWord(parameter.group), fact.group);
    }
}

TEST(SoundView, readsAndWritesTwoByteValuesAsHiTimes128PlusLo) {
    TestSound sound = TestSound::Lowest();
    const Parameter& speed = ParameterNamed("LFO1 Speed", Scene::First);
    // 200 is 1 * 128 + 72, so the high byte, which comes first, holds 1 and the low byte after it
    // holds 72.
    sound.Edit().SetValue(speed, 200);
    EXPECT_EQ(sound.sound[speed.offset], 1);
    EXPECT_EQ(sound.sound[speed.offset + 1u], 72);
    EXPECT_EQ(sound.View().Value(speed), 200);
    // The supplement is numbered on after the sound record.
    sound.Set("Step Seq Length", 9);
    // Step Seq Length has offset 1105 and the supplement begins at 1104, which leaves index 1 in
    // the supplement.
    EXPECT_EQ(sound.supplement[1], 9);
}

TEST(SoundView, tellsValuesOutsideTheSynthsRanges) {
    TestSound sound = TestSound::Lowest();
    // The untouched sound has to be in range throughout; otherwise the failures expected further
    // down could not be put down to the three changes.
    for (const Parameter& parameter : kParameters)
        EXPECT_TRUE(sound.View().InRange(parameter)) << parameter.name;
    // Each change goes just past a limit or below it: 6 where VCF Type ends at 5, 241 where Tempo
    // ends at 240, and character 7 where a name starts at 32.
    sound.Set("VCF Type", 6, Scene::Second);
    sound.Set("Tempo", 241);
    sound.sound[3] = 7; // a control character in the name
    for (const Parameter& parameter : kParameters) {
        // One bad character makes the whole name out of range. VCF Type is expected to fail in the
        // second scene only, which shows that the first scene's copy is judged by its own byte.
        const bool bad = parameter.name == "Tempo" || parameter.kind == Kind::Name ||
                         (parameter.name == "VCF Type" && parameter.scene == Scene::Second);
        EXPECT_EQ(sound.View().InRange(parameter), !bad) << FullName(parameter);
    }
}

TEST(ShownValue, showsValuesAsTheSynthsDisplayDoes) {
    // Many values are shown relative to a centre: coarse pitch 66 is 66 - 64 = +2, resonance 13 is
    // 13 - 25 = -12, and modulation depth 1 is 1 - 128 = -127. Free EG Length changes its step at
    // 80: from 10 to 80 a step is 0.1 s, above that 0.5 s, so 96 gives 8.0 + 16 * 0.5 = 16.0 s.
    // Notes count twelve to the octave from C-2, so 127 = 10 * 12 + 7 is G8.
    const struct {
        std::string_view name;
        int value;
        std::string_view shown;
    } cases[] = {
        {"VCF Type", 0, "LPF24"},
        {"VCF Type", 5, "BEF"},
        {"VCF Type", 6, "6"}, // outside the range: the number
        {"Scene Select", 3, "both"},
        {"VCO1 Pitch Coarse", 66, "+2 semitones"},
        {"VCO1 Pitch Coarse", 64, "0 semitones"},
        {"VCO1 Pitch Fine", 14, "-50 cents"},
        {"VCF Resonance", 13, "-12"},
        {"VCF Resonance", 127, "+102"},
        {"EQ Mid Q", 120, "12.0"},
        {"EQ Low Gain", 52, "-12 dB"},
        {"Tempo", 39, "MIDI"},
        {"Tempo", 120, "120 BPM"},
        {"LFO1 Speed", 0, "1"},
        {"VCO1 Pitch Mod Depth", 1, "-127"},
        {"Free EG Length", 2, "1/2 bar"},
        {"Free EG Length", 9, "8 bars"},
        {"Ctrl Matrix 1 Source", 0, "off"},
        {"Ctrl Matrix 1 Source", 7, "CC 7"},
        {"Ctrl Matrix 1 Source", 101, "mod wheel"},
        {"Ctrl Matrix 1 Source", 114, "knob 8"},
        {"Step Seq Control Change No", 0, "off"},
        {"Arp/Seq Velocity", 100, "100 %"},
        // Every list the synth names, and the units and tables it shows.
        {"LFO1 Wave", 0, "sine"},
        {"LFO1 Wave", 13, "saw down"},
        {"LFO1 Wave", 20, "S/H2++"},
        {"Free EG Track 1 Param", 0, "off"},
        {"Free EG Track 1 Param", 17, "VCO1 Wave"},
        {"Free EG Track 4 Param", 56, "VCA LFO Mod Depth"},
        {"Ctrl Matrix 1 Param", 13, "VCO1 Pitch"},
        {"Ctrl Matrix 16 Param", 45, "Vari FX Dry:Wet"},
        {"Step Seq Control Change No", 3, "Scene Select"},
        {"Step Seq Control Change No", 32, "--"},
        {"Step Seq Control Change No", 74, "VCF Cutoff"},
        {"Step Seq Control Change No", 96, "Aftertouch"},
        {"Free EG Length", 10, "1.0 s"},
        {"Free EG Length", 79, "7.9 s"},
        {"Free EG Length", 80, "8.0 s"},
        {"Free EG Length", 81, "8.5 s"},
        {"Free EG Length", 96, "16.0 s"},
        {"Split Point", 60, "C3"},
        {"Split Point", 0, "C-2"},
        {"Split Point", 127, "G8"},
        {"Step Seq Note 1", 61, "C#3"},
        {"Seq Swing", 50, "50 %"},
        {"Vari FX Dry:Wet", 64, "D=W"},
        {"Vari FX Dry:Wet", 1, "-63"},
        {"Vari FX Dry:Wet", 127, "+63"},
        {"EQ Low Freq", 4, "32 Hz"},
        {"EQ Low Freq", 40, "2.0 kHz"},
        {"EQ Mid Freq", 14, "100 Hz"},
        {"EQ High Freq", 56, "12.0 kHz"},
    };
    for (const auto& c : cases) {
        // The first entry of that name will do, whichever scene it belongs to, because ShownValue
        // gets just the parameter and a number and no sound to look into.
        const auto parameter = std::find_if(kParameters.begin(), kParameters.end(),
                                            [&](const Parameter& p) { return p.name == c.name; });
        // Stops the test at an unknown name, before the end iterator would be dereferenced below.
        ASSERT_NE(parameter, kParameters.end()) << c.name;
        EXPECT_EQ(ShownValue(*parameter, c.value), c.shown) << c.name << " " << c.value;
    }
}

TEST(ShownText, givesNamesAsTextAndPointsAsSignedNumbers) {
    TestSound sound = TestSound::Lowest();
    // Exactly the ten bytes of the name field are copied, without the terminating zero. The two
    // trailing blanks are part of the name and have to come back in the shown text.
    std::copy_n("Warm Pad  ", 10, sound.sound.begin());
    const Parameter& track = ParameterNamed("Free EG Track 1 Data (192 points)");
    sound.sound[track.offset] = 130;
    EXPECT_EQ(ShownText(sound.View(), kParameters.front()), "Warm Pad  ");
    // The stored text gives the raw bytes and the shown text subtracts 128 from each, so 130
    // becomes +2 and the 0 after it becomes -128.
    const std::string stored = StoredText(sound.View(), track);
    const std::string shown = ShownText(sound.View(), track);
    EXPECT_EQ(stored.substr(0, 6), "130 0 ");
    EXPECT_EQ(shown.substr(0, 10), "+2 -128 -1");
    // 192 points joined by single blanks need 191 of them, so a trailing blank or a missing point
    // would be noticed.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ' '), 191);
}

// A parameter whose meaning another decides, under two of that one's values.
struct DependentRange {
    std::string_view leader;
    int under;    // the leader's value where `value` is legal
    int notUnder; // and where it is not
    std::string_view follower;
    int value;
};

TEST(MeaningIn, givesEachDependentParameterTheRangeItsOwnLeaderGives) {
    // In the first row the phaser's Param 5 is a stage that ends at 2, so 3 is out of range there,
    // while chorus 1 does not use Param 5 and accepts it. The other rows work the same way: each
    // value fits under the first leader value and not under the second.
    const DependentRange cases[] = {
        // An unused parameter takes any value.
        {"Vari FX Type", 0 /* chorus 1 */, 4 /* phaser */, "Vari FX Param 5", 3},
        {"Vari FX Type", 4 /* phaser */, 0 /* chorus 1 */, "Vari FX Param 3", 100},
        {"Vari FX Type", 0 /* chorus 1 */, 13 /* amp sim */, "Vari FX Param 2", 50},
        {"Vari FX Type", 3 /* symphonic */, 2 /* flanger */, "Vari FX Param 3", 450},
        {"Vari FX Type", 11 /* distortion */, 0 /* chorus 1 */, "Vari FX Param 3", 76},
        {"Delay Type", 2 /* echo */, 0 /* LCR */, "Delay Param 7", 0},
        {"Delay Type", 0 /* LCR */, 2 /* echo */, "Delay Param 1", 5000},
        {"Delay Type", 0 /* LCR */, 3 /* cross */, "Delay Param 5", 100},
        {"Delay Type", 1 /* L-R */, 4 /* tempo delay */, "Delay Param 2", 30},
        {"VCO Algorithm (Sync/FM)", 1 /* sync */, 0 /* FM */, "VCO1 Wave", 4},
        {"Arp/Seq Select", 1 /* sequencer */, 0 /* arpeggio */, "Arp Type / Seq Pattern No", 100},
        {"Arp/Seq Select", 1, 0, "Arp/Seq Keyboard Mode", 2},
        {"Arp/Seq Select", 1, 0, "Arp/Seq Hold", 2},
    };
    for (const DependentRange& c : cases) {
        // A follower may be common to the sound or exist once per scene. Trying all three places
        // covers both scenes where there are two copies, and the places without such a parameter
        // are skipped.
        for (const Scene scene : {Scene::Common, Scene::First, Scene::Second}) {
            const Parameter* follower = FindParameter(c.follower, scene);
            if (follower == nullptr)
                continue;
            SCOPED_TRACE(FullName(*follower) + " = " + std::to_string(c.value));
            // The leader comes from the follower that was found, and the writes below go to that
            // very entry, so a follower in a scene is tested against the leader it really answers
            // to.
            const Parameter& leader = *LeaderOf(*follower);
            EXPECT_EQ(leader.name, c.leader);
            TestSound sound = TestSound::Lowest();
            // The follower is written once and keeps its value through all the checks; only the
            // leader changes, so a different answer can come from nothing else.
            sound.Edit().SetValue(*follower, c.value);
            sound.Edit().SetValue(leader, c.under);
            EXPECT_TRUE(sound.View().InRange(*follower)) << "under " << c.under;
            sound.Edit().SetValue(leader, c.notUnder);
            EXPECT_FALSE(sound.View().InRange(*follower)) << "under " << c.notUnder;
            // A leader the synth does not know leaves the widest range.
            sound.Edit().SetValue(leader, leader.max + 1);
            // With the leader one past its own maximum no item matches, and the maximum has to be
            // the one in the follower's table entry.
            EXPECT_EQ(MeaningIn(sound.View(), *follower).max, follower->max);
        }
    }
}

TEST(MeaningIn, namesTheLeadersItemThatGivesTheRange) {
    TestSound sound = TestSound::Lowest();
    sound.Set("Vari FX Type", 4);
    const Parameter& stage = ParameterNamed("Vari FX Param 5");
    // The source is the name of the leader's current item, here item 4 of the effect types, and
    // the meaning fetched below carries the name and limits that go with that item.
    EXPECT_EQ(MeaningSource(sound.View(), stage), "phaser");
    EXPECT_EQ(MeaningIn(sound.View(), stage).name, "Stage");
    EXPECT_EQ(MeaningIn(sound.View(), stage).max, 2);
    // An empty source says that no leader's item decides the range, as for a filter cutoff.
    EXPECT_EQ(MeaningSource(sound.View(), ParameterNamed("VCF Cutoff", Scene::First)), "");
    // The dry:wet follows the type to one parent in a crossing, but its
    // range is the same under every type.
    EXPECT_EQ(MeaningSource(sound.View(), ParameterNamed("Vari FX Dry:Wet", Scene::First)), "");
}

// What a follower shows under one value of its leader.
struct ShownUnder {
    std::string_view leader;
    int leaderValue;
    std::string_view follower;
    int value;
    // Where the leader gives the follower a name of its own, the text starts with it, as in
    // "Stage: 6"; otherwise it is the value alone, as in "saw 2".
    std::string_view shown;
};

TEST(ShownText, showsEachParameterAsItsOwnLeaderMakesIt) {
    // Some times count from one tenth: delay 6599 is (6599 + 1) / 10 = 660.0 ms, whereas the
    // chorus offset 123 is plainly 12.3 ms. Feedback is centred on 99, so 198 is +99 %. Reverb
    // time grows by 0.1 s a step from 0.3 s up to 5.0 s at 47, then by 0.5 s up to 10.0 s at 57,
    // and 58 is already 11.0 s. The rows at 47, 48, 57 and 58 sit on both sides of those changes.
    const ShownUnder cases[] = {
        {"Vari FX Type", 4 /* phaser */, "Vari FX Param 5", 1, "Stage: 6"},
        {"Vari FX Type", 4, "Vari FX Param 6", 1, "Diffusion: stereo"},
        {"Vari FX Type", 0 /* chorus 1 */, "Vari FX Param 1", 50, "Frequency: 4.21 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 1", 0, "Frequency: 0.00 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 1", 10, "Frequency: 0.84 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 1", 112, "Frequency: 10.11 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 1", 114, "Frequency: 11.44 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 1", 159, "Frequency: 41.70 Hz"},
        {"Vari FX Type", 0, "Vari FX Param 3", 13, "Amplitude: random soft"},
        {"Vari FX Type", 0, "Vari FX Param 4", 123, "Delay Offset: 12.3 ms"},
        {"Vari FX Type", 0, "Vari FX Param 5", 7, "unused"},
        {"Vari FX Type", 2 /* flanger */, "Vari FX Param 4", 99, "Feedback: 0 %"},
        {"Vari FX Type", 2, "Vari FX Param 4", 198, "Feedback: +99 %"},
        {"Vari FX Type", 5 /* auto pan */, "Vari FX Param 4", 2, "Direction: L<->R"},
        {"Vari FX Type", 6 /* rotary */, "Vari FX Param 4", 60, "LPF: THRU (20 kHz)"},
        {"Vari FX Type", 6, "Vari FX Param 3", 0, "HPF: THRU (20 Hz)"},
        {"Vari FX Type", 7 /* pitch change */, "Vari FX Param 1", 12, "Pitch: -12 semitones"},
        {"Vari FX Type", 7, "Vari FX Param 3", 64, "Pan 1: 0"},
        {"Vari FX Type", 8 /* aural exciter */, "Vari FX Param 1", 28, "HPF: 500 Hz"},
        {"Vari FX Type", 9 /* compressor */, "Vari FX Param 1", 19, "Attack: 40 ms"},
        {"Vari FX Type", 9, "Vari FX Param 2", 15, "Release: 680 ms"},
        {"Vari FX Type", 9, "Vari FX Param 3", 42, "Threshold: -6 dB"},
        {"Vari FX Type", 9, "Vari FX Param 4", 7, "Ratio: 20"},
        {"Vari FX Type", 10 /* wah */, "Vari FX Param 2", 39, "Cutoff: 14 kHz"},
        {"Vari FX Type", 10, "Vari FX Param 3", 0, "Resonance: 1.0"},
        {"Vari FX Type", 12 /* overdrive */, "Vari FX Param 3", 76, "Mid Gain: +12 dB"},
        {"Vari FX Type", 13 /* amp sim */, "Vari FX Param 2", 3, "Amp Type: tube"},
        {"Delay Type", 0 /* LCR */, "Delay Param 1", 6599, "Left: 660.0 ms"},
        {"Delay Type", 0, "Delay Param 4", 100, "Center Level: 100"},
        {"Delay Type", 2 /* echo */, "Delay Param 7", 0, "unused"},
        {"Delay Type", 3 /* cross */, "Delay Param 5", 2, "Input: L&R"},
        {"Delay Type", 4 /* tempo delay */, "Delay Param 1", 0, "Subdivision: 1/2"},
        {"Delay Type", 4, "Delay Param 2", 44, "L Diffusion: -20 %"},
        {"Reverb Type", 0 /* hall 1 */, "Reverb Param 1", 0, "Time: 0.3 s"},
        {"Reverb Type", 7 /* plate */, "Reverb Param 1", 47, "Time: 5.0 s"},
        {"Reverb Type", 0, "Reverb Param 1", 48, "Time: 5.5 s"},
        {"Reverb Type", 0, "Reverb Param 1", 57, "Time: 10.0 s"},
        {"Reverb Type", 0, "Reverb Param 1", 58, "Time: 11.0 s"},
        {"Reverb Type", 0, "Reverb Param 1", 69, "Time: 30.0 s"},
        {"Reverb Type", 0, "Reverb Param 2", 9, "High Damp: 1.0"},
        {"Reverb Type", 0, "Reverb Param 4", 999, "Initial Delay: 100.0 ms"},
        {"Reverb Type", 0, "Reverb Param 5", 64, "E/R Balance: 0"},
        {"VCO Algorithm (Sync/FM)", 0 /* FM */, "VCO1 Wave", 2, "saw 2"},
        {"VCO Algorithm (Sync/FM)", 3 /* sync+FM slave */, "VCO1 Wave", 2, "inner 1"},
        {"Poly Mode", 0 /* poly */, "Portamento Mode", 1, "sustain-key"},
        {"Poly Mode", 2 /* legato */, "Portamento Mode", 1, "fingered"},
        {"Arp/Seq Select", 0 /* arpeggio */, "Arp Type / Seq Pattern No", 0, "Arp Type: up 1 oct"},
        {"Arp/Seq Select", 0, "Arp Type / Seq Pattern No", 29, "Arp Type: bass line D"},
        {"Arp/Seq Select", 1 /* sequencer */, "Arp Type / Seq Pattern No", 0, "Seq Pattern: 1"},
        {"Arp/Seq Select", 1, "Arp Type / Seq Pattern No", 127, "Seq Pattern: 128"},
        {"Arp/Seq Select", 0, "Arp/Seq Keyboard Mode", 1, "chord & normal"},
        {"Arp/Seq Select", 1, "Arp/Seq Keyboard Mode", 3, "pattern select & note shift"},
        {"Arp/Seq Select", 0, "Arp/Seq Hold", 1, "on"},
        {"Arp/Seq Select", 1, "Arp/Seq Hold", 2, "mode 2"},
    };
    for (const ShownUnder& c : cases) {
        SCOPED_TRACE(std::string(c.follower) + " = " + std::to_string(c.value));
        const Parameter* follower = FindParameter(c.follower);
        // A follower that is not among the common parameters is taken from the first scene, and
        // its leader is set in that same scene. Setting the leader elsewhere would leave this
        // follower's meaning unchanged.
        const Scene scene = follower != nullptr ? Scene::Common : Scene::First;
        if (follower == nullptr)
            follower = &ParameterNamed(c.follower, scene);
        TestSound sound = TestSound::Lowest();
        sound.Set(c.leader, c.leaderValue, scene);
        sound.Edit().SetValue(*follower, c.value);
        // The text is asked of the whole sound because the parameter and its value do not settle
        // it: VCO1 Wave 2 reads "saw 2" under FM and "inner 1" under the sync+FM slave.
        EXPECT_EQ(ShownText(sound.View(), *follower), c.shown) << "under " << c.leaderValue;
    }
}

} // namespace
} // namespace an1x::sound
