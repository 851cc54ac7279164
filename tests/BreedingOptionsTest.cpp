/*
 * Checks the options that steer a breeding run: section names are written out and parsed back, a
 * comma-separated list becomes a bit set, and an options object clamps its amount. The parser
 * reports refusal as an empty optional.
 */
#include "breeding/options/BreedingOptions.h"

#include <gtest/gtest.h>

namespace an1x {
namespace {

TEST(SectionNames, areTheCommandLineNamesInTheCrossingsOrderAndReadBack) {
    EXPECT_EQ(SectionNames(","), "name,common,freeeg,scene1,scene2,seq");
    for (const SoundSection section : kSoundSections)
        EXPECT_EQ(ParseSectionName(SectionName(section)), section);
}

// The order in the list does not matter and repeats collapse: "seq,scene1" sets bit 5 and bit 3,
// giving 0b101000, while "scene2,scene2" sets bit 4 once.
TEST(ParseSectionList, takesCommaSeparatedNamesInAnyCaseAndRefusesAnythingElse) {
    const struct {
        const char* list;
        std::optional<unsigned long> sections; // bit i: section i of the table
    } cases[] = {
        {"name", 0b000001},
        {"seq,scene1", 0b101000},
        {"name,common,freeeg,scene1,scene2,seq", 0b111111},
        {"scene2,scene2", 0b010000},
        {"", std::nullopt},
        {",", std::nullopt},
        {"name,", std::nullopt},
        {",name", std::nullopt},
        {"name,,seq", std::nullopt},
        {"Name", 0b000001},
        {"SEQ,Scene1", 0b101000},
        {"name seq", std::nullopt},
        {" name", std::nullopt},
        {"scene", std::nullopt},
        {"scene3", std::nullopt},
        {"mode", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<SectionSet> parsed = ParseSectionList(c.list);
        // Keeping the optional through the conversion lets a refused list be compared with nullopt
        // instead of with a set of no bits.
        const std::optional<unsigned long> bits =
            parsed ? std::optional{parsed->to_ulong()} : std::nullopt;
        EXPECT_EQ(bits, c.sections) << '"' << c.list << '"';
    }
}

TEST(BreedingOptions, startAtTheDefaultAndKeepTheAmountWithinAWholeRange) {
    BreedingOptions options;
    EXPECT_TRUE(options.IsDefault());
    EXPECT_EQ(options.Amount(), 100);
    options.SetKept(SoundSection::Scene2);
    EXPECT_TRUE(options.Keeps(SoundSection::Scene2));
    EXPECT_FALSE(options.Keeps(SoundSection::Scene1));
    EXPECT_FALSE(options.IsDefault());
    options.SetKept(SoundSection::Scene2, false);
    EXPECT_TRUE(options.IsDefault());
    // Out-of-range amounts are clamped, not refused: -5 becomes 0 and 101 becomes 100.
    for (const auto& [asked, kept] : {std::pair{37, 37}, {0, 0}, {-5, 0}, {101, 100}}) {
        options.SetAmount(asked);
        EXPECT_EQ(options.Amount(), kept) << asked;
    }
}

} // namespace
} // namespace an1x
