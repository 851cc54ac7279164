/*
 * Runs the breeding command line inside the test process and compares its exit code, its text and
 * the files it writes with what the breeding code gives when called directly. The BreedTool
 * fixture puts two banks of 128 sounds in a temporary folder, and Run captures both output
 * streams. Expected banks come from Bred, which calls Generate itself, or in ClimbTool from
 * SavedAfter, which drives a BreedingSession; both save a file, so banks are compared byte for
 * byte as they stand on disk. Positions count from 1 on the command line and from 0 in these
 * calls, so position 5 is index 4.
 */
#include "cli/BreedTool.h"

#include "BankFixtures.h"
#include "bank/ListEntry.h"
#include "breeding/crossing/BreedingRun.h"
#include "breeding/session/BreedingSession.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using namespace test;

class BreedTool : public testing::Test {
protected:
    void SetUp() override {
        Bytes first = MakeBankFile(128, true, 3);
        // The names fill the first ten bytes of a sound. The second one holds a line break and a
        // closing NUL, which the list test expects to see as a dot and as the end of the name.
        std::memcpy(first.data() + SoundOffset(0), "Glass Bell", 10);
        std::memcpy(first.data() + SoundOffset(1), "Two\nLines\0", 10);
        WriteBytes(dir.File("one.an1"), first);
        WriteBytes(dir.File("two.an1"), MakeBankFile(128, true, 200));
    }

    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return RunBreedTool(args, out, err);
    }

    std::string File(const std::string& name) const { return dir.File(name).string(); }

    // The offspring bank the desktop program would save after the same steps.
    Bytes Bred(bool chemical, int selected1, int selected2, bool adjustPitch,
               std::uint64_t seed = 1, int disperse1 = kNoSelection,
               const BreedingOptions& options = BreedingOptions{}) {
        auto bank1 = std::make_unique<CAN1xEditDoc>();
        auto bank2 = std::make_unique<CAN1xEditDoc>();
        auto offspring = std::make_unique<CAN1xEditDoc>();
        // & instead of && makes all three loads run, and the result is 1 when each returned 1. The
        // offspring is loaded from the first bank's file, so breeding starts from a copy of that
        // bank.
        EXPECT_EQ(bank1->Load(File("one.an1"), reason) & offspring->Load(File("one.an1"), reason) &
                      bank2->Load(File("two.an1"), reason),
                  1);
        PopulationOrder order1{};
        PopulationOrder order2{};
        ResetOrder(order1);
        ResetOrder(order2);
        RandomSource random(seed);
        BreedingFlags flags{0, chemical ? 1 : 0, 1, 1};
        // One source serves both steps: dispersing draws from it before Generate does, so the
        // other order would breed a different bank from the same seed.
        if (disperse1 != kNoSelection)
            Disperse(order1, disperse1, random);
        EXPECT_TRUE(Generate({*bank1, *bank2, *offspring}, order1, order2, flags, selected1,
                             selected2, adjustPitch, random, options));
        EXPECT_EQ(offspring->Save(File("expected.an1"), reason), 1);
        return ReadBytes(dir.File("expected.an1"));
    }

    TempDir dir;
    std::string reason;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(BreedTool, listPrintsTheEntriesAsTheWindowShowsThem) {
    ASSERT_EQ(Run({"list", File("one.an1")}), kExitSuccess);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> entries;
    while (std::getline(lines, line))
        entries.push_back(line);
    ASSERT_EQ(entries.size(), 128u);
    // The number takes a column of five characters, so 128 is followed by two spaces and 1 by
    // four.
    EXPECT_EQ(entries[0], "1    Glass Bell");
    EXPECT_EQ(entries[1], "2    Two.Lines");
    EXPECT_EQ(entries[127].substr(0, 5), "128  ");
}

TEST_F(BreedTool, infoShowsTheHeaderAsOnDiskAndTheTrailingBytes) {
    Bytes bytes = MakeBankFile(64, false, 3);
    // With 64 sounds and no extension sections, the two added bytes follow the last section. The
    // file must still load, and the size printed for it includes them.
    bytes.insert(bytes.end(), {0xDE, 0xAD});
    WriteBytes(dir.File("short.an1"), bytes);
    ASSERT_EQ(Run({"info", File("short.an1")}), kExitSuccess);
    const std::string text = out.str();
    EXPECT_NE(text.find("sound count:    64\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(no extension sections)"), std::string::npos) << text;
    EXPECT_NE(text.find("file size:      " + std::to_string(bytes.size())), std::string::npos);
    EXPECT_NE(text.find("after the last section: 2 bytes, starting DE AD"), std::string::npos)
        << text;
}

TEST_F(BreedTool, classicBreedsWhatTheDesktopProgramBreeds) {
    // Without --seed the tool must breed as from seed 1, the default of Bred. Positions 5 and 128
    // are its indexes 4 and 127.
    EXPECT_EQ(Run({"classic", File("one.an1"), "5", File("two.an1"), "128", "-o", File("o.an1")}),
              kExitSuccess);
    EXPECT_TRUE(out.str().empty() && WithoutForeignNotices(err.str()).empty());
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), Bred(false, 4, 127, true));

    // The seed is the largest number that 64 bits hold; one more is refused in the usage test
    // below.
    EXPECT_EQ(Run({"classic", File("one.an1"), "5", File("two.an1"), "128", "-o", File("o.an1"),
                   "--no-pitch", "--seed", "18446744073709551615"}),
              kExitSuccess);
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), Bred(false, 4, 127, false, UINT64_MAX));
}

TEST_F(BreedTool, chemicalDispersesThenBreedsPositionByPosition) {
    EXPECT_EQ(Run({"chemical", File("one.an1"), File("two.an1"), "--disperse1", "10", "-o",
                   File("o.an1")}),
              kExitSuccess);
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), Bred(true, kNoSelection, kNoSelection, true, 1, 9));
    EXPECT_NE(ReadBytes(dir.File("o.an1")), Bred(true, kNoSelection, kNoSelection, true));
}

TEST_F(BreedTool, keepAndAmountSteerBothFlavors) {
    // The sections are set here once each and in another order than --keep lists them: neither
    // order nor repetition may matter.
    BreedingOptions options;
    options.SetKept(SoundSection::Name);
    options.SetKept(SoundSection::Scene2);
    options.SetAmount(37);
    EXPECT_EQ(Run({"classic", File("one.an1"), "5", File("two.an1"), "128", "-o", File("o.an1"),
                   "--keep", "scene2,name,scene2", "--amount", "37"}),
              kExitSuccess);
    EXPECT_TRUE(out.str().empty() && WithoutForeignNotices(err.str()).empty());
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), Bred(false, 4, 127, true, 1, kNoSelection, options));

    BreedingOptions amountOnly;
    amountOnly.SetAmount(0);
    EXPECT_EQ(Run({"chemical", File("one.an1"), File("two.an1"), "--amount", "0", "-o",
                   File("o.an1"), "--no-pitch"}),
              kExitSuccess);
    EXPECT_EQ(ReadBytes(dir.File("o.an1")),
              Bred(true, kNoSelection, kNoSelection, false, 1, kNoSelection, amountOnly));
    // Amount 0 must differ from the default amount; otherwise the comparison above would also pass
    // if the option were ignored.
    EXPECT_NE(ReadBytes(dir.File("o.an1")), Bred(true, kNoSelection, kNoSelection, false));
}

TEST_F(BreedTool, badSectionListsAndAmountsAreUsageErrorsThatLeaveOutAlone) {
    // OUT exists beforehand with known contents, so a refused call that had already opened it for
    // writing would show in the comparison at the end.
    const Bytes existing(100, 0x5A);
    WriteBytes(dir.File("o.an1"), existing);
    // The rows mark the limits of what is taken: no empty item at either end of a list or between
    // commas, no unknown word even beside a known one, and amounts in plain decimal digits from 0
    // to 100. Signs, spaces, a percent sign and a hex prefix are refused, though a lenient number
    // parser would accept some of them.
    const std::vector<std::vector<std::string>> badOptions = {
        {"--keep", "scene3"},
        {"--keep", ""},
        {"--keep", "name,"},
        {"--keep", ",seq"},
        {"--keep", "name,,seq"},
        {"--keep", "NAME,scene3"},
        {"--keep", "name seq"},
        {"--keep", "all"},
        {"--keep"},
        {"--amount", "50%"},
        {"--amount", "-1"},
        {"--amount", "101"},
        {"--amount", "1.5"},
        {"--amount", ""},
        {"--amount", "+5"},
        {"--amount", " 5"},
        {"--amount", "0x10"},
        {"--amount", "half"},
        {"--amount"},
        {"--amount", "--keep", "name"},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"classic", File("one.an1"), "1", File("two.an1"), "1", "-o", File("o.an1")},
        {"chemical", File("one.an1"), File("two.an1"), "-o", File("o.an1")},
    };
    // Two commands with 20 option lists each make 40 calls. The options are appended last, so in
    // the rows that end with an option its value is really missing.
    for (const auto& command : commands) {
        for (const auto& options : badOptions) {
            std::vector<std::string> call = command;
            call.insert(call.end(), options.begin(), options.end());
            EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
            EXPECT_NE(err.str().find("\nTry \"an1x-breed "), std::string::npos);
            EXPECT_TRUE(out.str().empty());
        }
    }
    // Options known to the breeding commands are errors on commands that do not breed. No o.syx
    // may appear either, which the count of entries below would reveal.
    EXPECT_EQ(Run({"list", File("one.an1"), "--keep", "name"}), kExitUsage);
    EXPECT_EQ(Run({"syx", File("one.an1"), "-o", File("o.syx"), "--amount", "50"}), kExitUsage);
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), existing);
    EXPECT_EQ(dir.Entries().size(), 3u) << "no file besides the two banks and OUT";
}

TEST_F(BreedTool, usageErrorsExitWithTwoAndSayWhereTheHelpIs) {
    // The names a, b and o need no files behind them: the calls must end as usage errors and not
    // as file errors, so the arguments are judged before a bank is opened.
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"breed"},
        {"list"},
        {"list", "a", "b"},
        {"classic", "a", "0", "b", "1", "-o", "o"},
        {"classic", "a", "1", "b", "129", "-o", "o"},
        {"classic", "a", "x", "b", "1", "-o", "o"},
        {"classic", "a", "1", "b", "1"},
        {"chemical", "a", "b", "-o"},
        {"chemical", "a", "b", "-o", "o", "--seed", "-1"},
        {"chemical", "a", "b", "-o", "o", "--seed", "18446744073709551616"},
        {"chemical", "a", "b", "-o", "o", "--disperse2", "200"},
        {"chemical", "a", "b", "-o", "o", "--pitch"},
        {"classic", "a", "1", "b", "1", "-o", "o", "--disperse1", "3"},
        {"list", "a", "-o", "o"},
    };
    // Several rows sit just outside a range: positions 0 and 129 around 1 to 128, and seed
    // 18446744073709551616, which is 2^64 and no longer fits in 64 bits.
    for (const auto& call : calls) {
        EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
        EXPECT_NE(err.str().find("\nTry \"an1x-breed "), std::string::npos);
        EXPECT_TRUE(out.str().empty());
    }
}

TEST_F(BreedTool, fileErrorsNameThePathAndReasonAndLeaveOutAlone) {
    const Bytes existing(100, 0x5A);
    WriteBytes(dir.File("o.an1"), existing);
    WriteBytes(dir.File("cut.an1"), Bytes(500, 1));

    EXPECT_EQ(Run({"classic", File("one.an1"), "1", File("cut.an1"), "1", "-o", File("o.an1")}),
              kExitFileError);
    EXPECT_EQ(WithoutForeignNotices(err.str()),
              "an1x-breed: " + File("cut.an1") +
                  ": Error Opening File (file ends inside the slot table)\n");
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), existing);

    EXPECT_EQ(Run({"chemical", File("missing.an1"), File("two.an1"), "-o", File("o.an1")}),
              kExitFileError);
    // This text is compared unfiltered: the missing first bank must end the call without a notice
    // about two.an1 before the error.
    EXPECT_EQ(err.str(), "an1x-breed: " + File("missing.an1") +
                             ": Error Opening File (No such file or directory)\n");

    const std::string badOut = File("no-such-folder/o.an1");
    EXPECT_EQ(Run({"chemical", File("one.an1"), File("two.an1"), "-o", badOut}), kExitFileError);
    EXPECT_EQ(WithoutForeignNotices(err.str()),
              "an1x-breed: " + badOut + ": Error Writing File (No such file or directory)\n");

    EXPECT_EQ(Run({"list", File("cut.an1")}), kExitFileError);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), existing);
}

} // namespace
} // namespace an1x::cli

namespace an1x::cli {
namespace {

// The bank the window's step saves from a fresh start of the program, with
// one.an1 loaded as the first bank.
class ClimbTool : public BreedTool {
protected:
    // The session is new for each call, so `step` starts from the defaults, as a run of the tool
    // does. Options have to be set inside `step`, before it breeds.
    Bytes SavedAfter(const std::function<void(BreedingSession&)>& step) {
        BreedingSession session;
        EXPECT_TRUE(session.LoadBank(BankList::First, File("one.an1"), reason));
        step(session);
        EXPECT_TRUE(session.SaveBank(BankList::Offspring, File("expected.an1"), reason));
        return ReadBytes(dir.File("expected.an1"));
    }

    SoundCopy SoundAt(BreedingSession& session, int slot) {
        const CAN1xEditDoc& bank = session.Bank(BankList::First);
        return {bank.Sound(slot), bank.Supplement(slot)};
    }
};

TEST_F(ClimbTool, climbBreedsWhatTheSessionClimbsFromThePicks) {
    ASSERT_EQ(Run({"climb", File("one.an1"), "--picks", "3,10,5", "--previous", "8", "--keep",
                   "scene2", "-o", File("o.an1")}),
              kExitSuccess);
    EXPECT_TRUE(out.str().empty() && WithoutForeignNotices(err.str()).empty());
    // Picks 3, 10 and 5 become slots 2, 9 and 4 in the order given. --previous 8 names no file and
    // so means position 8 of the same bank, slot 7.
    const Bytes expected = SavedAfter([this](BreedingSession& session) {
        BreedingOptions options;
        options.SetKept(SoundSection::Scene2);
        session.SetOptions(options);
        EXPECT_TRUE(session.Climb({{SoundAt(session, 2), SoundAt(session, 9), SoundAt(session, 4)},
                                   SoundAt(session, 7)}));
    });
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), expected);

    ASSERT_EQ(Run({"climb", File("one.an1"), "--picks", "3", "--seed", "9", "-o", File("o.an1")}),
              kExitSuccess);
    EXPECT_NE(ReadBytes(dir.File("o.an1")), expected);
}

// --lock names parameters as `show` prints them, in any case, and combines
// with --keep, in climbs as in mutations.
TEST_F(ClimbTool, locksBreedWhatTheSessionBreedsWithTheSameLocks) {
    const std::string locks = "scene 1 vco1 pitch coarse,Tempo,Scene 2 VCF Type";
    std::string unknown;
    BreedingOptions options;
    options.SetLocked(*ParseLockList(locks, unknown));
    options.SetGroupKept(sound::Group::Lfo);
    ASSERT_EQ(Run({"climb", File("one.an1"), "--picks", "3,10", "--lock", locks, "--keep", "lfo",
                   "-o", File("o.an1")}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), SavedAfter([&](BreedingSession& session) {
                  session.SetOptions(options);
                  EXPECT_TRUE(session.Climb({{SoundAt(session, 2), SoundAt(session, 9)}, {}}));
              }));
    ASSERT_EQ(Run({"mutate", File("one.an1"), "4", "--strength", "wild", "--lock", locks, "--keep",
                   "lfo", "-o", File("o.an1")}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), SavedAfter([&](BreedingSession& session) {
                  session.SetOptions(options);
                  session.SetMutationStrength(kWild);
                  session.Select(BankList::First, 3);
                  EXPECT_TRUE(session.Mutate(true));
              }));
}

// Three rounds in the window, each climbed from the round before, against
// three runs of the tool, each from the file the one before wrote, with the
// round before's A from its own file: the same bytes every round.
TEST_F(ClimbTool, goesOnFromAnyRoundAsTheWindowClimbs) {
    BreedingSession window;
    ASSERT_TRUE(window.LoadBank(BankList::First, File("one.an1"), reason));
    window.Select(BankList::First, 2);
    ASSERT_TRUE(window.Mutate(true));
    // r0.an1 is the round both sides start from: the window goes on in memory, the tool from this
    // file.
    ASSERT_TRUE(window.SaveBank(BankList::Offspring, File("r0.an1"), reason));
    const std::vector<std::vector<int>> picks = {{5, 9, 20}, {2, 7}, {4}};
    std::string previous;
    for (std::size_t round = 0; round < picks.size(); ++round) {
        std::string list;
        for (std::size_t k = 0; k < picks[round].size(); ++k) {
            // k gives the pick its rank, so the marks in the window follow the same order as the
            // list passed to --picks.
            ASSERT_TRUE(window.MarkPick(picks[round][k] - 1, k));
            list += (k == 0 ? "" : ",") + std::to_string(picks[round][k]);
        }
        ASSERT_TRUE(window.Climb(true));
        const std::string in = File("r" + std::to_string(round) + ".an1");
        const std::string out = File("r" + std::to_string(round + 1) + ".an1");
        std::vector<std::string> call = {"climb", in, "--picks", list, "-o", out};
        if (!previous.empty()) {
            call.push_back("--previous");
            call.push_back(previous);
        }
        // Each run of the tool is a fresh start with the default seed, while the window is one
        // session throughout. The bytes match only if a climb in the session does not depend on
        // random numbers drawn in earlier rounds.
        ASSERT_EQ(Run(call), kExitSuccess) << err.str();
        ASSERT_TRUE(window.SaveBank(BankList::Offspring, File("expected.an1"), reason));
        EXPECT_EQ(ReadBytes(dir.File("r" + std::to_string(round + 1) + ".an1")),
                  ReadBytes(dir.File("expected.an1")))
            << "round " << round + 1;
        // The next run gets this round's first pick by file and position. After the first pass
        // that is position 5 of r0.an1, so the second run climbs r1.an1 with picks 2,7 and
        // r0.an1:5 as the previous one.
        previous = in + ":" + std::to_string(picks[round][0]);
    }
}

// Picks holding values the synth refuses: `check` finds none in the round
// climbed from them, nor in a constriction of it.
TEST_F(ClimbTool, breedsOnlyValuesTheSynthAcceptsWhateverThePicksHeld) {
    Bytes bank = ReadBytes(dir.File("one.an1"));
    // Each of the two sounds gets 38 bytes of 0x7F, at 40 to 299 in steps of 7. Some must land on
    // parameters that do not take this value, which the first check confirms.
    for (const int slot : {0, 1})
        for (std::size_t at = 40; at < 300; at += 7)
            bank[SoundOffset(slot) + at] = 0x7F;
    WriteBytes(dir.File("odd.an1"), bank);
    ASSERT_EQ(Run({"check", File("odd.an1")}), 1) << "the picks hold values outside";
    // A climb writes a whole new round, so none of the picks' odd values may be left in it.
    // Constricting keeps positions 1 and 2 as they are, and with them their values outside the
    // ranges.
    ASSERT_EQ(Run({"climb", File("odd.an1"), "--picks", "1,2", "-o", File("o.an1")}), kExitSuccess);
    EXPECT_EQ(Run({"check", File("o.an1")}), kExitSuccess) << out.str();
    ASSERT_EQ(Run({"constrict", File("odd.an1"), "--drop", "3-128", "--jump", "much-bigger", "-o",
                   File("c.an1")}),
              kExitSuccess);
    EXPECT_EQ(Run({"check", File("c.an1")}), 1) << "the sounds left stay as they were";
    std::istringstream lines(out.str());
    // Apart from lines that say "outside the synth's ranges", each line must name position 1 or 2.
    // The space after the number matters: ": 1 " does not match position 12 or 100.
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" outside the synth's ranges") != std::string::npos)
            continue;
        EXPECT_TRUE(line.find(": 1 ") != std::string::npos ||
                    line.find(": 2 ") != std::string::npos)
            << line;
    }
}

TEST_F(ClimbTool, reportsEachChildsRecipeAndPicks) {
    ASSERT_EQ(Run({"climb", File("one.an1"), "--picks", "3,10", "--previous", "8", "--report",
                   File("r.csv"), "-o", File("o.an1")}),
              kExitSuccess);
    const Bytes report = ReadBytes(dir.File("r.csv"));
    const std::string text(report.begin(), report.end());
    EXPECT_TRUE(text.starts_with("position,recipe,picks\n1,")) << text.substr(0, 80);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 129);
    // The recipe holds a comma and is therefore quoted, while picks are separated by a space, so a
    // row keeps its three columns.
    EXPECT_NE(text.find(",\"A+B, mutated "), std::string::npos);
    // With --picks 3,10 and --previous 8, A is 3, B is 10 and Z is 8.
    EXPECT_NE(text.find(",3 10\n"), std::string::npos);
    EXPECT_NE(text.find(",3 8\n"), std::string::npos) << "A-Z grew from A and Z";
}

TEST_F(ClimbTool, refusesPicksThatHoldNoSoundAndWritesNothing) {
    WriteBytes(dir.File("few.an1"), MakeBankFile(10, true, 3));
    // Positions 20 and 1 to 10 lie within 1 to 128, so the arguments are valid in themselves. Only
    // the bank, which announces 10 sounds, shows that a pick is empty or that no sound would be
    // left. These are therefore file errors, unlike a drop of 1-128, which is refused as a usage
    // error.
    const std::vector<std::vector<std::string>> calls = {
        {"climb", File("few.an1"), "--picks", "20", "-o", File("o.an1")},
        {"constrict", File("few.an1"), "--drop", "1-10", "-o", File("o.an1")},
        {"climb", File("one.an1"), "--picks", "1", "--previous", File("few.an1") + ":20", "-o",
         File("o.an1")},
    };
    for (const auto& call : calls) {
        err.str({});
        EXPECT_EQ(Run(call), kExitFileError) << testing::PrintToString(call);
        EXPECT_NE(err.str().find("holds"), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(dir.File("o.an1")));
    }
}

TEST_F(ClimbTool, constrictReplacesOnlyTheDroppedSounds) {
    ASSERT_EQ(Run({"constrict", File("one.an1"), "--drop", "1,4-120", "--mutation", "3", "-o",
                   File("o.an1")}),
              kExitSuccess);
    const Bytes expected = SavedAfter([](BreedingSession& session) {
        // Drops are marked in a round, so the bank is listed as one before the first mark is set.
        session.ListAsRound(session.Bank(BankList::First));
        session.MarkDrop(0, true);
        // The run 4-120 is indexes 3 to 119; together with position 1 this leaves positions 2, 3
        // and 121 to 128.
        for (int position = 3; position < 120; ++position)
            session.MarkDrop(position, true);
        EXPECT_TRUE(session.Constrict(3));
    });
    EXPECT_EQ(ReadBytes(dir.File("o.an1")), expected);
    const Bytes before = ReadBytes(dir.File("one.an1"));
    const Bytes after = ReadBytes(dir.File("o.an1"));
    // Slots 2 and 120 lie directly before and after the dropped run, where a limit off by one
    // would show; 127 is the end of the bank.
    for (const int kept : {1, 2, 120, 127})
        EXPECT_TRUE(std::equal(
            after.begin() + static_cast<std::ptrdiff_t>(SoundOffset(kept)),
            after.begin() + static_cast<std::ptrdiff_t>(SoundOffset(kept) + bankfile::kSoundSize),
            before.begin() + static_cast<std::ptrdiff_t>(SoundOffset(kept))))
            << "position " << kept + 1;
}

// One rule for what options take, in every option, and the help says it:
// words in any case, lists separated by commas, a list of positions with
// runs ("1-3") where it takes positions.
TEST_F(ClimbTool, everyOptionTakesWordsInAnyCaseAndRunsOfPositions) {
    const std::string bank = File("one.an1");
    // `call` ends with an option that still lacks its value. The loop appends each of the two
    // spellings in turn and expects the same bytes from both.
    const struct {
        std::vector<std::string> call;
        std::string written; // the value as the call writes it
        std::string plain;   // the same in lower case, positions one by one
    } cases[] = {
        {{"climb", bank, "--picks"}, "1-3", "1,2,3"},
        {{"climb", bank, "--picks", "1", "--jump"}, "Much-Bigger", "much-bigger"},
        {{"constrict", bank, "--drop"}, "4-6,9", "4,5,6,9"},
        {{"mutate", bank, "2", "--strength"}, "WILD", "wild"},
        {{"mutate", bank, "2", "--strength"}, "Gentle", "gentle"},
        {{"mutate", bank, "2", "--keep"}, "FILTER,Seq", "filter,seq"},
        {{"classic", bank, "1", bank, "2", "--keep"}, "Scene1", "scene1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> call = c.call;
        call.insert(call.end(), {c.plain, "-o", File("plain.an1")});
        ASSERT_EQ(Run(call), kExitSuccess) << c.plain << ' ' << err.str();
        call = c.call;
        call.insert(call.end(), {c.written, "-o", File("written.an1")});
        ASSERT_EQ(Run(call), kExitSuccess) << c.written << ' ' << err.str();
        EXPECT_EQ(ReadBytes(dir.File("written.an1")), ReadBytes(dir.File("plain.an1")))
            << c.written;
    }
    ASSERT_EQ(Run({"--help"}), kExitSuccess);
    EXPECT_NE(out.str().find("any case"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"climb", "--help"}), kExitSuccess);
    EXPECT_NE(out.str().find("\"1-3\" for a run"), std::string::npos) << out.str();
}

TEST_F(ClimbTool, badPicksAndDropsAreUsageErrorsThatLeaveOutAlone) {
    // A climb takes one to three different picks from 1 to 128; a drop list must leave at least
    // one position, run upwards and have no empty item. Each row breaks one of these rules or
    // omits the required option.
    const std::vector<std::vector<std::string>> calls = {
        {"climb", File("one.an1"), "-o", File("o.an1")},
        {"climb", File("one.an1"), "--picks", "1,2,3,4", "-o", File("o.an1")},
        {"climb", File("one.an1"), "--picks", "2,2", "-o", File("o.an1")},
        {"climb", File("one.an1"), "--picks", "0", "-o", File("o.an1")},
        {"climb", File("one.an1"), "--picks", "1", "--previous", "129", "-o", File("o.an1")},
        {"constrict", File("one.an1"), "--drop", "1-128", "-o", File("o.an1")},
        {"constrict", File("one.an1"), "--drop", "9-3", "-o", File("o.an1")},
        {"constrict", File("one.an1"), "--drop", "3,", "-o", File("o.an1")},
        {"constrict", File("one.an1"), "-o", File("o.an1")},
    };
    for (const auto& call : calls) {
        EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
        EXPECT_FALSE(std::filesystem::exists(dir.File("o.an1")));
    }
}

} // namespace
} // namespace an1x::cli
