/*
 * Drives BreedingSession through its actions and compares the outcome with snapshots, with direct
 * calls of Generate, or with pinned checksums. Loads, shuffles, runs and keeps become steps that
 * Undo and Redo walk over, while a refused action must leave lists, history and random source
 * alone. The fixture writes three bank files, and most tests load two of them before they breed.
 * Repeatability rests on the random source: the same actions from a fresh session give the same
 * children, but Undo does not turn the source back. Later tests cover subscriptions, recorded
 * parents, keepers and replacing a single sound.
 */
#include "breeding/session/BreedingSession.h"

#include "BankFixtures.h"
#include "bank/HeldSounds.h"
#include "bank/Reason.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/SoundLayout.h"
#include "sound/Parameter.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace an1x {
namespace {

using namespace test;

// What the three lists show, and what the next action starts from.
struct Seen {
    BankContents bank1;
    BankContents bank2;
    BankContents offspring;
    BankContents listed; // what the offspring list shows
    bool loaded1 = false, loaded2 = false, generated = false;
    PopulationOrder order1{}, order2{};
    int selected1 = 0, selected2 = 0, selected3 = 0;
    std::vector<KeptSound> keepers;

    // Compares member by member, so a new field added here takes part in every undo and failure
    // check at once.
    bool operator==(const Seen&) const = default;
};

// Copies everything out, so the snapshot stays as it was while the session moves on. It sits on
// the heap because it holds four whole banks.
std::unique_ptr<Seen> Look(const BreedingSession& session) {
    auto seen = std::make_unique<Seen>();
    seen->bank1 = session.Bank(BankList::First).Contents();
    seen->bank2 = session.Bank(BankList::Second).Contents();
    seen->offspring = session.Bank(BankList::Offspring).Contents();
    // Listed may return null; `listed` then keeps its default contents, which still compare equal
    // between two such snapshots.
    if (const CAN1xEditDoc* listed = session.Listed(BankList::Offspring))
        seen->listed = listed->Contents();
    seen->loaded1 = session.Loaded(BankList::First);
    seen->loaded2 = session.Loaded(BankList::Second);
    seen->generated = session.Generated();
    seen->order1 = *session.Order(BankList::First);
    seen->order2 = *session.Order(BankList::Second);
    seen->selected1 = session.Selected(BankList::First);
    seen->selected2 = session.Selected(BankList::Second);
    seen->selected3 = session.Selected(BankList::Offspring);
    for (std::size_t i = 0; i < session.GetKeepers().Size(); ++i)
        seen->keepers.push_back(session.GetKeepers().At(i));
    return seen;
}

class Session : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(one, MakeBankFile(128, true, 3));
        WriteBytes(two, MakeBankFile(128, true, 200));
        // This bank holds 64 sounds, so it leaves half of the 128 positions empty, and its
        // contents differ from both full banks.
        WriteBytes(three, MakeBankFile(64, false, 90));
    }

    // Adds two steps to the history, which tests that count steps or undo back to the start must
    // allow for.
    void LoadBoth() {
        ASSERT_TRUE(session.LoadBank(BankList::First, one, reason));
        ASSERT_TRUE(session.LoadBank(BankList::Second, two, reason));
    }

    TempDir dir;
    // Why the last failed load or save failed.
    std::string reason;
    // Members are initialised in the order they are declared, so `dir` has to stand above the
    // paths that are built from it.
    std::filesystem::path one = dir.File("one.an1");
    std::filesystem::path two = dir.File("two.an1");
    std::filesystem::path three = dir.File("three.an1");
    BreedingSession session;
};

// The same whole banks as the runs without a session have always bred.
TEST_F(Session, breedsTheGoldenBanksFromTheSameActions) {
    struct Golden {
        bool chemical;
        bool adjustPitch;
        std::uint64_t checksum;
    };
    for (const Golden golden :
         {Golden{false, false, 15265277922364336125u}, Golden{false, true, 12730322493746779232u},
          Golden{true, false, 7908259583383673868u}, Golden{true, true, 8445798990873815574u}}) {
        // Each flavour needs a new session, because the checksums hold only for a random source
        // that has made no earlier draws.
        BreedingSession fresh;
        ASSERT_TRUE(fresh.LoadBank(BankList::First, one, reason));
        ASSERT_TRUE(fresh.LoadBank(BankList::Second, two, reason));
        fresh.SetChemical(golden.chemical);
        // Shuffling comes before selecting for two reasons: its draws precede the run's, as in the
        // runs without a session, and it moves the selection along with the sound. Selecting
        // afterwards makes position 3 the parent whatever the shuffle did.
        ASSERT_TRUE(fresh.Disperse(BankList::First));
        fresh.Select(BankList::First, 3);
        fresh.Select(BankList::Second, 120);
        ASSERT_TRUE(fresh.Generate(golden.adjustPitch));
        EXPECT_EQ(ContentsChecksum(fresh.Bank(BankList::Offspring).Contents()), golden.checksum)
            << "chemical " << golden.chemical << ", pitch " << golden.adjustPitch;
    }
}

// The ways of breeding beyond the plain runs, pinned as they breed today, so
// that a change meant only to make them faster shows if it changes a byte.
TEST_F(Session, breedsThePinnedBanksOfEveryOtherWay) {
    struct Pinned {
        const char* way;
        std::function<bool(BreedingSession&)> breed;
        std::uint64_t checksum;
    };
    // The inner lambda captures by value, since it is called long after this outer call and its
    // parameter are gone.
    const auto whole = [](bool chemical) {
        return [chemical](BreedingSession& session) {
            BreedingOptions options;
            options.SetWhole(true);
            session.SetOptions(options);
            session.SetChemical(chemical);
            return session.Generate(true);
        };
    };
    const auto mutate = [](MutationStrength strength, bool adjustPitch) {
        return [strength, adjustPitch](BreedingSession& session) {
            session.SetMutationStrength(strength);
            return session.Mutate(adjustPitch);
        };
    };
    // Combines a kept parameter group, a kept section and a lowered amount in one mutation, so
    // that a change in how they work together alters the checksum.
    const auto steered = [](BreedingSession& session) {
        BreedingOptions options;
        options.SetGroupKept(sound::Group::Filter);
        options.SetKept(SoundSection::Scene2);
        options.SetAmount(40);
        session.SetOptions(options);
        session.SetMutationStrength(kWild);
        return session.Mutate(true);
    };
    // Climbing starts from children picked out of an earlier run, so a crossing has to come first.
    // The marks are spaced 20 apart: pick 0 is child 10, pick 1 is child 30, and so on.
    const auto climb = [](BreedingSession& session) {
        if (!session.Generate(true))
            return false;
        for (std::size_t pick = 0; pick < kClimbPickCount; ++pick)
            session.MarkPick(static_cast<int>(10 + 20 * pick), pick);
        return session.Climb();
    };
    // The checksums depend on the shared preparation in the loop below as well as on each entry:
    // changing the shuffle or the selections there would invalidate all of them.
    const Pinned pinned[] = {
        {"whole classic", whole(false), 11501820923622630614u},
        {"whole chemical", whole(true), 17359359084680554567u},
        {"gentle", mutate(kGentle, true), 12259048927735456304u},
        {"medium", mutate(kMedium, true), 16979647041715668619u},
        {"wild", mutate(kWild, true), 6587329487705668977u},
        {"wild without Adjust Pitch", mutate(kWild, false), 3396935760789153869u},
        {"wild, steered", steered, 3201288216881222098u},
        {"a climbing round", climb, 9439251325016956608u},
    };
    for (const Pinned& way : pinned) {
        BreedingSession fresh;
        ASSERT_TRUE(fresh.LoadBank(BankList::First, one, reason));
        ASSERT_TRUE(fresh.LoadBank(BankList::Second, two, reason));
        ASSERT_TRUE(fresh.Disperse(BankList::First));
        fresh.Select(BankList::First, 3);
        fresh.Select(BankList::Second, 120);
        ASSERT_TRUE(way.breed(fresh)) << way.way;
        // Reads the document that the offspring list shows, which is where the children of each of
        // these ways are to be found.
        EXPECT_EQ(ContentsChecksum(fresh.Listed(BankList::Offspring)->Contents()), way.checksum)
            << way.way;
    }
}

// Mutation, like Generate, breeds into a copy of the first bank's file and
// gives the same children after the same actions from a fresh start.
TEST_F(Session, mutatesTheFirstListsSelectedSoundRepeatably) {
    BreedingSession fresh;
    // Refused because no first bank is loaded. It must also draw nothing, or the children bred
    // below would differ from those of the other session.
    EXPECT_FALSE(fresh.Mutate(true));
    ASSERT_TRUE(fresh.LoadBank(BankList::First, one, reason));
    ASSERT_TRUE(fresh.Disperse(BankList::First));
    fresh.Select(BankList::First, 7);
    ASSERT_TRUE(fresh.Mutate(true));
    // This session also loads a second bank, while `fresh` has only the first. Equal children
    // therefore show that mutation neither needs the second bank nor is affected by it.
    LoadBoth();
    ASSERT_TRUE(session.Disperse(BankList::First));
    session.Select(BankList::First, 7);
    ASSERT_TRUE(session.Mutate(true));
    const BankContents& children = session.Bank(BankList::Offspring).Contents();
    EXPECT_EQ(fresh.Bank(BankList::Offspring).Contents(), children);
    EXPECT_EQ(children.tag, session.Bank(BankList::First).Contents().tag);
    EXPECT_EQ(children.slotTable, session.Bank(BankList::First).Contents().slotTable);
    // Compares addresses: right after a run the list shows the offspring document itself, not a
    // copy of it.
    EXPECT_EQ(session.Listed(BankList::Offspring), &session.Bank(BankList::Offspring));
}

// A classic run or a mutation from a chosen position that holds no sound is
// refused and changes nothing; a chemical run still crosses every position.
TEST_F(Session, refusesToBreedFromAChosenPositionThatHoldsNoSound) {
    ASSERT_TRUE(session.LoadBank(BankList::First, three, reason));
    ASSERT_TRUE(session.LoadBank(BankList::Second, one, reason));
    ASSERT_FALSE(HoldsSound(session.Bank(BankList::First), 100));
    // Nothing has been shuffled, so position 100 is slot 100, beyond the 64 sounds of this bank.
    session.Select(BankList::First, 100);
    session.Select(BankList::Second, 5);
    // The argument tells whether the question is about a mutation (true) or a run of Generate
    // (false). Here the first list's choice is empty for both.
    EXPECT_EQ(session.EmptyChoice(false), BankList::First);
    EXPECT_EQ(session.EmptyChoice(true), BankList::First);
    // Taken after the selections, so that any difference later can come only from the two refused
    // runs.
    const std::unique_ptr<Seen> before = Look(session);
    const std::size_t steps = session.UndoDepth();
    const std::uint64_t state = session.Random().State();
    EXPECT_FALSE(session.Generate(true));
    EXPECT_FALSE(session.Mutate(true));
    EXPECT_EQ(*Look(session), *before);
    EXPECT_EQ(session.UndoDepth(), steps);
    EXPECT_EQ(session.Random().State(), state);

    // Position 2 holds a sound in both banks, which removes the reason for refusal without loading
    // anything else.
    session.Select(BankList::First, 2);
    EXPECT_EQ(session.EmptyChoice(true), std::nullopt);
    EXPECT_TRUE(session.Mutate(true));
    session.Select(BankList::Second, 2);
    ASSERT_TRUE(session.Generate(true));
    session.SetChemical(true);
    // The empty position is chosen again on purpose: a chemical run does not use the selections,
    // so it has no empty choice to report.
    session.Select(BankList::First, 100);
    EXPECT_EQ(session.EmptyChoice(false), std::nullopt);
    ASSERT_TRUE(session.Generate(true));
    // The first bank fills 64 positions and the second all 128, so the children at the other 64
    // positions have an empty parent.
    EXPECT_EQ(session.Origins()->ChildrenOfEmptyPositions(), 64);
}

// Every undoable action, from a state where each of them can act: Undo
// brings back what the lists showed before it, Redo what they showed after.
TEST_F(Session, undoAndRedoRestoreWhatTheListsShowedAroundEveryAction) {
    using Action = std::function<bool(BreedingSession&)>;
    // The loads use files that differ from the ones already in those lists; loading the same file
    // again might show no change and fail the check that the action did something.
    const std::vector<std::pair<std::string, Action>> actions{
        {"load first",
         [&](BreedingSession& s) { return s.LoadBank(BankList::First, three, reason); }},
        {"load second",
         [&](BreedingSession& s) { return s.LoadBank(BankList::Second, one, reason); }},
        {"disperse first", [](BreedingSession& s) { return s.Disperse(BankList::First); }},
        {"disperse second", [](BreedingSession& s) { return s.Disperse(BankList::Second); }},
        {"generate", [](BreedingSession& s) { return s.Generate(true); }},
        {"mutate", [](BreedingSession& s) { return s.Mutate(true); }},
        {"offspring as first",
         [](BreedingSession& s) { return s.UseOffspringAs(BankList::First); }},
        {"offspring as second",
         [](BreedingSession& s) { return s.UseOffspringAs(BankList::Second); }},
        {"keep from first", [](BreedingSession& s) { return s.KeepSelected(BankList::First); }},
        {"keep from offspring",
         [](BreedingSession& s) { return s.KeepSelected(BankList::Offspring); }},
        {"remove keeper", [](BreedingSession& s) { return s.RemoveKeeper(0); }},
        {"move keeper", [](BreedingSession& s) { return s.MoveKeeper(2, 0); }},
        {"keepers as first", [](BreedingSession& s) { return s.UseKeepersAs(BankList::First); }},
        {"keepers as second", [](BreedingSession& s) { return s.UseKeepersAs(BankList::Second); }},
    };
    for (const auto& [name, action] : actions) {
        // A new session per action keeps the undo step under test independent of the actions
        // before it in the table.
        BreedingSession s;
        ASSERT_TRUE(s.LoadBank(BankList::First, one, reason));
        ASSERT_TRUE(s.LoadBank(BankList::Second, two, reason));
        ASSERT_TRUE(s.Disperse(BankList::Second));
        s.Select(BankList::First, 7);
        ASSERT_TRUE(s.Generate(true));
        s.Select(BankList::Offspring, 5);
        // Three keepers are the least that let the table's move from index 2 to index 0 act.
        for (const BankList list : {BankList::First, BankList::Second, BankList::Offspring})
            ASSERT_TRUE(s.KeepSelected(list));
        const auto before = Look(s);
        ASSERT_TRUE(action(s)) << name;
        const auto after = Look(s);
        // Without this check an action that changed nothing visible would pass the undo and redo
        // comparisons without testing them.
        ASSERT_NE(*after, *before) << name;
        ASSERT_TRUE(s.Undo()) << name;
        EXPECT_EQ(*Look(s), *before) << name;
        ASSERT_TRUE(s.Redo()) << name;
        EXPECT_EQ(*Look(s), *after) << name;
    }
}

// Load, load, generate, first bank from the offspring, generate, undo,
// generate: the last run starts from the first offspring's parents again,
// but with the random source where the undone run left it.
TEST_F(Session, undoDoesNotRewindTheRandomSource) {
    LoadBoth();
    ASSERT_TRUE(session.Generate(true));
    ASSERT_TRUE(session.UseOffspringAs(BankList::First));
    ASSERT_TRUE(session.Generate(true));
    // The first Undo takes back the second run, the next one the use of the offspring as first
    // bank. The lists are then as they were after the first run.
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Generate(true));

    auto bank1 = std::make_unique<CAN1xEditDoc>();
    auto bank2 = std::make_unique<CAN1xEditDoc>();
    auto offspring = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(bank1->Load(one, reason) + bank2->Load(two, reason) + offspring->Load(one, reason),
              3);
    PopulationOrder order{};
    ResetOrder(order);
    BreedingFlags flags{0, 0, 1, 1};
    RandomSource random;
    // The three direct runs share one `random` and stand for the session's three runs in order.
    // The middle one matters only for its draws: leaving it out would start the last run too early
    // in the sequence.
    ASSERT_TRUE(Generate({*bank1, *bank2, *offspring}, order, order, flags, 0, 0, true, random));
    // Copied before the last run overwrites `offspring`, because the session had also made these
    // children its first bank.
    auto child = std::make_unique<CAN1xEditDoc>(*offspring);
    auto grandchild = std::make_unique<CAN1xEditDoc>(*offspring);
    ASSERT_TRUE(Generate({*child, *bank2, *grandchild}, order, order, flags, 0, 0, true, random));
    ASSERT_TRUE(Generate({*bank1, *bank2, *offspring}, order, order, flags, 0, 0, true, random));

    // Matches only if the session's last run continued from the draws of the undone run; a rewound
    // source would have repeated an earlier stretch.
    EXPECT_EQ(session.Bank(BankList::Offspring).Contents(), offspring->Contents());
    EXPECT_EQ(session.Bank(BankList::First).Contents(), bank1->Contents());
}

// Runs follow the options the session holds, in both flavors, exactly as runs
// given them do; setting them is no step.
TEST_F(Session, runsWithTheOptionsItHolds) {
    LoadBoth();
    BreedingOptions options;
    options.SetKept(SoundSection::Scene2);
    options.SetKept(SoundSection::StepSequence);
    options.SetAmount(37);
    EXPECT_TRUE(session.Options().IsDefault());
    // The depth already counts the two loads, so the test compares it before and after SetOptions
    // instead of expecting zero.
    const std::size_t depth = session.UndoDepth();
    session.SetOptions(options);
    EXPECT_EQ(session.UndoDepth(), depth);
    EXPECT_EQ(session.Options(), options);

    auto bank1 = std::make_unique<CAN1xEditDoc>();
    auto bank2 = std::make_unique<CAN1xEditDoc>();
    auto offspring = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(bank1->Load(one, reason) + bank2->Load(two, reason) + offspring->Load(one, reason),
              3);
    PopulationOrder order{};
    ResetOrder(order);
    BreedingFlags flags{0, 0, 1, 1};
    RandomSource random;
    // Neither source is reset between the flavours, so the chemical comparison also depends on the
    // classic runs having made the same number of draws.
    for (const bool chemical : {false, true}) {
        session.SetChemical(chemical);
        flags.chemical = chemical ? 1 : 0;
        ASSERT_TRUE(session.Generate(false));
        ASSERT_TRUE(Generate({*bank1, *bank2, *offspring}, order, order, flags, 0, 0, false, random,
                             options));
        EXPECT_EQ(session.Bank(BankList::Offspring).Contents(), offspring->Contents()) << chemical;
    }
    // Takes back the chemical run, the latest step. The options were set before both runs and are
    // expected to stay.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Options(), options) << "undo takes back runs, not the options";
}

TEST_F(Session, aFailedSecondReadingLeavesTheOffspringACopyOfTheFirstBank) {
    int reads = 0;
    // The constructor takes a start value for the random source and a function that reads bank
    // files, which lets the test make one chosen reading fail.
    BreedingSession failing(
        RandomSource::kDefaultStartValue,
        [&](CAN1xEditDoc& document, const std::filesystem::path& path, std::string& why) {
            // Loading the first bank reads its file twice, first for the bank and then for the
            // offspring document. Failing just the second call hits the offspring reading, and the
            // later load of the second bank goes through.
            if (++reads == 2)
                return Fail(why, "the second reading failed");
            return document.Load(path, why) != 0;
        });
    // The load still succeeds, so here `reason` carries a message although the result is true.
    ASSERT_TRUE(failing.LoadBank(BankList::First, one, reason));
    // The load went on, and says why the second reading failed.
    EXPECT_EQ(reason, "the second reading failed");
    EXPECT_EQ(failing.Bank(BankList::Offspring).Contents(),
              failing.Bank(BankList::First).Contents());
    ASSERT_TRUE(failing.LoadBank(BankList::Second, two, reason));
    ASSERT_TRUE(failing.Generate(true));
    ASSERT_TRUE(failing.SaveBank(BankList::Offspring, dir.File("out.an1"), reason));
    const Bytes saved = ReadBytes(dir.File("out.an1"));
    ASSERT_EQ(saved.size(), bankfile::kFullFileSize);
    const Bytes source = ReadBytes(one);
    // Compares only the bytes before the first sound, since the run has replaced the sounds behind
    // them.
    EXPECT_TRUE(
        std::equal(source.begin(), source.begin() + bankfile::kFirstSoundOffset, saved.begin()))
        << "the header and slot table come from the first bank's file";
}

// After a run, a first bank loaded to look at replaces the document the next
// run breeds into, while the offspring list still shows the run's children:
// Save and "Use offspring as" take those children, undo and redo included.
// Before any run Save writes the copy of the first bank, and the next run
// breeds into a copy of the first bank loaded last.
TEST_F(Session, saveAndUseAsTakeTheChildrenListedAfterALaterFirstBankLoad) {
    // Writes to the same path each time, so the bytes are read back at once, before the next save
    // replaces them.
    const auto saved = [&](BankList list) {
        const std::filesystem::path path = dir.File("saved.an1");
        EXPECT_TRUE(session.SaveBank(list, path, reason));
        return ReadBytes(path);
    };
    const auto header = [](const Bytes& file) {
        return Bytes(file.begin(), file.begin() + bankfile::kFirstSoundOffset);
    };
    LoadBoth();
    EXPECT_EQ(saved(BankList::Offspring), saved(BankList::First)) << "before any run";
    ASSERT_TRUE(session.Generate(true));
    const Bytes bred = saved(BankList::Offspring);
    // A copy is needed because the session may show another document in this list after the load,
    // undo and redo steps below.
    const auto children = std::make_unique<CAN1xEditDoc>(*session.Listed(BankList::Offspring));
    ASSERT_EQ(header(bred), header(ReadBytes(one))) << "bred into a copy of the first bank's file";

    ASSERT_TRUE(session.LoadBank(BankList::First, three, reason));
    EXPECT_EQ(saved(BankList::Offspring), bred);
    for (const BankList list : {BankList::First, BankList::Second}) {
        ASSERT_TRUE(session.UseOffspringAs(list));
        EXPECT_TRUE(session.Bank(list).Contents() == children->Contents());
        // Undone inside the loop so that the second list is tested from the same state, with the
        // third bank still loaded first.
        ASSERT_TRUE(session.Undo());
    }

    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(saved(BankList::Offspring), bred) << "the load of the third bank undone";
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(saved(BankList::Offspring), saved(BankList::First)) << "the run undone";
    // The first Redo brings back the run, the second the load of the third bank after it.
    ASSERT_TRUE(session.Redo());
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(saved(BankList::Offspring), bred) << "both redone";

    // This run takes its header from the 64-sound bank, so the check would fail if the session
    // still bred into the document made for the earlier first bank.
    ASSERT_TRUE(session.Generate(true));
    EXPECT_EQ(header(saved(BankList::Offspring)), header(saved(BankList::First)))
        << "the next run breeds into a copy of the first bank loaded since";
}

TEST_F(Session, aFailedLoadChangesNothingAndIsNoStep) {
    LoadBoth();
    const auto before = Look(session);
    const std::size_t depth = session.UndoDepth();
    // 100 bytes are too few for the slot table, so reading stops there. The next case has no file
    // at all, and `reason` must then hold the new message, not this one.
    WriteBytes(dir.File("short.an1"), Bytes(100, 1));
    EXPECT_FALSE(session.LoadBank(BankList::First, dir.File("short.an1"), reason));
    EXPECT_EQ(reason, "file ends inside the slot table");
    EXPECT_FALSE(session.LoadBank(BankList::Second, dir.File("missing.an1"), reason));
    EXPECT_EQ(reason, "No such file or directory");
    // Covers both failures at once: neither the first nor the second list may lose the bank it
    // held.
    EXPECT_EQ(*Look(session), *before);
    EXPECT_EQ(session.UndoDepth(), depth);
}

TEST_F(Session, actionsThatCannotActAreNoSteps) {
    EXPECT_FALSE(session.Generate(true));
    EXPECT_FALSE(session.Disperse(BankList::First));
    EXPECT_FALSE(session.UseOffspringAs(BankList::First));
    EXPECT_FALSE(session.UseKeepersAs(BankList::Second));
    EXPECT_FALSE(session.KeepSelected(BankList::Offspring));
    EXPECT_FALSE(session.RemoveKeeper(0));
    // Checked after all the refusals and before any load, so a single wrongly recorded step would
    // show.
    EXPECT_FALSE(session.CanUndo());
    LoadBoth();
    // The selection is removed only from the second list; both banks are loaded, so the missing
    // choice is the one reason left to refuse.
    session.Select(BankList::Second, kNoSelection);
    EXPECT_FALSE(session.Generate(true)) << "Classic needs both selections";
    session.SetChemical(true);
    EXPECT_TRUE(session.Generate(true));
    // Two loads and the chemical run make three. The refused classic run, the selection and the
    // change of flavour add nothing.
    EXPECT_EQ(session.UndoDepth(), 3u);
}

TEST_F(Session, historyKeepsTheLatestStepsAndANewActionDropsRedo) {
    LoadBoth();
    // Together with the two loads this makes twelve steps more than the limit, so the oldest ones
    // must be dropped while the shuffles go on succeeding.
    for (std::size_t i = 0; i < BreedingSession::kHistoryLimit + 10; ++i)
        ASSERT_TRUE(session.Disperse(BankList::First));
    EXPECT_EQ(session.UndoDepth(), BreedingSession::kHistoryLimit);
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.CanRedo());
    // The new action changes the other list, yet the undone step is dropped all the same: redo is
    // one line of history for the whole session, not one per list.
    ASSERT_TRUE(session.Disperse(BankList::Second));
    EXPECT_FALSE(session.CanRedo());
}

TEST_F(Session, keepsTheSoundEachListShowsAtItsSelection) {
    LoadBoth();
    ASSERT_TRUE(session.Disperse(BankList::First));
    session.Select(BankList::First, 9);
    ASSERT_TRUE(session.Generate(false));
    session.Select(BankList::Offspring, 127);
    std::vector<std::size_t> stored;
    std::vector<std::size_t> shown;
    // Builds a listener that writes to the vector it is given. It records the number of keepers at
    // the moment it is told, so it also shows that the session has been updated before its
    // listeners hear of it.
    const auto sizes = [&](std::vector<std::size_t>& told) {
        return [&](const SessionChange& change) {
            if (change.keepers)
                told.push_back(session.GetKeepers().Size());
        };
    };
    // The handles must be kept in variables, because a subscription ends when its handle goes.
    const Subscription store = session.Subscribe(sizes(stored));
    const Subscription window = session.Subscribe(sizes(shown));

    ASSERT_TRUE(session.KeepSelected(BankList::First));
    ASSERT_TRUE(session.KeepSelected(BankList::Offspring));
    // A copy, so that later keeps and undos in the session do not change what the comparisons
    // refer to.
    const Keepers keepers = session.GetKeepers();
    // The first list has been shuffled, so position 9 must be translated to a slot before looking
    // in the bank. The offspring list is read directly, with position 127 as slot 127.
    const int slot = session.SlotAt(BankList::First, 9);
    EXPECT_EQ(keepers.At(0), SlotOf(session.Bank(BankList::First), slot));
    EXPECT_EQ(keepers.At(1), SlotOf(session.Bank(BankList::Offspring), 127));
    // A first bank loaded after the run reads the offspring document anew;
    // the list, and so a keep from it and the offspring bank, still has the
    // children.
    ASSERT_TRUE(session.LoadBank(BankList::First, three, reason));
    ASSERT_TRUE(session.KeepSelected(BankList::Offspring));
    EXPECT_EQ(session.GetKeepers().At(2), keepers.At(1));
    EXPECT_TRUE(session.Bank(BankList::Offspring).Contents() ==
                session.Listed(BankList::Offspring)->Contents());
    // The three undos take back the keep, the load and the keep before it.
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    // Three keeps tell 1, 2 and 3, and two of the undos tell 2 and 1. The load and its undo leave
    // the keepers alone, so they add no entry.
    EXPECT_EQ(stored, (std::vector<std::size_t>{1, 2, 3, 2, 1}));
    EXPECT_EQ(shown, stored);
}

// Every change tells each subscriber once, with what it touched, whoever
// made it; a call that changes nothing tells nobody.
TEST_F(Session, tellsEverySubscriberOfEachChangeOnce) {
    struct Case {
        const char* name;
        std::function<void(BreedingSession&)> change;
        SessionChange told; // nothing told when all are false
    };
    const SessionChange step{.step = true};
    const SessionChange keep{.step = true, .keepers = true};
    const SessionChange control{.controls = true};
    BreedingOptions kept;
    kept.SetKept(SoundSection::Scene1);
    // The returned function copies the list and the path, because it runs later from the table. It
    // also keeps the paths clear of the local subscriptions named `one` and `two` further down.
    const auto load = [this](BankList list, const std::filesystem::path& path) {
        return
            [this, list, path](BreedingSession& s) { ASSERT_TRUE(s.LoadBank(list, path, reason)); };
    };
    // The entries run one after another on a single session, so their order is part of the test.
    // The undos and redos act on the entries before them, and each "the same" entry repeats a
    // value set just above it.
    const std::vector<Case> cases{
        {"load", load(BankList::First, one), step},
        {"failed load",
         [this](BreedingSession& s) {
             ASSERT_FALSE(s.LoadBank(BankList::First, dir.File("none"), reason));
         },
         {}},
        {"disperse", [](BreedingSession& s) { ASSERT_TRUE(s.Disperse(BankList::Second)); }, step},
        {"undo", [](BreedingSession& s) { ASSERT_TRUE(s.Undo()); }, step},
        {"redo", [](BreedingSession& s) { ASSERT_TRUE(s.Redo()); }, step},
        {"generate", [](BreedingSession& s) { ASSERT_TRUE(s.Generate(true)); }, step},
        {"mutate", [](BreedingSession& s) { ASSERT_TRUE(s.Mutate(false)); }, step},
        {"offspring as second",
         [](BreedingSession& s) { ASSERT_TRUE(s.UseOffspringAs(BankList::Second)); }, step},
        {"keep", [](BreedingSession& s) { ASSERT_TRUE(s.KeepSelected(BankList::First)); }, keep},
        {"keep again", [](BreedingSession& s) { ASSERT_TRUE(s.KeepSelected(BankList::Second)); },
         keep},
        {"move keeper", [](BreedingSession& s) { ASSERT_TRUE(s.MoveKeeper(1, 0)); }, keep},
        {"move nowhere", [](BreedingSession& s) { EXPECT_FALSE(s.MoveKeeper(1, 1)); }, {}},
        {"remove keeper", [](BreedingSession& s) { ASSERT_TRUE(s.RemoveKeeper(0)); }, keep},
        {"undo the removal", [](BreedingSession& s) { ASSERT_TRUE(s.Undo()); }, keep},
        {"redo the removal", [](BreedingSession& s) { ASSERT_TRUE(s.Redo()); }, keep},
        {"undo the removal again", [](BreedingSession& s) { ASSERT_TRUE(s.Undo()); }, keep},
        {"undo the move", [](BreedingSession& s) { ASSERT_TRUE(s.Undo()); }, keep},
        {"keepers as first",
         [](BreedingSession& s) { ASSERT_TRUE(s.UseKeepersAs(BankList::First)); }, step},
        {"another copy's keepers",
         [](BreedingSession& s) {
             // The changed copy is handed over through AdoptKeepers, which tells of the keepers
             // but not of a step, unlike a removal made through the session.
             Keepers other = s.GetKeepers();
             other.Remove(0);
             s.AdoptKeepers(s.GetKeepers(), other);
         },
         {.keepers = true}},
        {"the same keepers again",
         [](BreedingSession& s) { s.AdoptKeepers(s.GetKeepers(), s.GetKeepers()); },
         {}},
        {"stored keepers",
         [](BreedingSession& s) { s.RestoreKeepers(Keepers{}); },
         {.keepers = true}},
        {"the same stored keepers", [](BreedingSession& s) { s.RestoreKeepers(Keepers{}); }, {}},
        {"select", [](BreedingSession& s) { s.Select(BankList::Second, 7); }, {.selection = true}},
        {"select the selected", [](BreedingSession& s) { s.Select(BankList::Second, 7); }, {}},
        {"flavor", [](BreedingSession& s) { s.SetChemical(true); }, control},
        {"the same flavor", [](BreedingSession& s) { s.SetChemical(true); }, {}},
        {"options", [&kept](BreedingSession& s) { s.SetOptions(kept); }, control},
        {"the same options", [&kept](BreedingSession& s) { s.SetOptions(kept); }, {}},
        {"strength", [](BreedingSession& s) { s.SetMutationStrength(kWild); }, control},
        {"the same strength", [](BreedingSession& s) { s.SetMutationStrength(kWild); }, {}},
    };
    // Done before anyone subscribes, so these two loads do not reach the lists of notices.
    LoadBoth();
    std::vector<SessionChange> first;
    std::vector<SessionChange> second;
    const Subscription one = session.Subscribe([&](const SessionChange& c) { first.push_back(c); });
    const Subscription two =
        session.Subscribe([&](const SessionChange& c) { second.push_back(c); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each entry, so the comparison below catches a second notice for one change
        // as well as a missing one.
        first.clear();
        second.clear();
        c.change(session);
        const bool tells = c.told.step || c.told.keepers || c.told.controls || c.told.selection;
        // An entry with no flag set expects an empty list, not a notice with all flags false.
        EXPECT_EQ(first, tells ? std::vector<SessionChange>{c.told} : std::vector<SessionChange>{});
        EXPECT_EQ(second, first);
    }
}

// A subscription ends with its handle, wherever the handle goes, and may
// outlive the session; a listener may end another's subscription, or its
// own, while it is told.
TEST(SessionSubscription, endsWithItsHandle) {
    int told1 = 0;
    int told2 = 0;
    Subscription moved;
    {
        BreedingSession session;
        // Declared before the first listener so that its lambda can refer to it; the handle gets
        // its subscription only afterwards.
        Subscription second;
        Subscription first = session.Subscribe([&](const SessionChange&) {
            ++told1;
            second.End();
        });
        second = session.Subscribe([&](const SessionChange&) { ++told2; });
        // Listeners are told in the order they subscribed. The first ends the second in the middle
        // of the round, so the second must be skipped although it was subscribed when the change
        // began.
        session.SetChemical(true);
        EXPECT_EQ(told1, 1);
        EXPECT_EQ(told2, 0) << "ended by the first listener before its turn";

        // The subscription lives on in `moved`. Ending the emptied `first` must not end it, which
        // the next change shows by raising told1 to 2.
        moved = std::move(first);
        first.End(); // a moved-from handle holds nothing
        session.SetChemical(false);
        EXPECT_EQ(told1, 2);
        moved.End();
        session.SetChemical(true);
        EXPECT_EQ(told1, 2);

        // Created empty and assigned afterwards, because the listener needs a handle to name in
        // order to end itself.
        Subscription self;
        self = session.Subscribe([&](const SessionChange&) {
            ++told2;
            self.End();
        });
        moved = session.Subscribe([&](const SessionChange&) { ++told1; });
        // The self-ending listener hears this change and not the next, so told2 goes from 0 to 1.
        // The listener after it must hear both, taking told1 from 2 to 4, even though its
        // neighbour disappeared while the round was under way.
        session.SetChemical(false);
        session.SetChemical(true);
        EXPECT_EQ(told2, 1);
        EXPECT_EQ(told1, 4);
    }
    // The handle must cope with a session that no longer exists, so ending it here may not reach
    // back into it.
    moved.End(); // after the session has gone
    BreedingSession copied;
    const Subscription kept = copied.Subscribe([&](const SessionChange&) { ++told1; });
    // Copying takes the session's state but not its listeners, so the change made to the copy
    // leaves told1 at 4.
    BreedingSession copy = copied;
    copy.SetChemical(true);
    EXPECT_EQ(told1, 4) << "a copy of the session has subscribers of its own";
}

// Each run records where each of its children came from, with the step:
// the page and the map show a child's parents from it whatever is loaded
// since, and undo and redo take it back and bring it back with the run.
TEST_F(Session, recordsEachChildsParentsWithTheRun) {
    enum class Run { Classic, Chemical, Mutation };
    struct Case {
        const char* name;
        Run run;
    };
    // A parent as its bank holds it, but for the scenes, which a crossing
    // may pair the other way round (tested with OffspringOrigins).
    const auto sameSource = [](const SoundCopy& copy, const CAN1xEditDoc& bank, int slot) {
        const SoundRecord& stored = bank.Sound(slot);
        return std::equal(stored.begin(), stored.begin() + kScene1Begin, copy.sound.begin()) &&
               copy.supplement == bank.Supplement(slot);
    };
    for (const Case c : {Case{"classic", Run::Classic}, Case{"chemical", Run::Chemical},
                         Case{"mutation", Run::Mutation}}) {
        SCOPED_TRACE(c.name);
        BreedingSession s;
        ASSERT_TRUE(s.LoadBank(BankList::First, one, reason));
        ASSERT_TRUE(s.LoadBank(BankList::Second, two, reason));
        ASSERT_TRUE(s.Disperse(BankList::First));
        ASSERT_TRUE(s.Disperse(BankList::Second));
        s.Select(BankList::First, 9);
        s.Select(BankList::Second, 40);
        s.SetChemical(c.run == Run::Chemical);
        ASSERT_EQ(s.Origins(), nullptr);
        ASSERT_TRUE(c.run == Run::Mutation ? s.Mutate(true) : s.Generate(true));
        // The banks and orders are copied right after the run, because the steps below replace the
        // first bank and shuffle the second list. The recorded parents must still match these
        // copies.
        const auto bank1 = std::make_unique<CAN1xEditDoc>(s.Bank(BankList::First));
        const auto bank2 = std::make_unique<CAN1xEditDoc>(s.Bank(BankList::Second));
        const PopulationOrder order1 = *s.Order(BankList::First);
        const PopulationOrder order2 = *s.Order(BankList::Second);
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            const OffspringOrigins* origins = s.Origins().get();
            ASSERT_NE(origins, nullptr);
            // A mutation has a single parent, so SecondParent is asked for only after a crossing.
            EXPECT_EQ(origins->ParentCount(), c.run == Run::Mutation ? 1 : 2);
            for (const int child : {0, 1, 64, 127}) {
                const bool chemical = c.run == Run::Chemical;
                // For child 64 a chemical run looks up position 64 in both orders, while a classic
                // run uses positions 9 and 40 for every child; a mutation follows the first of
                // these.
                const int slot1 = order1[static_cast<std::size_t>(chemical ? child : 9)];
                const int slot2 = order2[static_cast<std::size_t>(chemical ? child : 40)];
                EXPECT_TRUE(sameSource(origins->FirstParent(child), *bank1, slot1)) << child;
                if (c.run != Run::Mutation) {
                    EXPECT_TRUE(sameSource(origins->SecondParent(child), *bank2, slot2)) << child;
                }
            }
        };
        check("after the run");
        ASSERT_TRUE(s.LoadBank(BankList::First, three, reason));
        ASSERT_TRUE(s.Disperse(BankList::Second));
        check("after another first bank and a disperse");
        // Three undos take back the shuffle, the load and finally the run, and with the run go its
        // origins.
        ASSERT_TRUE(s.Undo());
        ASSERT_TRUE(s.Undo());
        ASSERT_TRUE(s.Undo());
        EXPECT_EQ(s.Origins(), nullptr) << "the run undone";
        // A single Redo is enough to bring the run back, and its origins must return with it
        // instead of being worked out anew.
        ASSERT_TRUE(s.Redo());
        check("the run redone");
    }
}

TEST(Keepers, asABankStandFirstWithTheirFirstSourcesBankAroundThem) {
    CAN1xEditDoc source;
    CAN1xEditDoc other;
    for (int slot = 0; slot < 128; ++slot) {
        // Each sound of `source` is filled with its own slot number and each of `other` with 200,
        // so one byte tells where a sound in the result came from.
        source.Sound(slot).fill(static_cast<Byte>(slot));
        other.Sound(slot).fill(static_cast<Byte>(200));
    }
    source.Contents().tag.fill('T');
    Keepers keepers;
    ASSERT_TRUE(keepers.Add(source, 50));
    ASSERT_TRUE(keepers.Add(other, 3));
    ASSERT_TRUE(keepers.Add(source, 7));
    // The keepers were added as 50, 200 and 7; moving the last to the front gives 7, 50, 200,
    // which is what the first three slots must show.
    keepers.Move(2, 0);
    const CAN1xEditDoc bank = keepers.ToBank();
    EXPECT_EQ(bank.Sound(0)[0], 7);
    EXPECT_EQ(bank.Sound(1)[0], 50);
    EXPECT_EQ(bank.Sound(2)[0], 200);
    EXPECT_EQ(bank.Sound(3)[0], 3) << "past the keepers, the first source's own sounds";
    EXPECT_EQ(bank.Contents().tag, source.Contents().tag);
    EXPECT_EQ(bank.Contents().soundCount, 128);

    // Fills the collection by adding the same sound repeatedly, so duplicates are accepted. Once
    // it is full, Add returns false and the size stays at the capacity.
    while (!keepers.Full())
        ASSERT_TRUE(keepers.Add(other, 0));
    EXPECT_FALSE(keepers.Add(other, 0));
    EXPECT_EQ(keepers.Size(), Keepers::kCapacity);
}

// The offspring map rings a child that is kept: the same sound and
// supplement, whatever its slot's other records hold.
TEST(Keepers, holdASoundByItsSoundAndSupplementOnly) {
    CAN1xEditDoc bank;
    bank.Sound(4).fill(9);
    bank.Supplement(4).fill(2);
    Keepers keepers;
    EXPECT_FALSE(keepers.Holds(bank.Sound(4), bank.Supplement(4))) << "none kept yet";
    ASSERT_TRUE(keepers.Add(bank, 4));
    EXPECT_TRUE(keepers.Holds(bank.Sound(4), bank.Supplement(4)));
    // Changes a record that the comparison must ignore, after the sound was kept, so the bank's
    // slot no longer equals the kept one as a whole.
    bank.ExtensionA(4).fill(1);
    EXPECT_TRUE(keepers.Holds(bank.Sound(4), bank.Supplement(4)));
    SupplementRecord otherSupplement = bank.Supplement(4);
    otherSupplement[0] = 3;
    EXPECT_FALSE(keepers.Holds(bank.Sound(4), otherSupplement));
    SoundRecord otherSound = bank.Sound(4);
    // Changes only the last byte, as the supplement case above changes only the first, so a
    // comparison that stopped short or used one record alone would be caught.
    otherSound.back() = 0;
    EXPECT_FALSE(keepers.Holds(otherSound, bank.Supplement(4)));
}

} // namespace
} // namespace an1x

namespace an1x {
namespace {

using namespace test;

// A received voice takes the place of the sound at the list's selection,
// through the list's order, as one step that Undo takes back; a list
// without a bank takes it at its first position.
TEST(SessionPutSound, replacesTheSelectedSoundAsOneStep) {
    TempDir dir;
    std::string reason;
    // Uses a bank of 64 sounds, so that the sound count can be seen to rise when a voice is put
    // in.
    WriteBytes(dir.File("one.an1"), MakeBankFile(64, false, 3));
    BreedingSession session;
    ASSERT_EQ(session.LoadBank(BankList::First, dir.File("one.an1"), reason), 1);
    ASSERT_TRUE(session.Disperse(BankList::First));
    session.Select(BankList::First, 70);
    const PopulationOrder order = *session.Order(BankList::First);
    // After the shuffle, position 70 stands for some other slot in general. The test asks the
    // session for it, so the checks look where the list points and not at slot 70.
    const int slot = session.SlotAt(BankList::First, 70);
    const BankContents before = session.Bank(BankList::First).Contents();
    const BankContents offspring = session.Bank(BankList::Offspring).Contents();
    SoundCopy voice;
    voice.sound.fill(0x21);
    voice.supplement.fill(0x05);
    ASSERT_TRUE(session.PutSound(BankList::First, voice));
    const CAN1xEditDoc& bank = session.Bank(BankList::First);
    EXPECT_EQ(bank.Sound(slot), voice.sound);
    EXPECT_EQ(bank.Supplement(slot), voice.supplement);
    EXPECT_EQ(*session.Order(BankList::First), order);
    EXPECT_EQ(session.Selected(BankList::First), 70);
    // The count goes from 64 to 128 with the put, which is why it has to be set back before the
    // comparison below.
    EXPECT_EQ(bank.Contents().soundCount, 128);
    // Starts from the changed bank and restores the one sound, its supplement and the count. If
    // the result equals the earlier contents, nothing else was touched.
    BankContents others = bank.Contents();
    others.sounds[static_cast<std::size_t>(slot)] = before.sounds[static_cast<std::size_t>(slot)];
    others.supplement[static_cast<std::size_t>(slot)] =
        before.supplement[static_cast<std::size_t>(slot)];
    others.soundCount = before.soundCount;
    EXPECT_EQ(others, before) << "no other byte changes";
    // Loading the first bank also filled the offspring document. Putting a sound into the first
    // list must not carry over to it.
    EXPECT_EQ(session.Bank(BankList::Offspring).Contents(), offspring);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Bank(BankList::First).Contents(), before);

    // The offspring list takes no sound from outside, so the call is refused.
    EXPECT_FALSE(session.PutSound(BankList::Offspring, voice));
    // No second bank has been loaded; putting a voice there makes the list count as loaded, with
    // the voice in slot 0.
    ASSERT_TRUE(session.PutSound(BankList::Second, voice));
    EXPECT_TRUE(session.Loaded(BankList::Second));
    EXPECT_EQ(session.Bank(BankList::Second).Sound(0), voice.sound);
}

} // namespace
} // namespace an1x
