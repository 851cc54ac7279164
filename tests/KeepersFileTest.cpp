#include "breeding/keepers/KeepersFile.h"

#include "BankFixtures.h"
#include "bank/Reason.h"
#include "breeding/keepers/KeepersFileWriter.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace an1x {
namespace {

using namespace test;

Keepers SomeKeepers(std::size_t count) {
    CAN1xEditDoc bank;
    for (int slot = 0; slot < 128; ++slot) {
        bank.Sound(slot).fill(static_cast<Byte>(slot + 1));
        bank.Supplement(slot).fill(static_cast<Byte>(slot + 2));
        bank.Contents().extensionC[static_cast<std::size_t>(slot)].fill(static_cast<Byte>(slot));
    }
    bank.Contents().tag.fill('K');
    Keepers keepers;
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(keepers.Add(bank, static_cast<int>((i * 37) % 128)));
    return keepers;
}

// Why writing the file failed, or an empty string when it worked.
std::string WriteFailure(const std::filesystem::path& path, const Keepers& keepers) {
    std::string reason;
    return WriteKeepersFile(path, keepers, reason) ? std::string() : reason;
}

// The keepers a file holds, which must be readable.
Keepers KeptIn(const std::filesystem::path& path) {
    std::string reason;
    const std::optional<KeepersRead> read = ReadKeepersFile(path, reason);
    EXPECT_TRUE(read) << reason;
    return read ? read->keepers : Keepers();
}

TEST(KeepersFile, readsBackWhatItWrote) {
    TempDir dir;
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, Keepers::kCapacity}) {
        const auto path = dir.File("data") / "keepers.bin";
        const Keepers keepers = SomeKeepers(count);
        ASSERT_EQ(WriteFailure(path, keepers), "");
        std::string reason;
        const std::optional<KeepersRead> read = ReadKeepersFile(path, reason);
        ASSERT_TRUE(read) << reason;
        EXPECT_TRUE(read->found);
        EXPECT_EQ(read->keepers, keepers) << count << " keepers";
    }
}

TEST(KeepersFile, noFileIsNoError) {
    TempDir dir;
    std::string reason;
    const std::optional<KeepersRead> read = ReadKeepersFile(dir.File("none"), reason);
    ASSERT_TRUE(read) << reason;
    EXPECT_FALSE(read->found);
    EXPECT_TRUE(read->keepers.Empty());
}

TEST(KeepersFile, refusesDamagedFilesAndSetsThemAsideUnderNewNames) {
    TempDir dir;
    const auto good = dir.File("good");
    ASSERT_EQ(WriteFailure(good, SomeKeepers(3)), "");
    const Bytes whole = ReadBytes(good);
    struct Damage {
        const char* what;
        Bytes bytes;
    };
    Bytes wrongMagic = whole;
    wrongMagic[0] = 'X';
    Bytes wrongVersion = whole;
    wrongVersion[8] = 9;
    Bytes tooMany = whole;
    tooMany[9] = 129;
    Bytes longer = whole;
    longer.push_back(0);
    const std::vector<Damage> damages{
        {"empty", {}},
        {"wrong magic", wrongMagic},
        {"wrong version", wrongVersion},
        {"more than 128", tooMany},
        {"cut inside the bank", Bytes(whole.begin(), whole.begin() + 5000)},
        {"cut inside the sounds", Bytes(whole.begin(), whole.end() - 10)},
        {"bytes after the sounds", longer},
    };
    const auto path = dir.File("keepers");
    for (const Damage& damage : damages) {
        WriteBytes(path, damage.bytes);
        std::string reason;
        EXPECT_FALSE(ReadKeepersFile(path, reason)) << damage.what;
        EXPECT_NE(reason, "") << damage.what;
        const auto aside = SetKeepersFileAside(path, reason);
        ASSERT_FALSE(aside.empty()) << damage.what << ": " << reason;
        EXPECT_EQ(ReadBytes(aside), damage.bytes) << damage.what;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(dir.Entries().size(), damages.size() + 1) << "each set aside under its own name";

    // Copied aside, where the keepers are to take its place at once: the
    // file is never missing in between.
    WriteBytes(path, damages.front().bytes);
    std::string reason;
    const auto copied = SetKeepersFileAside(path, reason, Aside::Copy);
    ASSERT_FALSE(copied.empty()) << reason;
    EXPECT_EQ(ReadBytes(copied), damages.front().bytes);
    EXPECT_EQ(ReadBytes(path), damages.front().bytes);
}

// Outcomes of a writer's syncs, gathered as the writer tells of them.
struct Outcomes {
    std::vector<KeepersSynced> taken;

    void TakeAll(KeepersFileWriter& writer) {
        while (std::optional<KeepersSynced> synced = writer.TakeResult())
            taken.push_back(std::move(*synced));
    }
};

// Changes handed in faster than the disk takes them: each is made in turn,
// every one is stored, and Flush waits for the last.
TEST(KeepersFileWriter, makesEveryChangeInTurn) {
    TempDir dir;
    const auto path = dir.File("data") / "keepers";
    std::atomic<int> done = 0;
    Outcomes outcomes;
    {
        KeepersFileWriter writer(path, {}, [&] { ++done; });
        for (std::size_t count = 1; count <= 20; ++count)
            writer.Sync(SomeKeepers(count - 1), SomeKeepers(count));
        writer.Flush();
        EXPECT_EQ(KeptIn(path), SomeKeepers(20));
        outcomes.TakeAll(writer);
    }
    EXPECT_EQ(done, 20);
    ASSERT_EQ(outcomes.taken.size(), 20u);
    for (std::size_t i = 0; i < outcomes.taken.size(); ++i) {
        EXPECT_TRUE(outcomes.taken[i].Stored()) << outcomes.taken[i].failure;
        EXPECT_EQ(outcomes.taken[i].merged, SomeKeepers(i + 1));
        EXPECT_EQ(outcomes.taken[i].onDisk, SomeKeepers(i));
    }
}

TEST(KeepersFileWriter, makesWhatWaitsBeforeItEndsAndTellsAFailure) {
    TempDir dir;
    const auto path = dir.File("keepers");
    {
        KeepersFileWriter writer(path, {}, {});
        writer.Sync(Keepers(), SomeKeepers(1));
        writer.Sync(SomeKeepers(1), SomeKeepers(3));
    }
    EXPECT_EQ(KeptIn(path), SomeKeepers(3));

    // A file where the folder should be.
    WriteBytes(dir.File("blocked"), {1});
    KeepersFileWriter writer(dir.File("blocked") / "keepers", {}, {});
    writer.Sync(Keepers(), SomeKeepers(2));
    writer.Flush();
    const std::optional<KeepersSynced> synced = writer.TakeResult();
    ASSERT_TRUE(synced);
    EXPECT_FALSE(synced->Stored());
    EXPECT_NE(synced->failure, "");
    EXPECT_EQ(synced->merged, SomeKeepers(2));
}

// Another copy of the program changed the file: the change is made to what
// the file holds, under the lock, and a sync that only looks takes no lock.
// A lock that cannot be had writes nothing and says why.
TEST(KeepersFileWriter, makesTheChangeToTheFileAsItIsUnderTheLock) {
    TempDir dir;
    const auto path = dir.File("keepers");
    const Keepers mine = SomeKeepers(3);
    ASSERT_EQ(WriteFailure(path, mine), "");
    int locks = 0;
    std::string lockFailure;
    KeepersFileWriter writer(path,
                             [&](const std::function<void()>& locked, std::string& reason) {
                                 ++locks;
                                 if (!lockFailure.empty())
                                     return Fail(reason, lockFailure);
                                 locked();
                                 return true;
                             },
                             {});

    // The other copy kept two more; this one removes its first keeper.
    const Keepers theirs = SomeKeepers(5);
    ASSERT_EQ(WriteFailure(path, theirs), "");
    Keepers removed = mine;
    removed.Remove(0);
    writer.Sync(mine, removed);
    writer.Flush();
    Keepers expected = theirs;
    expected.Remove(0);
    EXPECT_EQ(KeptIn(path), expected);
    EXPECT_EQ(locks, 1);

    // Looking only: what the file holds, no lock, nothing written.
    writer.Sync(removed, removed);
    writer.Flush();
    EXPECT_EQ(locks, 1);
    ASSERT_TRUE(writer.TakeResult()); // the removal's
    std::optional<KeepersSynced> synced = writer.TakeResult();
    ASSERT_TRUE(synced);
    EXPECT_TRUE(synced->Stored());
    EXPECT_EQ(synced->merged, expected);

    lockFailure = "another copy holds it";
    writer.Sync(expected, theirs);
    writer.Flush();
    synced = writer.TakeResult();
    ASSERT_TRUE(synced);
    EXPECT_EQ(synced->failure, lockFailure);
    EXPECT_EQ(synced->merged, theirs);
    EXPECT_EQ(KeptIn(path), expected);
}

// Two copies of the program that look at the file while a third replaces it:
// every read finds one of the whole files and every write is made. (On
// Windows an open file refuses what the sharing it was opened with forbids,
// so readers must not shut each other or a replacement out.)
TEST(KeepersFile, readsAndWritesAtOnceAllSucceed) {
    TempDir dir;
    const auto path = dir.File("keepers");
    const Keepers small = SomeKeepers(1);
    const Keepers large = SomeKeepers(Keepers::kCapacity);
    ASSERT_EQ(WriteFailure(path, small), "");
    constexpr int kTimes = 150;
    std::atomic<int> failedWrites = 0;
    std::atomic<int> failedReads = 0;
    std::string lastFailure;
    std::mutex failureMutex;
    const auto failed = [&](std::atomic<int>& count, const std::string& reason) {
        ++count;
        const std::lock_guard lock(failureMutex);
        lastFailure = reason;
    };
    std::thread writer([&] {
        for (int i = 0; i < kTimes; ++i)
            if (const std::string failure = WriteFailure(path, i % 2 ? small : large);
                !failure.empty())
                failed(failedWrites, failure);
    });
    const auto read = [&] {
        for (int i = 0; i < kTimes; ++i) {
            std::string reason;
            const std::optional<KeepersRead> kept = ReadKeepersFile(path, reason);
            if (!kept || !kept->found || (kept->keepers != small && kept->keepers != large))
                failed(failedReads, kept ? "a file that is neither" : reason);
        }
    };
    std::thread reader(read);
    read();
    writer.join();
    reader.join();
    EXPECT_EQ(failedWrites, 0) << lastFailure;
    EXPECT_EQ(failedReads, 0) << lastFailure;
}

#ifndef _WIN32
// A file that cannot be opened says nothing about what it holds: it is told
// apart from one that holds no keepers, which alone is set aside.
TEST(KeepersFile, aFileThatCannotBeOpenedIsNoDamagedFile) {
    TempDir dir;
    const auto path = dir.File("keepers");
    ASSERT_EQ(WriteFailure(path, SomeKeepers(2)), "");
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_TRUE(AsOrdinaryUser([&path] {
        std::string reason;
        KeepersFault fault = KeepersFault::Damaged;
        return !ReadKeepersFile(path, reason, &fault) && fault == KeepersFault::CannotOpen;
    }));
    WriteBytes(path, Bytes(20, 0x41));
    std::string reason;
    KeepersFault fault = KeepersFault::CannotOpen;
    EXPECT_FALSE(ReadKeepersFile(path, reason, &fault));
    EXPECT_EQ(fault, KeepersFault::Damaged);
}

// A process that keeps sounds one after another, killed at some moment in
// between: the file holds all the keepers of one of the last writes, never a
// damaged or emptied set. (A temporary file that the kill cut short may stay
// beside it; it is never read.)
TEST(KeepersFile, survivesAKillBetweenTwoKeeps) {
    TempDir dir;
    const auto path = dir.File("keepers");
    ASSERT_EQ(WriteFailure(path, SomeKeepers(1)), "");
    for (const useconds_t delay : {2000u, 9000u, 23000u}) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (std::size_t count = 1;; count = count % Keepers::kCapacity + 1)
                WriteFailure(path, SomeKeepers(count));
        }
        usleep(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string reason;
        const std::optional<KeepersRead> read = ReadKeepersFile(path, reason);
        ASSERT_TRUE(read) << "killed after " << delay << " us: " << reason;
        EXPECT_EQ(read->keepers, SomeKeepers(read->keepers.Size()));
        EXPECT_FALSE(read->keepers.Empty());
    }
}
#endif

} // namespace
} // namespace an1x
