/*
 * Runs the tool's commands inside the test process on banks written to a temporary directory, and
 * checks the exit status, the printed text and the files that result. The fixture saves one small
 * bank before each test, and tests that need another one derive it from that bank or build it
 * themselves. For breeding, the same work is done a second time through a BreedingSession and the
 * two offspring banks are compared whole, so options, selection and seed must agree on both sides.
 */
#include "BankFixtures.h"
#include "SoundFixtures.h"
#include "bank/BankCodec.h"
#include "bank/CAN1xEditDoc.h"
#include "breeding/session/BreedingSession.h"
#include "cli/BreedTool.h"
#include "sound/ParameterTable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using namespace test;

// Line breaks are dropped and a final one adds no empty entry, so the size of the result is the
// number of printed lines; empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A bank whose sounds 1 and 2 hold legal values and differ in two
// parameters; sound 3 holds two values the synth refuses; the rest are empty.
class SoundCommands : public testing::Test {
protected:
    // Save returns 1 on success. A failed ASSERT in SetUp also keeps the test body from running,
    // so no test goes on without its bank.
    void SetUp() override {
        auto bank = std::make_unique<CAN1xEditDoc>();
        TestSound sound = TestSound::Lowest();
        std::copy_n("Icy Bell  ", 10, sound.sound.begin());
        sound.Set("Tempo", 120);
        sound.Set("VCF Type", 1, sound::Scene::Second);
        Put(*bank, 0, sound);
        // The same object is edited further and stored again, so the edits add up: position 2
        // differs from position 1 in just these two values, and position 3 keeps both and adds its
        // two bad ones.
        sound.Set("Tempo", 39);
        sound.Set("VCF Type", 5, sound::Scene::Second);
        Put(*bank, 1, sound);
        sound.Set("Step Seq Length", 17);
        // The byte is written at the parameter's offset instead of through Set, so 200 lands in
        // the record as it is.
        sound.sound[ParameterNamed("LFO1 Wave", sound::Scene::First).offset] = 200;
        Put(*bank, 2, sound);
        // The header has to announce sounds: with a count of 0 the commands say that the file does
        // not look like a bank, as the silent file in a later test shows.
        bank->Contents().soundCount = 128;
        ASSERT_EQ(bank->Save(File("bank.an1"), reason), 1);
    }

    // Slots count from 0 while positions on the command line count from 1, so slot 1 is position
    // "2" in a call. Both records are copied because a sound is made of the two together.
    static void Put(CAN1xEditDoc& bank, int slot, const TestSound& sound) {
        bank.Sound(slot) = sound.sound;
        bank.Supplement(slot) = sound.supplement;
    }

    // Both streams are emptied first, so the checks after a call see the text of that call alone.
    // Read out and err before the next Run, which discards them.
    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return RunBreedTool(args, out, err);
    }

    std::string File(const std::string& name) const { return dir.File(name).string(); }

    TempDir dir;
    std::string reason;
    std::ostringstream out;
    std::ostringstream err;
};

// The fields are separated by tabs: offset in the record, group, name, stored value and the value
// as the synth shows it. For the voice name the last two are the same ten characters, trailing
// spaces included.
TEST_F(SoundCommands, showPrintsEveryParameterInRecordOrder) {
    ASSERT_EQ(Run({"show", File("bank.an1"), "1"}), kExitSuccess);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), sound::kParameters.size());
    EXPECT_EQ(lines[0], "0\tname\tVoice Name\tIcy Bell  \tIcy Bell  ");
    EXPECT_EQ(lines[7], "16\tarp\tTempo\t120\t120 BPM");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1038\tfilter\tScene 2 VCF Type\t1\tLPF18"),
              lines.end());
    EXPECT_EQ(lines.back(), "1173\tseq\tStep Seq Ctrl Change Value 16\t0\t0");
}

TEST_F(SoundCommands, showDiffPrintsOnlyWhatDiffersSideBySide) {
    // The status is 1 because differences were found, not because the call failed; comparing
    // position 2 with itself below gives success and no output.
    ASSERT_EQ(Run({"show", File("bank.an1"), "1", "--diff", File("bank.an1"), "2"}), 1);
    // The stored value and its reading come first for the left sound and then for the right one,
    // so Tempo goes from 120, read as 120 BPM, to 39, read as MIDI.
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "16\tarp\tTempo\t120\t120 BPM\t39\tMIDI",
                                    "1038\tfilter\tScene 2 VCF Type\t1\tLPF18\t5\tBEF",
                                }));
    ASSERT_EQ(Run({"show", File("bank.an1"), "2", "--diff", File("bank.an1"), "2"}), kExitSuccess);
    EXPECT_EQ(out.str(), "");
}

TEST_F(SoundCommands, checkListsValuesOutsideTheRangesAndExitsOneForAny) {
    EXPECT_EQ(Run({"check", File("bank.an1")}), 1);
    const std::string path = File("bank.an1");
    // The findings come in record order, not in the order SetUp made them: Step Seq Length was set
    // before LFO1 Wave but is listed after it. The number after the path is the position, counted
    // from 1.
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    path + ": 3 Icy Bell: Scene 1 LFO1 Wave = 200 (range 0-20)",
                                    path + ": 3 Icy Bell: Step Seq Length = 17 (range 1-16)",
                                    "2 values lie outside the synth's ranges",
                                }));
    // The same sounds without the third: nothing to say.
    auto bank = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(bank->Load(path, reason), 1);
    bank->Sound(2).fill(0);
    bank->Supplement(2).fill(0);
    ASSERT_EQ(bank->Save(File("good.an1"), reason), 1);
    // The bank is named twice, and there is still one summary line, which counts for the files
    // together.
    EXPECT_EQ(Run({"check", File("good.an1"), File("good.an1")}), kExitSuccess);
    EXPECT_EQ(out.str(), "0 values lie outside the synth's ranges\n");
}

TEST_F(SoundCommands, checkJudgesEachValueByTheRangeItsOwnTypeGives) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    TestSound sound = TestSound::Lowest();
    std::copy_n("Phase Pad ", 10, sound.sound.begin());
    sound.Set("Vari FX Type", 4);    // phaser: Stage takes 0-2
    sound.Set("Vari FX Param 5", 3); // the widest range of any type takes it
    sound.Set("Delay Type", 2);      // echo, which does not use Param 7
    sound.Set("Delay Param 6", 34);  // its LPF
    sound.Set("Delay Param 7", 0);
    // Just one finding may come out of this sound. Phaser narrows Param 5 to 0-2, so 3 is
    // reported, although another type would accept it; the two echo values must pass, the 0 in
    // Param 7 because echo does not use it.
    Put(*bank, 0, sound);
    bank->Contents().soundCount = 128;
    ASSERT_EQ(bank->Save(File("phaser.an1"), reason), 1);
    EXPECT_EQ(Run({"check", File("phaser.an1")}), 1);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  File("phaser.an1") + ": 1 Phase Pad: Vari FX Param 5 = 3 (range 0-2 for phaser)",
                  "1 value lies outside the synth's ranges",
              }));
}

// check: 0 no findings, 1 findings, 2 trouble; show --diff as diff does.
TEST_F(SoundCommands, exitsAsAShellUserExpects) {
    auto good = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(good->Load(File("bank.an1"), reason), 1);
    good->Sound(2).fill(0);
    good->Supplement(2).fill(0);
    ASSERT_EQ(good->Save(File("good.an1"), reason), 1);
    const std::string bank = File("bank.an1");
    const std::string missing = File("missing.an1");
    // Trouble outranks findings: a missing file gives 2 whether it stands before or after the
    // readable bank, and even when that bank alone would give 1. Incomplete calls give 2 as well.
    const struct {
        std::vector<std::string> call;
        int status;
    } cases[] = {
        {{"check", File("good.an1")}, 0},
        {{"check", bank}, 1},
        {{"check", File("good.an1"), missing}, 2},
        {{"check", missing, bank}, 2},
        {{"check"}, 2},
        {{"show", bank, "1", "--diff", bank, "1"}, 0},
        {{"show", bank, "1", "--diff", bank, "2"}, 1},
        {{"show", bank, "1", "--diff", missing, "1"}, 2},
        {{"show", missing, "1", "--diff", bank, "1"}, 2},
        {{"show", bank, "1", "--diff", bank}, 2},
        {{"show", bank, "1"}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.call), c.status) << testing::PrintToString(c.call);
    }
}

TEST_F(SoundCommands, checkNamesEachBankItCannotReadAndChecksTheOthers) {
    const std::string missing = File("missing.an1");
    const std::string other = File("other.an1");
    // The readable bank stands between two missing ones, so a command that stopped at its first
    // failure would lose both the findings and the second name.
    ASSERT_EQ(Run({"check", missing, File("bank.an1"), other}), 2);
    EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(other), std::string::npos) << err.str();
    // The readable bank's findings are all there.
    EXPECT_NE(out.str().find("2 values lie outside the synth's ranges"), std::string::npos)
        << out.str();
}

TEST_F(SoundCommands, mutateBreedsWhatTheSessionBreeds) {
    ASSERT_EQ(Run({"mutate", File("bank.an1"), "2", "--strength", "wild", "--depth", "5", "--keep",
                   "filter,seq", "--seed", "9", "-o", File("kids.an1")}),
              kExitSuccess)
        << err.str();
    // The seed has to be the one given with --seed, or the two sides draw different children.
    BreedingSession session(9);
    ASSERT_TRUE(session.LoadBank(BankList::First, dir.File("bank.an1"), reason));
    // Index 1 is the position called "2" on the command line.
    session.Select(BankList::First, 1);
    BreedingOptions options;
    // The two words after --keep reach different settings: filter is a parameter group, seq is a
    // section of the sound.
    options.SetGroupKept(sound::Group::Filter);
    options.SetKept(SoundSection::StepSequence);
    session.SetOptions(options);
    // An explicit --depth replaces the depth that comes with the wild strength, while the rate
    // stays that of kWild.
    session.SetMutationStrength({kWild.rate, 5});
    ASSERT_TRUE(session.Mutate(true));
    auto written = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(written->Load(dir.File("kids.an1"), reason), 1);
    EXPECT_EQ(written->Contents(), session.Bank(BankList::Offspring).Contents());
}

// Nothing is bred from a position that holds no sound: classic and mutate
// refuse it and write nothing; chemical crosses every position as ever and
// says how many children came from an empty one.
TEST_F(SoundCommands, breedingFromAPositionThatHoldsNoSoundIsRefusedOrTold) {
    const std::string bank = File("bank.an1");
    const std::string kids = File("kids.an1");
    // In the last case both positions are empty, and the message names the first parent. The paths
    // are only text at this point, so other.an1 need not exist until it is copied below.
    const struct {
        std::vector<std::string> call;
        std::string message;
    } refused[] = {
        {{"mutate", bank, "4", "-o", kids},
         "an1x-breed: " + bank + ": position 4 holds no sound\n"},
        {{"classic", bank, "1", File("other.an1"), "9", "-o", kids},
         "an1x-breed: " + File("other.an1") + ": position 9 holds no sound\n"},
        {{"classic", bank, "5", File("other.an1"), "9", "-o", kids},
         "an1x-breed: " + bank + ": position 5 holds no sound\n"},
    };
    std::filesystem::copy_file(dir.File("bank.an1"), dir.File("other.an1"));
    // The refused calls have to run before chemical, which writes kids.an1: from then on the file
    // exists and its absence would prove nothing.
    for (const auto& c : refused) {
        EXPECT_EQ(Run(c.call), kExitFileError) << c.call[0];
        EXPECT_EQ(err.str(), c.message);
        EXPECT_FALSE(std::filesystem::exists(dir.File("kids.an1")));
    }
    ASSERT_EQ(Run({"chemical", bank, File("other.an1"), "-o", kids}), kExitSuccess);
    // Both banks are the same copy with sounds in positions 1 to 3, so 128 - 3 = 125 children have
    // an empty position behind them.
    EXPECT_EQ(err.str(), "an1x-breed: 125 children come from a position that holds no sound in "
                         "one bank or both\n");
    ASSERT_EQ(Run({"classic", bank, "1", File("other.an1"), "3", "-o", kids}), kExitSuccess);
    EXPECT_EQ(err.str(), "");
}

// A bank of random bytes is no bank of the synth's sounds: the breeding
// commands say so once for each such bank, and never of the demo banks.
TEST_F(SoundCommands, breedingSaysOnceThatABankDoesNotLookLikeTheSynths) {
    WriteBytes(dir.File("noise.an1"), MakeBankFile(128, true, 3));
    const std::string notice = "an1x-breed: " + File("noise.an1") +
                               ": does not look like an AN1x bank: most of its sounds hold "
                               "values the synth does not accept\n";
    ASSERT_EQ(Run({"mutate", File("noise.an1"), "1", "-o", File("kids.an1")}), kExitSuccess);
    EXPECT_EQ(err.str(), notice);
    // Here the noise bank is the second parent. Comparing the whole error text shows that the
    // notice appears once and that nothing is said about the good bank.
    ASSERT_EQ(
        Run({"classic", File("bank.an1"), "1", File("noise.an1"), "1", "-o", File("kids.an1")}),
        kExitSuccess);
    EXPECT_EQ(err.str(), notice);
    const std::string examples = AN1X_EXAMPLES_DIR;
    ASSERT_EQ(Run({"chemical", examples + "/demo-keys-and-pads.an1",
                   examples + "/demo-bass-and-leads.an1", "-o", File("kids.an1")}),
              kExitSuccess);
    EXPECT_EQ(err.str(), "");
}

// Any file at all loads as a bank (its header says what to read), so a
// header that no editor of the format writes is told too, by every command
// that reads the file: a tag that holds other bytes than text, or no sound
// announced. The good bank's header is one an editor writes.
TEST_F(SoundCommands, everyCommandSaysThatAFileWithAForeignHeaderDoesNotLookLikeABank) {
    Bytes program = MakeBankFile(128, true);
    const Bytes elf = {0x7F, 'E', 'L', 'F', 0x02, 0x01, 0x01, 0x00, 0x00, 0x00};
    // Only the first ten bytes are replaced, so the file keeps the size and the remaining bytes of
    // a full bank and differs in its header.
    std::copy(elf.begin(), elf.end(), program.begin());
    Bytes empty(bankfile::AnnouncedFileSize(0, false), 0x00);
    // This local hides the fixture's member of the same name; the Load and WriteBank calls below
    // report into it.
    std::string reason;
    auto good = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(good->Load(File("bank.an1"), reason), 1);
    Bytes silent;
    // The sounds stay in the contents while the header announces none, which is the second kind of
    // foreign header.
    good->Contents().soundCount = 0;
    ASSERT_TRUE(WriteBank(good->Contents(), silent, reason));
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {{"program", program}, {"zeros", empty}, {"silent", silent}};
    for (const auto& file : files) {
        const std::string path = File(file.name);
        WriteBytes(path, file.bytes);
        const std::string notice = "an1x-breed: " + path + ": does not look like an AN1x bank: ";
        const std::vector<std::vector<std::string>> calls = {
            {"list", path},
            {"check", path},
            {"show", path, "1"},
            {"convert", path, "-o", File("out.an1")},
            {"mutate", path, "1", "-o", File("out.an1")},
            {"chemical", path, File("bank.an1"), "-o", File("out.an1")},
        };
        for (const std::vector<std::string>& call : calls) {
            // The status is left unchecked because some of these calls may fail for a reason of
            // their own, such as a position without a sound. Only the start of the error text is
            // compared, so the notice has to come first, before such a message.
            Run(call);
            EXPECT_EQ(err.str().substr(0, notice.size()), notice) << file.name << ' ' << call[0];
        }
    }
    for (const char* command : {"list", "check"}) {
        Run({command, File("bank.an1")});
        EXPECT_EQ(err.str(), "") << command;
    }
}

TEST_F(SoundCommands, newOptionsAreCheckedAndBelongToTheirCommands) {
    const std::string bank = File("bank.an1");
    // The calls fail for different reasons: missing or surplus arguments, a position below 1, a
    // rate above 100, an unknown strength or part name, and options of another command, such as
    // --whole with mutate or --depth with classic. One unknown name spoils a --keep list even
    // beside a known one.
    const std::vector<std::vector<std::string>> calls = {
        {"show", bank},
        {"show", bank, "0"},
        {"show", bank, "1", bank, "2"},
        {"show", bank, "1", "--diff", bank},
        {"check"},
        {"list", bank, "--diff"},
        {"mutate", bank, "1", "-o", File("o.an1"), "--strength", "mild"},
        {"mutate", bank, "1", "-o", File("o.an1"), "--rate", "101"},
        {"mutate", bank, "1", "-o", File("o.an1"), "--whole"},
        {"mutate", bank, "1", "-o", File("o.an1"), "--amount", "50"},
        {"classic", bank, "1", bank, "2", "-o", File("o.an1"), "--depth", "5"},
        {"classic", bank, "1", bank, "2", "-o", File("o.an1"), "--keep", "osc,flute"},
        {"list", bank, "--whole"},
    };
    for (const auto& call : calls)
        EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
    // Bad options must be found before the output is opened, so no call may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("o.an1")));
}

TEST_F(SoundCommands, wholeAndGroupsReachTheCrossing) {
    const std::string bank = File("bank.an1");
    ASSERT_EQ(Run({"classic", bank, "1", bank, "2", "--whole", "--keep", "effects,lfo", "-o",
                   File("o.an1")}),
              kExitSuccess);
    // No --seed is given and the session is built without one, so both sides must start from the
    // same default. The first list is not selected either, so its default selection has to be the
    // first position for the banks to match.
    BreedingSession session;
    ASSERT_TRUE(session.LoadBank(BankList::First, dir.File("bank.an1"), reason));
    ASSERT_TRUE(session.LoadBank(BankList::Second, dir.File("bank.an1"), reason));
    session.Select(BankList::Second, 1);
    BreedingOptions options;
    options.SetWhole(true);
    options.SetGroupKept(sound::Group::Effects);
    options.SetGroupKept(sound::Group::Lfo);
    session.SetOptions(options);
    ASSERT_TRUE(session.Generate(true));
    auto written = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(written->Load(dir.File("o.an1"), reason), 1);
    EXPECT_EQ(written->Contents(), session.Bank(BankList::Offspring).Contents());
    // Whole: the tempo is one parent's or the other's, never a byte blend.
    for (int slot = 0; slot < 128; ++slot) {
        // The view needs both records, as a parameter is looked up by an offset that can run on
        // from the sound into the supplement.
        const int tempo = sound::SoundView(written->Sound(slot), written->Supplement(slot))
                              .Value(ParameterNamed("Tempo"));
        EXPECT_TRUE(tempo >= 39 && tempo <= 120) << tempo;
    }
}

} // namespace
} // namespace an1x::cli
