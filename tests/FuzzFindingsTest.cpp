#include "BankFixtures.h"
#include "BankRoundTrip.h"
#include "SeedBanks.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace an1x {
namespace {

using namespace test;

// The fuzzer starts from these; each is a different way for a file to be
// whole, longer or shorter than its header says.
TEST(FuzzSeeds, everySeedBankPassesTheRoundTripCheck) {
    const TempDir dir;
    for (const fuzz::SeedBank& seed : fuzz::MakeSeedBanks())
        EXPECT_EQ(fuzz::CheckBankRoundTrip(seed.bytes, dir.Path()), "") << seed.name;
}

// Every input the fuzzer ever kept as a crash stays a test case after its fix.
TEST(FuzzFindings, everyKeptInputPassesTheRoundTripCheck) {
    const std::filesystem::path findings = AN1X_FUZZ_FINDINGS_DIR;
    const TempDir dir;
    int checked = 0;
    if (std::filesystem::is_directory(findings)) {
        for (const auto& entry : std::filesystem::directory_iterator(findings)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with("."))
                continue;
            EXPECT_EQ(fuzz::CheckBankRoundTrip(ReadBytes(entry.path()), dir.Path()), "")
                << entry.path();
            ++checked;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "no kept fuzz inputs in " << findings;
}

} // namespace
} // namespace an1x
