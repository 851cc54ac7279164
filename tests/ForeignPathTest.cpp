#include "BankFixtures.h"
#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace an1x {
namespace {

using namespace test;
namespace fs = std::filesystem;

std::set<fs::path> Entries(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// Load and Save in a folder, and of files, named in a script that a Western
// Windows code page cannot hold.
class ForeignPath : public testing::TestWithParam<ForeignName> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::create_directory(folder)) << Utf8(folder);
        WriteBytes(folder / NamePath(GetParam().name, u8".an1"), MakeBankFile(128, true));
    }

    // Saves the loaded bank as `name` in the folder; checks its bytes and that
    // nothing else (no temporary file) is left beside the two banks.
    void ExpectSavedAs(const fs::path& name) {
        EXPECT_EQ(doc->Save(folder / name, reason), 1) << reason;
        EXPECT_EQ(ReadBytes(folder / name), MakeBankFile(128, true));
        EXPECT_EQ(Entries(folder), (std::set<fs::path>{NamePath(GetParam().name, u8".an1"), name}));
    }

    TempDir dir;
    std::string reason;
    const fs::path folder = dir.Path() / NamePath(GetParam().name);
    std::unique_ptr<CAN1xEditDoc> doc = std::make_unique<CAN1xEditDoc>();
};

TEST_P(ForeignPath, loadsAndSavesANewAndAnExistingFile) {
    ASSERT_EQ(doc->Load(folder / NamePath(GetParam().name, u8".an1"), reason), 1) << reason;
    ExpectSavedAs(NamePath(GetParam().name, u8" 2.an1"));
    WriteBytes(folder / NamePath(GetParam().name, u8" 2.an1"), Bytes(10, 0xAA));
    ExpectSavedAs(NamePath(GetParam().name, u8" 2.an1"));
    EXPECT_EQ(reason, "");
}

// The temporary file that Save renames into place keeps the target's name
// as it is, not as the system's code page would spell it.
TEST_P(ForeignPath, theTemporaryFileIsNamedAfterTheTargetInItsOwnScript) {
    const fs::path target = folder / NamePath(GetParam().name, u8".an1");
    const fs::path temporary = TemporaryPathFor(target);
    EXPECT_EQ(temporary.parent_path(), folder);
    EXPECT_TRUE(temporary.filename().u16string().starts_with(u"." + target.filename().u16string() +
                                                             u".tmp-"))
        << Utf8(temporary);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ForeignPath, testing::ValuesIn(kForeignNames),
                         [](const auto& info) { return std::string(info.param.script); });

} // namespace
} // namespace an1x
