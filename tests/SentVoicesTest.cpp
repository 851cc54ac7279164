// Which positions of a bank a send takes, and how a set of them is named.

#include "sysex/SentVoices.h"

#include <gtest/gtest.h>

namespace an1x::sysex {
namespace {

TEST(SentVoices, namesPositionsWithRunsOfThreeOrMoreJoined) {
    struct Case {
        std::vector<int> slots;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{4}, "5"},
        {{0, 1}, "1 and 2"},
        {{0, 1, 2}, "1 to 3"},
        {{0, 1, 2, 6, 8}, "1 to 3, 7 and 9"},
        {{1, 2, 6}, "2, 3 and 7"},
        {{0, 3, 4, 5, 6, 127}, "1, 4 to 7 and 128"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionsText(c.slots), c.text);
}

// Only a sound record of zeros only holds no sound: a single byte anywhere
// in it, even one a real voice would not hold, makes it a sound, and the
// supplement does not count.
TEST(SentVoices, aPositionHoldsNoSoundOnlyWhenItsSoundIsAllZero) {
    CAN1xEditDoc bank;
    bank.Sound(3).back() = 1;
    bank.Sound(5)[0] = ' ';
    bank.Supplement(7).fill(0x3C);
    EXPECT_EQ(FilledSlots(bank), (std::vector<int>{3, 5}));
    EXPECT_EQ(FilledSlots(bank, 4), (std::vector<int>{3}));
    const std::vector<int> filled = FilledSlots(bank, 8);
    EXPECT_EQ(OtherSlots(filled, 8), (std::vector<int>{0, 1, 2, 4, 6, 7}));
    EXPECT_FALSE(HoldsSound(bank, 7));
}

} // namespace
} // namespace an1x::sysex
