// A bank that another program holds open without sharing it, as Windows lets
// a program do: neither read nor replaced, and the user told who holds it
// rather than that permission is denied.

#include "bank/FileInUse.h"

#include "BankFixtures.h"
#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace an1x {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// The file opened as an editor holds what it has open: shared with no one.
class HeldByAnotherProgram {
public:
    explicit HeldByAnotherProgram(const fs::path& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldByAnotherProgram() {
        if (Held())
            CloseHandle(handle_);
    }
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};
#endif

TEST(FileInUse, aBankAnotherProgramHoldsIsNeitherReadNorReplacedAndTheUserToldWhy) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows lets a program keep others from a file";
#else
    test::TempDir dir;
    const fs::path bank = dir.File("held.an1");
    const test::Bytes before = test::MakeBankFile(128, false);
    test::WriteBytes(bank, before);
    {
        const HeldByAnotherProgram editor(bank);
        ASSERT_TRUE(editor.Held());

        CAN1xEditDoc document;
        std::string reason;
        EXPECT_EQ(document.Load(bank, reason), 0);
        EXPECT_EQ(reason, kFileInUse);

        reason.clear();
        EXPECT_FALSE(WriteFileAtomically(bank, test::MakeBankFile(128, false, 2), reason));
        EXPECT_EQ(reason, kFileInUse);
    }
    EXPECT_EQ(test::ReadBytes(bank), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"held.an1"}) << "no temporary file is left";
#endif
}

// A file nobody holds is not said to be held, whatever else is wrong with it.
TEST(FileInUse, aFileNobodyHoldsIsNotSaidToBeInUse) {
    test::TempDir dir;
    test::WriteBytes(dir.File("free.an1"), test::MakeBankFile(128, false));
    EXPECT_FALSE(UsedByAnotherProgram(dir.File("free.an1"), false));
    EXPECT_FALSE(UsedByAnotherProgram(dir.File("free.an1"), true));
    EXPECT_FALSE(UsedByAnotherProgram(dir.File("missing.an1"), false));
}

} // namespace
} // namespace an1x
