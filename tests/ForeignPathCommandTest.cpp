#include "BankFixtures.h"
#include "ExpectedDumps.h"
#include "FakeSynth.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedTool.h"
#include "cli/MidiSystem.h"
#include "cli/Utf8Path.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <utility>

namespace an1x::cli {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The files of one run, each named in place of a word of a call: two bank
// files "{1}" and "{2}", a SysEx file "{S}" and the output "{O}", to which
// a call may add an extension.
struct Files {
    fs::path bank1;
    fs::path bank2;
    fs::path sysex;
    fs::path output;
};

struct ToolRun {
    int code;
    std::string out;
    std::string err;
    Bytes written;
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Runs `words` on `files`, given as UTF-8 as the command line gives them;
// the paths in what it prints are turned back into their words.
ToolRun RunOn(const Files& files, std::vector<std::string> words) {
    const std::pair<std::string, std::string> names[] = {{"{1}", Utf8(files.bank1)},
                                                         {"{2}", Utf8(files.bank2)},
                                                         {"{S}", Utf8(files.sysex)},
                                                         {"{O}", Utf8(files.output)}};
    for (std::string& word : words)
        for (const auto& [token, path] : names)
            ReplaceAll(word, token, path);
    const auto dashO = std::find(words.begin(), words.end(), "-o");
    const fs::path output = dashO < words.end() - 1 ? PathFromUtf8(dashO[1]) : fs::path();
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run{RunBreedTool(words, out, err), out.str(), err.str(), {}};
    for (const auto& [token, path] : names) {
        ReplaceAll(run.out, path, token);
        ReplaceAll(run.err, path, token);
    }
    if (fs::is_regular_file(output)) {
        run.written = ReadBytes(output);
        fs::remove(output);
    }
    return run;
}

struct Call {
    std::vector<std::string> words;
    int code;
};

const Call kCalls[] = {
    {{"list", "{1}"}, kExitSuccess},
    {{"info", "{2}"}, kExitSuccess},
    {{"classic", "{1}", "5", "{2}", "9", "-o", "{O}"}, kExitSuccess},
    {{"chemical", "{1}", "{2}", "--disperse1", "3", "-o", "{O}"}, kExitSuccess},
    {{"syx", "{2}", "-o", "{O}.syx"}, kExitSuccess},
    {{"syx", "{1}", "--slot", "4", "-o", "{O}.syx"}, kExitSuccess},
    {{"convert", "{1}", "-o", "{O}.syx"}, kExitSuccess},
    {{"convert", "{S}", "-o", "{O}.an1"}, kExitSuccess},
    {{"list", "{S}"}, kExitSuccess},
    {{"info", "{S}"}, kExitSuccess},
    {{"classic", "{S}", "2", "{1}", "7", "-o", "{O}"}, kExitSuccess},
    {{"list", "{1}x"}, kExitFileError},
    {{"classic", "{1}", "1", "{2}x", "1", "-o", "{O}"}, kExitFileError},
    {{"chemical", "{1}", "{2}", "-o", "{O}x/out.an1"}, kExitFileError},
    {{"send", "{1}", "--port", "um-one"}, kExitSuccess},
    {{"send", "{S}", "--slot", "3", "--port", "um-one"}, kExitSuccess},
    {{"send", "{1}x", "--port", "um-one"}, kExitFileError},
    {{"receive", "-o", "{O}.an1", "--port", "um-one"}, kExitSuccess},
    {{"receive", "-o", "{O}.syx", "--port", "um-one"}, kExitSuccess},
    {{"receive", "-o", "{O}x/out.syx", "--port", "um-one"}, kExitFileError},
};

// Every command on banks in a folder, and of names, in a script that the
// Western Windows code page cannot hold does what it does on plain names.
class ForeignPathCommand : public testing::TestWithParam<ForeignName> {
protected:
    // The demo banks, and the second as SysEx, in `folder` under the names
    // `stem` 1.an1, 2.an1, 2.syx; the output is `stem` out.
    Files Copies(const fs::path& folder, const char8_t* stem) {
        const Files files{folder / NamePath(stem, u8" 1.an1"), folder / NamePath(stem, u8" 2.an1"),
                          folder / NamePath(stem, u8" 2.syx"), folder / NamePath(stem, u8" out")};
        fs::create_directory(folder);
        const fs::path examples = AN1X_EXAMPLES_DIR;
        fs::copy_file(examples / "demo-keys-and-pads.an1", files.bank1);
        fs::copy_file(examples / "demo-bass-and-leads.an1", files.bank2);
        const auto bank = std::make_unique<CAN1xEditDoc>();
        EXPECT_EQ(bank->Load(files.bank2, reason), 1);
        WriteBytes(files.sysex, sysex::Concatenate(test::BankMessages(*bank, 1)));
        return files;
    }

    // send and receive reach a synth that holds the first demo bank.
    void SetUp() override {
        const auto bank = std::make_unique<CAN1xEditDoc>();
        ASSERT_EQ(bank->Load(fs::path(AN1X_EXAMPLES_DIR) / "demo-keys-and-pads.an1", reason), 1);
        synth = std::make_shared<FakeSynth>(SynthStandIn(*bank));
        previous = SetMidiSystemMaker([this] {
            return MidiSystem{std::shared_ptr<midi::MidiInput>(synth, &synth->input),
                              std::shared_ptr<midi::MidiOutput>(synth, &synth->output),
                              [](std::chrono::milliseconds) {}};
        });
    }
    void TearDown() override { SetMidiSystemMaker(previous); }

    TempDir dir;
    std::string reason;
    std::shared_ptr<FakeSynth> synth;
    MidiSystemMaker previous;
};

TEST_P(ForeignPathCommand, doesWhatItDoesOnPlainNames) {
    const char8_t* name = GetParam().name;
    const Files plain = Copies(dir.Path() / "plain", u8"bank");
    const Files foreign = Copies(dir.Path() / NamePath(name), name);
    for (const Call& call : kCalls) {
        const std::string shown = testing::PrintToString(call.words);
        synth->sent.clear();
        const ToolRun expected = RunOn(plain, call.words);
        ASSERT_EQ(expected.code, call.code) << shown << expected.err;
        const std::vector<Bytes> sent = std::exchange(synth->sent, {});
        const ToolRun run = RunOn(foreign, call.words);
        EXPECT_EQ(run.code, expected.code) << shown;
        EXPECT_EQ(run.out, expected.out) << shown;
        EXPECT_EQ(run.err, expected.err) << shown;
        EXPECT_TRUE(run.written == expected.written) << shown;
        EXPECT_TRUE(synth->sent == sent) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ForeignPathCommand, testing::ValuesIn(kForeignNames),
                         [](const auto& info) { return std::string(info.param.script); });

} // namespace
} // namespace an1x::cli
