// Two copies of the program share one keepers file: a change one copy makes
// goes to the keepers the file holds, told apart by their sounds, and the
// history of each copy follows the other's changes.

#include "breeding/keepers/KeepersMerge.h"

#include "breeding/session/BreedingSession.h"

#include <gtest/gtest.h>
#include <string>

namespace an1x {
namespace {

// A bank whose sound in slot i is filled with i + 1, so that each letter
// below names one sound: 'a' slot 0, 'b' slot 1, ...
const CAN1xEditDoc& LetterBank() {
    static const CAN1xEditDoc bank = [] {
        CAN1xEditDoc letters;
        for (int slot = 0; slot < 128; ++slot)
            letters.Sound(slot).fill(static_cast<Byte>(slot + 1));
        return letters;
    }();
    return bank;
}

int SlotOfLetter(char letter) {
    return letter - 'a';
}

Keepers Make(const std::string& letters) {
    Keepers keepers;
    for (const char letter : letters)
        EXPECT_TRUE(keepers.Add(LetterBank(), SlotOfLetter(letter)));
    return keepers;
}

std::string Letters(const Keepers& keepers) {
    std::string letters;
    for (std::size_t i = 0; i < keepers.Size(); ++i)
        letters += static_cast<char>('a' + keepers.At(i).sound[0] - 1);
    return letters;
}

TEST(KeepersMerge, makesOneCopysChangeToWhatTheOtherLeft) {
    struct Case {
        const char* what;
        const char* base;
        const char* target;
        const char* onto;
        const char* merged;
    };
    const Case cases[] = {
        {"a keep appends to the other copy's keeps", "abc", "abcd", "abcx", "abcxd"},
        {"a removal finds its keeper where the other copy moved it", "abc", "ac", "bca", "ca"},
        {"a keeper the other copy removed stays removed", "abc", "ac", "ac", "ac"},
        {"an undone removal goes back in its place", "ac", "abc", "acx", "abcx"},
        {"a move leaves the other copy's keepers where they are", "abc", "cab", "abxc", "cabx"},
        {"a move to the end", "abc", "bca", "abcx", "bcxa"},
        {"a change of its own keeps the other copy's order", "abc", "abcd", "cba", "cbad"},
        {"the same sound kept twice", "a", "aa", "ax", "axa"},
        {"each copy's keep of the same sound counts", "a", "ab", "ab", "abb"},
        {"of two alike, the first goes", "aba", "ba", "abxa", "bxa"},
        {"no other change gives the change itself", "abc", "bd", "abc", "bd"},
        {"no change of its own gives the other's", "ab", "ab", "xyz", "xyz"},
        {"keepers that became empty", "ab", "", "abx", "x"},
        {"the first keeps of both copies", "", "ab", "x", "xab"},
    };
    for (const Case& c : cases) {
        const MergedKeepers merged = MergeKeepers(Make(c.base), Make(c.target), Make(c.onto));
        EXPECT_EQ(Letters(merged.keepers), c.merged) << c.what;
        EXPECT_EQ(merged.dropped, 0u) << c.what;
    }
}

TEST(KeepersMerge, givesTheChangesKeepersExactlyWhenNothingElseChanged) {
    // The keepers emptied and filled anew from another bank: their bank
    // goes along.
    CAN1xEditDoc other = LetterBank();
    other.Contents().tag.fill('O');
    Keepers target;
    ASSERT_TRUE(target.Add(other, 3));
    const Keepers base = Make("ab");
    EXPECT_EQ(MergeKeepers(base, target, base).keepers, target);
    EXPECT_EQ(MergeKeepers(base, base, target).keepers, target);
}

TEST(KeepersMerge, countsTheKeepsThatFindNoRoom) {
    std::string full;
    for (int slot = 0; slot < 127; ++slot)
        full += static_cast<char>('a' + slot);
    const Keepers onto = Keepers::Restore(Make("a").SharedBase(), [&] {
        std::vector<KeptSound> kept;
        for (int slot = 0; slot < 127; ++slot)
            kept.push_back(SlotOf(LetterBank(), slot));
        return kept;
    }());
    Keepers target;
    ASSERT_TRUE(target.Add(LetterBank(), 127));
    ASSERT_TRUE(target.Add(LetterBank(), 126));
    const MergedKeepers merged = MergeKeepers(Keepers(), target, onto);
    EXPECT_EQ(merged.keepers.Size(), Keepers::kCapacity);
    EXPECT_EQ(merged.keepers.At(127), SlotOf(LetterBank(), 127));
    EXPECT_EQ(merged.dropped, 1u);
}

// The other copy's keeps come into every step of the history: Undo and Redo
// take back and bring back this copy's own keeps only.
TEST(KeepersMerge, anAdoptedChangeSurvivesUndoAndRedo) {
    BreedingSession session;
    std::string reason;
    ASSERT_TRUE(session.LoadBank(
        BankList::First,
        [](CAN1xEditDoc& bank, std::string&) {
            bank = LetterBank();
            return true;
        },
        reason));
    for (const char letter : std::string("ab")) {
        session.Select(BankList::First, SlotOfLetter(letter));
        ASSERT_TRUE(session.KeepSelected(BankList::First));
    }
    int told = 0;
    const Subscription telling =
        session.Subscribe([&](const SessionChange& change) { told += change.keepers ? 1 : 0; });

    session.AdoptKeepers(Make("ab"), Make("xab"));
    EXPECT_EQ(Letters(session.GetKeepers()), "xab");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(session.UndoDepth(), 3u) << "no step of its own";

    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Letters(session.GetKeepers()), "xa");
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(Letters(session.GetKeepers()), "x");
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(Letters(session.GetKeepers()), "xa");

    // A change that leaves the keepers as they are tells nobody.
    session.AdoptKeepers(Make("c"), Make("c"));
    session.AdoptKeepers(Make("c"), Keepers());
    EXPECT_EQ(Letters(session.GetKeepers()), "xa");
    EXPECT_EQ(told, 4);
}

} // namespace
} // namespace an1x
