/*
 * Checks how the folder is cut from a bank's path so that it can be remembered. A table of paths
 * runs through FolderPart under an explicit Windows or Posix style, so both sets of rules are
 * tested on either system; a last test saves real banks and compares the result with the disk.
 */
#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"
#include "bank/FolderPart.h"

#include <gtest/gtest.h>
#include <memory>

namespace an1x {
namespace {

using namespace test;

// One row of the table: the folder expected from the path under the given style. The name becomes
// part of the test's name.
struct FolderCase {
    const char* name;
    PathStyle style;
    std::u16string_view path;
    std::u16string_view folder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FolderCase; without it a failure would print the struct as raw bytes.
void PrintTo(const FolderCase& folderCase, std::ostream* stream) {
    *stream << folderCase.name;
}

class RememberedFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(RememberedFolder, isTheFolderPartOfThePath) {
    EXPECT_EQ(FolderPart(GetParam().path, GetParam().style), GetParam().folder);
}

constexpr PathStyle kWindows = PathStyle::Windows;
constexpr PathStyle kPosix = PathStyle::Posix;

// The separator before the file name is dropped, as in C:\banks, but kept where it is the root or
// doubled. A path without any folder gives an empty string. The lambda turns the row names into
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Paths, RememberedFolder,
    testing::Values(
        FolderCase{"driveFolder", kWindows, u"C:\\banks\\a.an1", u"C:\\banks"},
        FolderCase{"driveRootKeepsItsBackslash", kWindows, u"C:\\a.an1", u"C:\\"},
        FolderCase{"driveWithoutFolder", kWindows, u"C:a.an1", u"C:"},
        FolderCase{"rootOfTheCurrentDrive", kWindows, u"\\a.an1", u"\\"},
        FolderCase{"networkShare", kWindows, u"\\\\server\\share\\a.an1", u"\\\\server\\share"},
        FolderCase{"serverRootKeepsBothBackslashes", kWindows, u"\\\\a.an1", u"\\\\"},
        FolderCase{"doubledBackslashIsKept", kWindows, u"C:\\banks\\\\a.an1", u"C:\\banks\\\\"},
        FolderCase{"bareFileName", kWindows, u"a.an1", u""},
        FolderCase{"forwardSlashIsNoSeparator", kWindows, u"C:/banks/a.an1", u"C:"},
        FolderCase{"pathEndingInASeparator", kWindows, u"C:\\banks\\", u"C:\\banks"},
        FolderCase{"cyrillicGreekAndCjk", kWindows, u"D:\\Банк\\Τράπεζα\\音色.an1",
                   u"D:\\Банк\\Τράπεζα"},
        FolderCase{"shareInCjk", kWindows, u"\\\\音色\\Банк\\a.an1", u"\\\\音色\\Банк"},
        FolderCase{"charactersOutsideTheBasicPlane", kWindows, u"C:\\𝄞𠀋\\𝄞.an1", u"C:\\𝄞𠀋"},
        FolderCase{"posixFolder", kPosix, u"/home/ann/Банк/音色.an1", u"/home/ann/Банк"},
        FolderCase{"posixRootKeepsItsSlash", kPosix, u"/a.an1", u"/"},
        FolderCase{"posixDoubledSlashIsKept", kPosix, u"/home//a.an1", u"/home//"},
        FolderCase{"posixLeadingDoubleSlash", kPosix, u"//a.an1", u"//"},
        FolderCase{"posixRelative", kPosix, u"Τράπεζα/a.an1", u"Τράπεζα"},
        FolderCase{"posixColonAndBackslashAreOrdinary", kPosix, u"/mnt/c:\\a.an1", u"/mnt"}),
    [](const auto& info) { return std::string(info.param.name); });

// On this system's own paths: the folder remembered after saving a bank under
// a name in another script is the folder that holds it.
TEST(RememberedFolderOfASavedBank, namesTheFolderThatHoldsIt) {
    const TempDir dir;
    std::string reason;
    for (const ForeignName& name : kForeignNames) {
        const std::filesystem::path folder = dir.Path() / NamePath(name.name);
        const std::filesystem::path bank = folder / NamePath(name.name, u8".an1");
        std::filesystem::create_directory(folder);
        ASSERT_EQ(std::make_unique<CAN1xEditDoc>()->Save(bank, reason), 1)
            << Utf8(bank) << ": " << reason;

        // No style is passed here, unlike in the table, so the default one has to suit the paths
        // of the running system.
        const std::filesystem::path remembered(FolderPart(bank.u16string()));
        EXPECT_EQ(remembered, folder) << name.script;
        // Asks the disk as well, so the remembered folder must really lead back to the saved bank.
        EXPECT_TRUE(std::filesystem::exists(remembered / bank.filename())) << name.script;
    }
}

} // namespace
} // namespace an1x
