// What the one way every file is written does with targets that are not a
// plain file the user owns: links, protected files, long names, and a save
// that a signal stops.

#include "bank/AtomicFile.h"

#include "BankFixtures.h"

#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace an1x {
namespace {

using test::Bytes;
namespace fs = std::filesystem;

const Bytes kOld{1, 2, 3};
const Bytes kNew{4, 5, 6, 7};

// Why a write failed, or an empty string when it worked.
std::string WriteFailure(const fs::path& target, const Bytes& bytes) {
    std::string reason;
    return WriteFileAtomically(target, bytes, reason) ? std::string() : reason;
}

class AtomicFile : public testing::Test {
protected:
    fs::path Write(const std::string& name, const Bytes& bytes) {
        test::WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    // Links are for administrators only on some Windows systems.
    bool Link(const fs::path& to, const fs::path& link) {
        std::error_code error;
        fs::create_symlink(to, link, error);
        return !error;
    }

    test::TempDir dir;
};

// A link is kept, and the file it names is written, made anew where it does
// not exist yet; a link into a folder that does not exist is refused.
TEST_F(AtomicFile, aLinkIsKeptAndTheFileItNamesWritten) {
    const fs::path real = Write("real.an1", kOld);
    if (!Link(real, dir.File("to-real.an1")))
        GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(Link(dir.File("new.an1"), dir.File("to-new.an1")));
    ASSERT_TRUE(Link("to-new-too.an1", dir.File("to-link.an1"))); // relative, and a chain
    ASSERT_TRUE(Link("new-too.an1", dir.File("to-new-too.an1")));

    for (const auto& [link, file] :
         {std::pair{"to-real.an1", "real.an1"}, std::pair{"to-new.an1", "new.an1"},
          std::pair{"to-link.an1", "new-too.an1"}}) {
        EXPECT_EQ(WriteFailure(dir.File(link), kNew), "") << link;
        EXPECT_TRUE(fs::is_symlink(dir.File(link))) << link;
        EXPECT_EQ(test::ReadBytes(dir.File(file)), kNew) << link;
    }

    const fs::path nowhere = dir.File("missing") / "bank.an1";
    ASSERT_TRUE(Link(nowhere, dir.File("to-nowhere.an1")));
    EXPECT_EQ(WriteFailure(dir.File("to-nowhere.an1"), kNew),
              "is a link to " + test::Utf8(nowhere) + ", in a folder that does not exist");
    EXPECT_TRUE(fs::is_symlink(dir.File("to-nowhere.an1")));
    EXPECT_EQ(dir.Entries().size(), 8u);
}

TEST_F(AtomicFile, aLinkThatLeadsInACircleIsRefused) {
    if (!Link("b.an1", dir.File("a.an1")))
        GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(Link("a.an1", dir.File("b.an1")));
    EXPECT_EQ(WriteFailure(dir.File("a.an1"), kNew), std::generic_category().message(ELOOP));
    EXPECT_TRUE(fs::is_symlink(dir.File("a.an1")));
}

// The temporary file beside a target with a name near the longest a folder
// takes must not be longer than that.
TEST_F(AtomicFile, namesUpToTheLongestAFolderTakesAreWritten) {
    const std::string ascii241(237, 'n');
    const std::string ascii255(251, 'n');
    std::string umlauts; // two bytes a character: the cut falls inside one
    while (umlauts.size() < 250)
        umlauts += "\xC3\xBC";
    for (const std::string& stem : {ascii241, ascii255, umlauts}) {
        const fs::path target =
            dir.Path() / test::NamePath(reinterpret_cast<const char8_t*>(stem.c_str()), u8".an1");
        EXPECT_EQ(WriteFailure(target, kNew), "") << stem.size();
        EXPECT_EQ(test::ReadBytes(target), kNew) << stem.size();
        fs::remove(target);
        EXPECT_TRUE(dir.Entries().empty()) << stem.size();
    }
}

#ifndef _WIN32
// Renaming over a file needs only the folder's permission; a file the user
// may not write is refused as cp refuses it.
TEST_F(AtomicFile, aFileTheUserMayNotWriteIsRefusedWithTheReason) {
    const fs::path target = Write("protected.an1", kOld);
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(test::AsOrdinaryUser([&target] {
        return WriteFailure(target, kNew) == std::generic_category().message(EACCES);
    }));
    EXPECT_EQ(test::ReadBytes(target), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"protected.an1"});
}

// A file the user may write, in a folder where no file may be made, cannot
// be replaced safely: the reason says so, and what to do, where cp would
// have written the file in place.
TEST_F(AtomicFile, aWritableFileInAFolderThatMakesNoFileIsRefusedSayingWhy) {
    const fs::path target = Write("open.an1", kOld);
    fs::permissions(target, fs::perms::all);
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(test::AsOrdinaryUser([&target] {
        const std::string failure = WriteFailure(target, kNew);
        return failure.starts_with(std::generic_category().message(EACCES) +
                                   ": the folder does not let the program make the new file") &&
               failure.ends_with("allow writing in the folder, or save to another folder");
    }));
    fs::permissions(dir.Path(), fs::perms::all);
    EXPECT_EQ(test::ReadBytes(target), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"open.an1"});
}

// A save stopped by SIGINT or SIGTERM takes its temporary file with it. The
// write is stopped where it stands: past the file size this process may
// write, the system raises SIGXFSZ, whose handler here raises the signal.
int stoppingSignal = 0;
extern "C" void RaiseStoppingSignal(int) {
    std::raise(stoppingSignal);
}

TEST_F(AtomicFile, aSaveStoppedBySignalLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t child = ::fork();
        if (child == 0) {
            stoppingSignal = signal;
            std::signal(signal, SIG_DFL);
            std::signal(SIGXFSZ, RaiseStoppingSignal);
            const rlimit limit{1000, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            WriteFailure(dir.File("out.an1"), Bytes(100000, 0x5A));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_TRUE(dir.Entries().empty()) << signal;
    }
}
#endif

} // namespace
} // namespace an1x
