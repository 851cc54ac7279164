// The file a command writes (-o OUT): its kind follows its name in every
// command, and it may never be one of the files the command reads.

#include "BankFixtures.h"
#include "ExpectedDumps.h"
#include "SynthStandIn.h"
#include "cli/BreedTool.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using test::Bytes;
namespace fs = std::filesystem;

class OutputFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(test::SendableBank(1)->Save(dir.File("one.an1"), reason), 1);
        ASSERT_EQ(test::SendableBank(2)->Save(dir.File("two.an1"), reason), 1);
    }

    int Run(const std::vector<std::string>& args) {
        out.str({});
        err.str({});
        return RunBreedTool(args, out, err);
    }

    std::string File(const std::string& name) const { return dir.File(name).string(); }

    // The SysEx that syx writes of the bank file `name` for `device`.
    Bytes SysexOf(const std::string& name, int device) {
        const auto bank = std::make_unique<CAN1xEditDoc>();
        EXPECT_EQ(bank->Load(dir.File(name), reason), 1);
        return sysex::Concatenate(test::BankMessages(*bank, device));
    }

    test::TempDir dir;
    std::string reason;
    std::ostringstream out;
    std::ostringstream err;
};

// classic and chemical write SysEx to a name ending in ".syx" as convert
// and the window do, for --device; a bank file to any other name.
TEST_F(OutputFile, breedingWritesTheKindThatOutsNameAsksFor) {
    const std::vector<std::string> classic = {"classic", File("one.an1"), "4", File("two.an1"),
                                              "9"};
    const std::vector<std::string> chemical = {"chemical", File("one.an1"), File("two.an1")};
    for (const auto& breed : {classic, chemical}) {
        const auto run = [&](std::vector<std::string> more) {
            std::vector<std::string> args = breed;
            args.insert(args.end(), more.begin(), more.end());
            return Run(args);
        };
        ASSERT_EQ(run({"-o", File("kids.an1")}), kExitSuccess) << err.str();
        const Bytes bank = test::ReadBytes(dir.File("kids.an1"));
        ASSERT_EQ(run({"-o", File("kids")}), kExitSuccess) << err.str();
        EXPECT_EQ(test::ReadBytes(dir.File("kids")), bank) << breed[0];
        ASSERT_EQ(run({"-o", File("kids.syx")}), kExitSuccess) << err.str();
        EXPECT_EQ(test::ReadBytes(dir.File("kids.syx")), SysexOf("kids.an1", 1)) << breed[0];
        ASSERT_EQ(run({"-o", File("KIDS.SYX"), "--device", "3"}), kExitSuccess) << err.str();
        EXPECT_EQ(test::ReadBytes(dir.File("KIDS.SYX")), SysexOf("kids.an1", 3)) << breed[0];
        EXPECT_EQ(run({"-o", File("kids.an1"), "--device", "3"}), kExitUsage) << breed[0];
    }
}

TEST_F(OutputFile, syxWritesOnlyToASysexName) {
    test::WriteBytes(dir.File("out.an1"), {1, 2});
    for (const char* name : {"out.an1", "out", "out.syx.an1"}) {
        EXPECT_EQ(Run({"syx", File("one.an1"), "-o", File(name)}), kExitUsage) << name;
        EXPECT_EQ(err.str().rfind("an1x-breed: syx writes SysEx files; OUT must end in .syx\n", 0),
                  0u)
            << err.str();
    }
    EXPECT_EQ(test::ReadBytes(dir.File("out.an1")), (Bytes{1, 2}));
    EXPECT_EQ(dir.Entries().size(), 3u);
    EXPECT_EQ(Run({"syx", File("one.an1"), "-o", File("out.Syx")}), kExitSuccess) << err.str();
}

// An OUT that is one of the inputs is refused before anything is read or
// written, however it is spelled: another path to the same file, a hard
// link or a symbolic link to it.
TEST_F(OutputFile, anOutThatIsAnInputIsAUsageErrorAndNothingIsWritten) {
    fs::create_directory(dir.File("sub"));
    fs::create_hard_link(dir.File("two.an1"), dir.File("hard.an1"));
    std::error_code linkError;
    fs::create_symlink(dir.File("one.an1"), dir.File("soft.syx"), linkError);
    ASSERT_EQ(Run({"syx", File("one.an1"), "-o", File("one.syx")}), kExitSuccess);
    const std::string respelled = (dir.File("sub") / ".." / "one.an1").string();

    const struct {
        std::vector<std::string> args;
        std::string output;
        std::string input;
    } cases[] = {
        {{"classic", File("one.an1"), "1", File("two.an1"), "3"}, File("one.an1"), File("one.an1")},
        {{"classic", File("one.an1"), "1", File("two.an1"), "3"},
         File("hard.an1"),
         File("two.an1")},
        {{"classic", File("one.an1"), "1", File("two.an1"), "3"}, respelled, File("one.an1")},
        {{"chemical", File("one.an1"), File("two.an1")}, File("two.an1"), File("two.an1")},
        {{"convert", File("one.syx")}, File("one.syx"), File("one.syx")},
        {{"syx", File("one.an1")}, File("soft.syx"), File("one.an1")},
    };
    const std::map<std::string, Bytes> before = {{"one.an1", test::ReadBytes(dir.File("one.an1"))},
                                                 {"two.an1", test::ReadBytes(dir.File("two.an1"))},
                                                 {"one.syx", test::ReadBytes(dir.File("one.syx"))}};
    const std::size_t entries = dir.Entries().size();
    for (const auto& c : cases) {
        if (c.output == File("soft.syx") && linkError)
            continue; // no symbolic links here
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", c.output});
        EXPECT_EQ(Run(args), kExitUsage) << c.output;
        EXPECT_EQ(err.str().rfind("an1x-breed: -o " + c.output + " is the input " + c.input +
                                      "; write to another file\n",
                                  0),
                  0u)
            << err.str();
    }
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(test::ReadBytes(dir.File(name)), bytes) << name;
    EXPECT_EQ(dir.Entries().size(), entries);
}

// Standard input that comes from OUT is caught as any other input is: by the
// file behind it, however OUT spells that file.
TEST_F(OutputFile, anOutThatIsTheFileOnStandardInputIsAUsageError) {
    fs::create_hard_link(dir.File("one.an1"), dir.File("hard.an1"));
    const Bytes one = test::ReadBytes(dir.File("one.an1"));
    const auto runOnInput = [&](std::vector<std::string> args, const std::string& output) {
        std::istringstream in(std::string(one.begin(), one.end()));
        err.str({});
        Console console(in, out, err);
        console.SetInputFile(dir.File("one.an1"));
        args.insert(args.end(), {"-o", output});
        return RunBreedTool(args, console);
    };
    const std::vector<std::string> calls[] = {
        {"mutate", "-", "1"},
        {"convert", "-"},
        {"classic", File("two.an1"), "1", "-", "2"},
        {"chemical", "-", File("two.an1")},
    };
    for (const auto& call : calls) {
        for (const std::string& output : {File("one.an1"), File("hard.an1")}) {
            EXPECT_EQ(runOnInput(call, output), kExitUsage) << call[0] << " -o " << output;
            EXPECT_EQ(err.str().rfind("an1x-breed: -o " + output +
                                          " is the file on standard input; write to another "
                                          "file\n",
                                      0),
                      0u)
                << err.str();
        }
        EXPECT_EQ(test::ReadBytes(dir.File("one.an1")), one) << call[0];
    }
    // Standard input from that file still goes anywhere else, and a call
    // that does not read standard input may write to it.
    EXPECT_EQ(runOnInput({"mutate", "-", "1"}, File("children.an1")), kExitSuccess) << err.str();
    EXPECT_EQ(runOnInput({"mutate", File("two.an1"), "1"}, File("one.an1")), kExitSuccess)
        << err.str();
}

// Standard output that goes to an input ("1<>BANK", ">> BANK") would write
// into it: every command that writes refuses "-o -" and the system's names
// for standard output then, by the file behind it; a pipe, or a file that
// is no input, takes the bank.
TEST_F(OutputFile, standardOutputThatIsAnInputIsAUsageError) {
    fs::create_hard_link(dir.File("one.an1"), dir.File("hard.an1"));
    ASSERT_EQ(Run({"syx", File("one.an1"), "-o", File("one.syx")}), kExitSuccess);
    const Bytes one = test::ReadBytes(dir.File("one.an1"));
    const Bytes sysex = test::ReadBytes(dir.File("one.syx"));
    const auto runInto = [&](std::vector<std::string> args, const std::string& output,
                             const std::string& outputFile) {
        std::istringstream in(std::string(one.begin(), one.end()));
        out.str({});
        err.str({});
        Console console(in, out, err);
        console.SetInputFile(dir.File("one.an1"));
        console.SetOutputFile(outputFile);
        args.insert(args.end(), {"-o", output});
        return RunBreedTool(args, console);
    };
    const struct {
        std::vector<std::string> call;
        std::string input; // as the message names it
    } calls[] = {
        {{"mutate", File("one.an1"), "1"}, "the input " + File("one.an1")},
        {{"classic", File("two.an1"), "1", File("one.an1"), "2"}, "the input " + File("one.an1")},
        {{"chemical", File("two.an1"), File("one.an1")}, "the input " + File("one.an1")},
        {{"convert", File("one.syx")}, "the input " + File("one.syx")},
        {{"syx", File("one.an1")}, "the input " + File("one.an1")},
        {{"mutate", "-", "1"}, "the file on standard input"},
    };
    for (const auto& c : calls) {
        const std::string file = c.call[1] == File("one.syx") ? File("one.syx") : File("hard.an1");
        for (const std::string output : {"-", "/dev/stdout"}) {
            EXPECT_EQ(runInto(c.call, output, file), kExitUsage) << c.call[0] << ' ' << output;
            EXPECT_EQ(err.str().rfind("an1x-breed: -o " + output +
                                          " writes to standard output, which is " + c.input +
                                          "; write to another file\n",
                                      0),
                      0u)
                << err.str();
            EXPECT_TRUE(out.str().empty()) << c.call[0];
        }
    }
    EXPECT_EQ(test::ReadBytes(dir.File("one.an1")), one);
    EXPECT_EQ(test::ReadBytes(dir.File("one.syx")), sysex);
    // Into a file that is no input, or a pipe, the bank goes.
    EXPECT_EQ(runInto({"mutate", File("one.an1"), "1"}, "-", File("one.syx")), kExitSuccess)
        << err.str();
    EXPECT_EQ(runInto({"mutate", File("one.an1"), "1"}, "-", ""), kExitSuccess) << err.str();
    EXPECT_FALSE(out.str().empty());
}

} // namespace
} // namespace an1x::cli
