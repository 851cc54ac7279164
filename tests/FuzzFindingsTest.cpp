#include "BankFixtures.h"
#include "BankRoundTrip.h"
#include "CommandLineCheck.h"
#include "InputLimit.h"
#include "SeedBanks.h"
#include "SeedCommandLines.h"
#include "SeedSysexFiles.h"
#include "SysexRoundTrip.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace an1x {
namespace {

using Check = std::function<std::string(std::span<const std::uint8_t>)>;

// Each fuzz target: the folder its findings are kept in, its check and the
// seeds it starts from.
struct Target {
    const char* name;
    Check check;
    std::vector<fuzz::Seed> (*seeds)();
    std::size_t inputLimit;
};

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"bank", fuzz::CheckBankRoundTrip, fuzz::MakeSeedBanks, fuzz::kBankInputLimit},
        {"command-line", fuzz::CheckCommandLine, fuzz::MakeSeedCommandLines,
         fuzz::kCommandLineInputLimit},
        {"sysex", fuzz::CheckSysexRoundTrip, fuzz::MakeSeedSysexFiles, fuzz::kSysexInputLimit},
    };
    return targets;
}

// The fuzzers start from these; each is a different way for an input to be
// whole, longer or shorter than it says, or refused.
TEST(FuzzSeeds, everySeedPassesItsTargetsCheck) {
    for (const Target& target : Targets())
        for (const fuzz::Seed& seed : target.seeds())
            EXPECT_EQ(target.check(seed.bytes), "") << target.name << ": " << seed.name;
}

TEST(FuzzSeeds, everySeedFitsTheInputLimit) {
    for (const Target& target : Targets())
        for (const fuzz::Seed& seed : target.seeds())
            EXPECT_LE(seed.bytes.size(), target.inputLimit) << target.name << ": " << seed.name;
}

TEST(FuzzSeeds, commandLineWordsSurviveTheirJoining) {
    const std::vector<std::string> words{"classic", "", "a b", "-o", ""};
    EXPECT_EQ(fuzz::SplitWords(fuzz::JoinWords(words)), words);
    EXPECT_EQ(fuzz::SplitWords(std::vector<std::uint8_t>{'x', 0, 'y'}),
              (std::vector<std::string>{"x", "y"}));
}

// Every input a fuzzer ever kept as a crash stays a test case after its fix.
TEST(FuzzFindings, everyKeptInputPassesItsTargetsCheck) {
    int checked = 0;
    for (const Target& target : Targets()) {
        const std::filesystem::path findings =
            std::filesystem::path(AN1X_FUZZ_FINDINGS_DIR) / target.name;
        if (!std::filesystem::is_directory(findings))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(findings)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with("."))
                continue;
            EXPECT_EQ(target.check(test::ReadBytes(entry.path())), "") << entry.path();
            ++checked;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "no kept fuzz inputs in " << AN1X_FUZZ_FINDINGS_DIR;
}

} // namespace
} // namespace an1x
