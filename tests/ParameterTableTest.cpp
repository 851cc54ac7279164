/*
 * Checks the table that maps the bytes of a synth sound to named parameters, and the code that
 * reads, range-checks and prints through it. The first tests hold the table itself to account:
 * complete coverage of the bytes, then a sample of known entries. The later ones take an entry
 * from the table and pass it to a SoundView, ShownValue, StoredText or ShownText, so a wrong
 * offset, size or range would upset them too. Sounds start from TestSound::Lowest(), whose values
 * are all in range, and a test then changes just the bytes it is about.
 */
#include "sound/ParameterTable.h"

#include "SoundFixtures.h"
#include "sound/GroupNames.h"
#include "sound/ShownValue.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace an1x::sound {
namespace {

using test::ParameterNamed;
using test::TestSound;

TEST(ParameterTable, givesEveryByteButTheReservedOnesToExactlyOneParameter) {
    // Counts owners instead of marking bytes as seen, so a gap shows as 0 and an overlap of two
    // parameters as 2.
    std::vector<int> owners(kParameterRecordSize, 0);
    for (const Parameter& parameter : kParameters)
        for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
            ++owners[k];
    for (std::size_t k = 0; k < kParameterRecordSize; ++k) {
        const bool reserved =
            std::find(kReservedBytes.begin(), kReservedBytes.end(), k) != kReservedBytes.end();
        EXPECT_EQ(owners[k], reserved ? 0 : 1) << "byte " << k;
        // The lookup by byte must agree with the table: null for a reserved byte, a parameter for
        // any other.
        EXPECT_EQ(ParameterAt(k) == nullptr, reserved) << "byte " << k;
    }
}

// A sample of the synth's facts, from each block and kind.
struct Fact {
    std::string_view name;
    // Part of the key, since both scenes have parameters of the same name, such as LFO1 Speed; the
    // name alone would not settle which offset is meant.
    Scene scene;
    // Counted from the start of the sound record and on into the supplement, so 1103 is still in
    // the record while 1105 is the supplement's byte 1.
    std::size_t offset;
    std::size_t size;
    int min;
    int max;
    Kind kind;
    std::string_view group;
};

TEST(ParameterTable, holdsTheSynthsFacts) {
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
        const Parameter& parameter = ParameterNamed(fact.name, fact.scene);
        EXPECT_EQ(parameter.offset, fact.offset);
        EXPECT_EQ(parameter.size, fact.size);
        EXPECT_EQ(parameter.min, fact.min);
        EXPECT_EQ(parameter.max, fact.max);
        EXPECT_EQ(parameter.kind, fact.kind);
        // Compared as the word the command line uses, which pins the spelling as well as the
        // group.
        EXPECT_EQ(GroupWord(parameter.group), fact.group);
    }
}

TEST(SoundView, readsAndWritesTwoByteValuesAsHiTimes128PlusLo) {
    TestSound sound = TestSound::Lowest();
    const Parameter& speed = ParameterNamed("LFO1 Speed", Scene::First);
    // 200 = 1 * 128 + 72, so the high byte 1 comes first and the low byte 72 after it.
    sound.Edit().SetValue(speed, 200);
    EXPECT_EQ(sound.sound[speed.offset], 1);
    EXPECT_EQ(sound.sound[speed.offset + 1u], 72);
    EXPECT_EQ(sound.View().Value(speed), 200);
    // The supplement is numbered on after the sound record.
    sound.Set("Step Seq Length", 9);
    // Step Seq Length has offset 1105 and the sound record takes the first 1104 bytes, which
    // leaves index 1 here.
    EXPECT_EQ(sound.supplement[1], 9);
}

TEST(SoundView, tellsValuesOutsideTheSynthsRanges) {
    TestSound sound = TestSound::Lowest();
    for (const Parameter& parameter : kParameters)
        EXPECT_TRUE(sound.View().InRange(parameter)) << parameter.name;
    // One above the maximum of 5, and in Scene 2 only: the Scene 1 parameter of the same name must
    // stay in range.
    sound.Set("VCF Type", 6, Scene::Second);
    // One above the maximum of 240.
    sound.Set("Tempo", 241);
    sound.sound[3] = 7; // a control character in the name
    for (const Parameter& parameter : kParameters) {
        // Exactly these three are bad. A name is judged by its characters, so the single 7, below
        // the minimum of 32, spoils the whole parameter.
        const bool bad = parameter.name == "Tempo" || parameter.kind == Kind::Name ||
                         (parameter.name == "VCF Type" && parameter.scene == Scene::Second);
        EXPECT_EQ(sound.View().InRange(parameter), !bad) << FullName(parameter);
    }
}

TEST(ShownValue, showsValuesAsTheSynthsDisplayDoes) {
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
        {"VCF Resonance", 13, "-1.2"},
        {"VCF Resonance", 127, "+10.2"},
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
    };
    for (const auto& c : cases) {
        // Takes the first entry with the name, whichever scene it belongs to; the cases therefore
        // rely only on how a value is shown, not on where it is stored.
        const auto parameter = std::find_if(kParameters.begin(), kParameters.end(),
                                            [&](const Parameter& p) { return p.name == c.name; });
        // Must be fatal, because the next line dereferences the iterator.
        ASSERT_NE(parameter, kParameters.end()) << c.name;
        EXPECT_EQ(ShownValue(*parameter, c.value), c.shown) << c.name << " " << c.value;
    }
}

TEST(ShownText, givesNamesAsTextAndPointsAsSignedNumbers) {
    TestSound sound = TestSound::Lowest();
    std::copy_n("Warm Pad  ", 10, sound.sound.begin());
    const Parameter& track = ParameterNamed("Free EG Track 1 Data (192 points)");
    sound.sound[track.offset] = 130;
    // The name is expected with its two trailing spaces, so nothing may trim it here.
    EXPECT_EQ(ShownText(sound.View(), kParameters.front()), "Warm Pad  ");
    const std::string stored = StoredText(sound.View(), track);
    const std::string shown = ShownText(sound.View(), track);
    EXPECT_EQ(stored.substr(0, 6), "130 0 ");
    // Points are shown less 128: 130 gives +2 and an untouched 0 gives -128. Ten characters reach
    // just into the third number, hence the cut-off -1.
    EXPECT_EQ(shown.substr(0, 10), "+2 -128 -1");
    // 192 numbers with 191 spaces between them, so no space follows the last.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ' '), 191);
}

} // namespace
} // namespace an1x::sound
