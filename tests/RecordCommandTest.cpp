/*
 * Checks how the record command reads its arguments. The value readers take text and give an empty
 * optional for what they refuse, while a whole call goes through RunBreedTool with string streams
 * that catch what it prints.
 */
#include "cli/BreedTool.h"
#include "cli/ValueTypes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace an1x::cli {
namespace {

TEST(RecordValues, notesAreTakenAsNumbersOrAsTheSynthNamesThem) {
    // C3 is 60, so octave n starts at 12 * (n + 2): F#2 is 48 + 6 = 54 and Bb4 is 72 + 10 = 82.
    // G#8 would be 120 + 8 = 128 and Cb-2 would be -1, each one step outside 0-127.
    const struct {
        const char* text;
        std::optional<int> note;
    } cases[] = {
        {"60", 60},
        {"0", 0},
        {"127", 127},
        {"128", std::nullopt},
        {"C3", 60},
        {"c3", 60},
        {"F#2", 54},
        {"Bb4", 82},
        {"C-2", 0},
        {"G8", 127},
        {"G#8", std::nullopt},
        {"Cb-2", std::nullopt},
        {"H3", std::nullopt},
        {"C", std::nullopt},
        {"C#", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNote(c.text), c.note) << c.text;
}

TEST(RecordValues, holdAndTailAreSecondsWithinAMinute) {
    // Zero is where the two times differ: a hold of 0 is refused, a tail of 0 is taken.
    EXPECT_EQ(ReadHoldSeconds("1.5"), 1.5);
    EXPECT_EQ(ReadHoldSeconds("0"), std::nullopt);
    EXPECT_EQ(ReadHoldSeconds("61"), std::nullopt);
    EXPECT_EQ(ReadHoldSeconds("1,5"), std::nullopt);
    EXPECT_EQ(ReadTailSeconds("0"), 0.0);
    EXPECT_EQ(ReadTailSeconds("-0.5"), std::nullopt);
    EXPECT_EQ(ReadVelocity("0"), std::nullopt);
    EXPECT_EQ(ReadChannel("16"), 16);
    EXPECT_EQ(ReadChannel("17"), std::nullopt);
}

TEST(RecordCommand, needsAMidiOutputBeforeAnythingIsOpened) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBreedTool({"record", "bank.an1", "-o", "folder", "--audio-in", "usb"}, out, err),
              kExitUsage);
    // Just the first line of the error text is compared, so what follows it may change freely.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "an1x-breed: record needs --port TEXT or --out TEXT for the MIDI output, and "
              "--audio-in TEXT (an1x-breed ports and an1x-breed audio-ports list them)");
}

} // namespace
} // namespace an1x::cli
