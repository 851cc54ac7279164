/*
 * Checks that a bank document loads, holds and saves banks byte for byte, and that a refused call
 * changes nothing it should keep. The base fixture gives each test a fresh document, a temporary
 * folder and a string for the reason of a failure; its helpers write an input, load it, save it
 * and read the result back. MalformedBank adds files cut short, and FailedSave starts from a
 * loaded full bank and compares the target and its folder before and after. Load and Save return 1
 * on success and 0 on refusal.
 */
#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#ifdef __linux__
#include <fcntl.h>
#include <sys/resource.h>
#endif

namespace an1x {
namespace {

using namespace bankfile;
using namespace test;

// What the extension sections add to a file that holds all slots.
constexpr std::size_t kExtensionsSize = kSlotCount * kExtensionBytesPerSound;

class BankDocument : public testing::Test {
protected:
    std::unique_ptr<CAN1xEditDoc> doc = std::make_unique<CAN1xEditDoc>();
    TempDir dir;
    // Why the document's last failed call failed; empty while none has.
    std::string reason;

    int Load(const std::filesystem::path& path) { return doc->Load(path, reason); }
    int Save(const std::filesystem::path& path) { return doc->Save(path, reason); }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    Bytes SaveAndRead() {
        // An ASSERT cannot stand in a function that returns a value, so a failed save is recorded
        // here and the read still runs.
        EXPECT_EQ(Save(dir.File("out.an1")), 1);
        return ReadBytes(dir.File("out.an1"));
    }
};

TEST_F(BankDocument, newDocumentHoldsZerosEverywhere) {
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, fullBankRoundTripIsByteIdentical) {
    const Bytes original = MakeBankFile(128, true);
    ASSERT_EQ(original.size(), kFullFileSize);
    ASSERT_EQ(Load(Write("in.an1", original)), 1);
    EXPECT_EQ(SaveAndRead(), original);
    // A call that succeeds must leave the reason alone.
    EXPECT_EQ(reason, "");
}

TEST_F(BankDocument, loadSetsTheTwoHeaderBytesAndSaveWritesThem) {
    Bytes original = MakeBankFile(128, true);
    // The file has no extensions, and its flag byte holds something other than the mark for them.
    // A load that merely copied the byte would fail the check on the flag below.
    const Bytes withoutFlag = [&] {
        Bytes bytes = MakeBankFile(128, false);
        bytes[kExtensionFlagOffset] = 0x40;
        return bytes;
    }();
    ASSERT_EQ(Load(Write("in.an1", withoutFlag)), 1);
    EXPECT_EQ(doc->Contents().soundCount, 128);
    EXPECT_EQ(doc->Contents().extensionFlag, kExtensionsPresent);

    const Bytes saved = SaveAndRead();
    ASSERT_EQ(saved.size(), withoutFlag.size() + kExtensionsSize);
    EXPECT_EQ(saved[kExtensionFlagOffset], kExtensionsPresent);
    // The flag is the one byte of the input that may change, so the comparison runs up to it and
    // goes on from the byte after it.
    EXPECT_TRUE(
        std::equal(saved.begin(), saved.begin() + kExtensionFlagOffset, withoutFlag.begin()));
    EXPECT_TRUE(std::equal(saved.begin() + kExtensionFlagOffset + 1,
                           saved.begin() + static_cast<std::ptrdiff_t>(withoutFlag.size()),
                           withoutFlag.begin() + kExtensionFlagOffset + 1));
    // The document was fresh and the file brought no extensions, so those now written are the
    // zeros it began with.
    EXPECT_TRUE(std::all_of(saved.begin() + static_cast<std::ptrdiff_t>(withoutFlag.size()),
                            saved.end(), [](Byte b) { return b == 0; }));
}

TEST_F(BankDocument, missingExtensionsKeepThoseOfTheEarlierBank) {
    ASSERT_EQ(Load(Write("earlier.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents earlier = doc->Contents();
    ASSERT_EQ(Load(Write("plain.an1", MakeBankFile(128, false, 9))), 1);
    EXPECT_EQ(doc->Contents().extensionA, earlier.extensionA);
    EXPECT_EQ(doc->Contents().extensionB, earlier.extensionB);
    EXPECT_EQ(doc->Contents().extensionC, earlier.extensionC);
    // Shows that the second load took effect; a load that did nothing would pass the three checks
    // above.
    EXPECT_NE(doc->Contents().sounds, earlier.sounds);
}

TEST_F(BankDocument, shortBankFillsItsSlotsAndKeepsTheRest) {
    ASSERT_EQ(Load(Write("earlier.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents earlier = doc->Contents();
    const Bytes shortBank = MakeBankFile(64, true, 9);
    ASSERT_EQ(Load(Write("short.an1", shortBank)), 1);
    // The count covers the kept slots too: 64 sounds were loaded, but slots 64 to 127 still hold
    // the earlier bank.
    EXPECT_EQ(doc->Contents().soundCount, 128);
    // Slot 63 is the last that the short bank fills and slot 64 the first it leaves alone, so this
    // check and the loop meet at the boundary.
    EXPECT_EQ(0,
              std::memcmp(doc->Sound(63).data(), shortBank.data() + SoundOffset(63), kSoundSize));
    for (int slot = 64; slot < 128; ++slot) {
        ASSERT_EQ(doc->Sound(slot), earlier.sounds[slot]);
        ASSERT_EQ(doc->Supplement(slot), earlier.supplement[slot]);
        ASSERT_EQ(doc->ExtensionA(slot), earlier.extensionA[slot]);
    }
    EXPECT_EQ(SaveAndRead().size(), kFullFileSize);
}

TEST_F(BankDocument, bytesAfterTheLastSectionAreIgnoredAndNotWritten) {
    const Bytes original = MakeBankFile(128, true);
    Bytes padded = original;
    padded.insert(padded.end(), {1, 2, 3, 4, 5});
    ASSERT_EQ(Load(Write("padded.an1", padded)), 1);
    EXPECT_EQ(SaveAndRead(), original);
}

TEST_F(BankDocument, soundNamesStopAtZeroOrTenCharacters) {
    SoundRecord& sound = doc->Sound(127);
    // Twelve characters without a zero, in the last slot: the name must end after J, the tenth.
    std::memcpy(sound.data(), "ABCDEFGHIJKL", 12);
    char buffer[kNameBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(doc->GetSoundName(127, buffer), "ABCDEFGHIJ");
    // The buffer was filled with x, so this zero, one past the name's own terminator at index 10,
    // must come from the call.
    EXPECT_EQ(buffer[11], '\0');
    // A zero at index 4 leaves the characters 0 to 3, "ABCD".
    sound[4] = 0;
    EXPECT_STREQ(doc->GetSoundName(127, buffer), "ABCD");
}

TEST_F(BankDocument, saveOfAFreshDocumentWritesTheHeaderAndTablesOnly) {
    // A fresh document counts 0 sounds, so its first save ends where the sound records would
    // begin. That save also sets the document's count to 128, which is why the second, with no
    // load between, writes a full file.
    EXPECT_EQ(SaveAndRead().size(), kFirstSoundOffset);
    EXPECT_EQ(doc->Contents().soundCount, 128);
    EXPECT_EQ(SaveAndRead().size(), kFullFileSize);
}

// Each case is a malformed file with the reason its Load must give.
struct BadFile {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::size_t keptBytes; // the file is cut to this many bytes
    const char* reason;
};

class MalformedBank : public BankDocument, public testing::WithParamInterface<BadFile> {};

// From a file and from memory alike.
TEST_P(MalformedBank, isRefusedAndLeavesTheDocumentAsItWas) {
    ASSERT_EQ(Load(Write("good.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents before = doc->Contents();
    // Made with a different third argument than the good bank, so records copied before the
    // refusal would show as a change.
    Bytes bad = MakeBankFile(128, true, 9);
    bad.resize(GetParam().keptBytes);

    EXPECT_EQ(Load(Write("bad.an1", bad)), 0);
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(doc->Contents(), before);
    // Cleared so that the check below sees the reason from memory and not the one left by the
    // file.
    reason.clear();
    EXPECT_EQ(doc->LoadFromMemory(bad, reason), 0);
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(doc->Contents(), before);
}

// Each cut falls inside the section its reason names. SoundOffset(100) + 3 keeps three bytes of
// the record in slot 100; AnnouncedFileSize(128, false) - 1 lacks the last supplement byte, and
// kFullFileSize - 1 the last byte of the whole file.
INSTANTIATE_TEST_SUITE_P(
    CutFiles, MalformedBank,
    testing::Values(
        BadFile{"empty", 0, "file ends inside the tag"},
        BadFile{"inHeader", kExtensionFlagOffset, "file ends inside the header"},
        BadFile{"inSlotTable", kSlotTrailerOffset - 1, "file ends inside the slot table"},
        BadFile{"inSounds", SoundOffset(100) + 3, "file ends inside the sound records"},
        BadFile{"inSupplements", AnnouncedFileSize(128, false) - 1,
                "file ends inside the supplement records"},
        BadFile{"inExtensionC", kFullFileSize - 1, "file ends inside the extension C records"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankDocument, memoryHoldsTheSameBankAsTheFile) {
    // A short bank without extensions and with 40 extra bytes, so both ways of loading must stop
    // at the same place.
    const Bytes padded = [] {
        Bytes bytes = MakeBankFile(64, false, 3);
        bytes.insert(bytes.end(), 40, 0x77);
        return bytes;
    }();
    ASSERT_EQ(Load(Write("in.an1", padded)), 1);
    const auto fromMemory = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(fromMemory->LoadFromMemory(padded, reason), 1);
    EXPECT_EQ(fromMemory->Contents(), doc->Contents());

    // Starts with other bytes, so the comparison also shows that SaveToMemory replaces what the
    // image held instead of adding to it.
    Bytes image{1, 2, 3};
    ASSERT_EQ(fromMemory->SaveToMemory(image, reason), 1);
    EXPECT_EQ(image, SaveAndRead());
    EXPECT_EQ(reason, "");
}

#ifdef __linux__
// A file that never ends: Load reads what the header announces and no more.
TEST_F(BankDocument, endlessFileLoadsWhatItsHeaderAnnounces) {
    ASSERT_EQ(Load("/dev/zero"), 1);
    // A header of zeros announces no sounds, so everything stays zero but for the two header
    // bytes, which the load sets here too.
    BankContents expected;
    expected.soundCount = 128;
    expected.extensionFlag = kExtensionsPresent;
    EXPECT_EQ(doc->Contents(), expected);
}
#endif

TEST_F(BankDocument, moreThan128SoundsIsRefused) {
    Bytes bytes = MakeBankFile(128, true);
    bytes[kSoundCountOffset] = 129;
    // Gives the file the length that 129 sounds need, so it is the count that gets it refused and
    // not an early end.
    bytes.resize(AnnouncedFileSize(129, true));
    EXPECT_EQ(Load(Write("big.an1", bytes)), 0);
    EXPECT_EQ(reason, "more than 128 sounds");
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, missingFileAndFolderAreRefusedWithTheSystemReason) {
    EXPECT_EQ(Load(dir.File("missing.an1")), 0);
    EXPECT_EQ(reason, "No such file or directory");
    // The reason still holds the text of the failure before, which this one must overwrite.
    EXPECT_EQ(Load(dir.Path()), 0);
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, pathsWithNonAsciiCharactersWork) {
    const std::filesystem::path folder = dir.Path() / std::filesystem::u8path("Bänke ☃");
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "ö.an1", MakeBankFile(128, true));
    ASSERT_EQ(Load(folder / "ö.an1"), 1);
    EXPECT_EQ(Save(folder / "ü.an1"), 1);
    EXPECT_EQ(ReadBytes(folder / "ü.an1"), MakeBankFile(128, true));
}

TEST_F(BankDocument, saveReplacesAnExistingFileWhole) {
    // Twice as long as the bank that replaces it, so a save that wrote over the start and left the
    // rest would show.
    const std::filesystem::path target = Write("target.an1", Bytes(kFullFileSize * 2, 0xAA));
    ASSERT_EQ(Load(Write("in.an1", MakeBankFile(128, true))), 1);
    EXPECT_EQ(Save(target), 1);
    EXPECT_EQ(ReadBytes(target), MakeBankFile(128, true));
    // Only in.an1 and target.an1 remain, so no temporary file was left behind.
    EXPECT_EQ(dir.Entries().size(), 2u);
}

// What a failed Save must leave as it was: the names in the target's folder
// (so no temporary file either) and the bytes of an existing target.
struct SaveSurroundings {
    std::set<std::string> names;
    Bytes target;
    bool operator==(const SaveSurroundings&) const = default;
};

SaveSurroundings Surroundings(const std::filesystem::path& target) {
    SaveSurroundings state;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty set of names instead of an
    // exception, so targets in missing folders can be compared too.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error))
        state.names.insert(entry.path().filename().string());
    if (std::filesystem::is_regular_file(target, error))
        state.target = ReadBytes(target);
    return state;
}

class FailedSave : public BankDocument {
protected:
    // A full bank is loaded first, so a refusal comes from the target or from what the test
    // changes. If the load fails, the test's body does not run.
    void SetUp() override { ASSERT_EQ(Load(Write("in.an1", MakeBankFile(128, true))), 1); }

    // The folder is recorded just before the save, so inputs a test wrote earlier count as part of
    // what must stay.
    void ExpectRefused(const std::filesystem::path& target, const std::string& why) {
        const SaveSurroundings before = Surroundings(target);
        reason.clear();
        EXPECT_EQ(Save(target), 0) << target;
        EXPECT_EQ(reason, why) << target;
        EXPECT_EQ(Surroundings(target), before) << target;
    }
};

// A count set above the 128 slots through Contents() would write past the
// records; Save refuses it as Load refuses such a file.
TEST_F(FailedSave, ofMoreThan128SoundsChangesNothing) {
    const std::filesystem::path target = Write("target.an1", Bytes(1000, 0xAA));
    // 129 is the first count past the slots and 255 the largest a byte can hold.
    for (const Byte count : {Byte{129}, Byte{255}}) {
        doc->Contents().soundCount = count;
        ExpectRefused(target, "more than 128 sounds");
        ExpectRefused(dir.File("new.an1"), "more than 128 sounds");
        Bytes image{1, 2, 3};
        EXPECT_EQ(doc->SaveToMemory(image, reason), 0);
        EXPECT_EQ(reason, "more than 128 sounds");
        // Unlike a target file, the image does not keep its old bytes when the save is refused.
        EXPECT_TRUE(image.empty());
        // The refusal leaves the count as it was set and does not lower it to 128.
        EXPECT_EQ(doc->Contents().soundCount, count);
    }
}

TEST_F(FailedSave, toAFolderOrIntoAMissingFolderChangesNothing) {
    const std::filesystem::path folderTarget = dir.File("folder.an1");
    std::filesystem::create_directory(folderTarget);
    ExpectRefused(folderTarget, "is a folder");
    ExpectRefused(dir.File("missing/out.an1"), "No such file or directory");
}

#ifdef __linux__
// Nobody, root included, may create files in the folders of /proc; the
// process's name there is an existing target that must stay as it is.
TEST_F(FailedSave, inAFolderWhereNobodyMayCreateFilesKeepsTheExistingTarget) {
    const std::filesystem::path target = "/proc/self/comm";
    if (!std::filesystem::is_regular_file(target))
        GTEST_SKIP() << "no " << target;
    // Asks the system for its own refusal, as the error need not be the same on every system; the
    // save must give that same reason.
    const int probe = ::open("/proc/self/an1x-probe", O_CREAT | O_EXCL | O_WRONLY, 0666);
    // Kept at once, because later calls may change errno.
    const int refusal = errno;
    ASSERT_LT(probe, 0) << "this system lets files be created in /proc";
    ExpectRefused(target, std::strerror(refusal));
}

// Lowers the largest file this process may write, and ignores the signal
// that going past it raises, so that a write past it fails with EFBIG as on
// a full disk. Both are restored afterwards.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit is lifted before the old handler returns; the other way round, a write between the
    // two could still raise the signal with nothing ignoring it.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    // A copy would restore the limit and the handler a second time, and too early.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
    bool active_ = false;
};

TEST_F(FailedSave, whenTheDiskFillsUpPartWayKeepsTheExistingTarget) {
    const std::filesystem::path target = Write("target.an1", Bytes(1000, 0xAA));
    {
        // A third of what the save has to write, so it fails with part of the bytes already out.
        // The block ends the limit before the test goes on.
        const FileSizeLimit limit(kFullFileSize / 3);
        ASSERT_TRUE(limit.Active());
        ExpectRefused(target, "File too large");
    }
    EXPECT_EQ(ReadBytes(target), Bytes(1000, 0xAA));
}
#endif

TEST_F(BankDocument, saveThroughALinkReplacesTheLinkedFile) {
    const std::filesystem::path real = Write("real.an1", Bytes(10, 1));
    std::error_code linkError;
    std::filesystem::create_symlink(real, dir.File("link.an1"), linkError);
    if (linkError) // Windows makes them only for administrators and in developer mode
        GTEST_SKIP() << "no symbolic link: " << linkError.message();
    ASSERT_EQ(Load(Write("in.an1", MakeBankFile(128, true))), 1);
    EXPECT_EQ(Save(dir.File("link.an1")), 1);
    // A save that renamed its new file over the link itself would turn the link into a plain file
    // and leave real.an1 with its ten old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.an1")));
    EXPECT_EQ(ReadBytes(real), MakeBankFile(128, true));
}

} // namespace
} // namespace an1x
