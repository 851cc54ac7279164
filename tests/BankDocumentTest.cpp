#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace an1x {
namespace {

using namespace bankfile;
using namespace test;

constexpr std::size_t kExtensionsSize = kSlotCount * kExtensionBytesPerSound;

class BankDocument : public testing::Test {
protected:
    std::unique_ptr<CAN1xEditDoc> doc = std::make_unique<CAN1xEditDoc>();
    TempDir dir;
    ReportRecorder reports;

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    Bytes SaveAndRead() {
        EXPECT_EQ(doc->Save(dir.File("out.an1")), 1);
        return ReadBytes(dir.File("out.an1"));
    }
};

TEST_F(BankDocument, newDocumentHoldsZerosEverywhere) {
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, fullBankRoundTripIsByteIdentical) {
    const Bytes original = MakeBankFile(128, true);
    ASSERT_EQ(original.size(), kFullFileSize);
    ASSERT_EQ(doc->Load(Write("in.an1", original)), 1);
    EXPECT_EQ(SaveAndRead(), original);
    EXPECT_TRUE(reports.Messages().empty());
}

TEST_F(BankDocument, loadSetsTheTwoHeaderBytesAndSaveWritesThem) {
    Bytes original = MakeBankFile(128, true);
    const Bytes withoutFlag = [&] {
        Bytes bytes = MakeBankFile(128, false);
        bytes[kExtensionFlagOffset] = 0x40;
        return bytes;
    }();
    ASSERT_EQ(doc->Load(Write("in.an1", withoutFlag)), 1);
    EXPECT_EQ(doc->Contents().soundCount, 128);
    EXPECT_EQ(doc->Contents().extensionFlag, kExtensionsPresent);

    const Bytes saved = SaveAndRead();
    ASSERT_EQ(saved.size(), withoutFlag.size() + kExtensionsSize);
    EXPECT_EQ(saved[kExtensionFlagOffset], kExtensionsPresent);
    EXPECT_TRUE(
        std::equal(saved.begin(), saved.begin() + kExtensionFlagOffset, withoutFlag.begin()));
    EXPECT_TRUE(std::equal(saved.begin() + kExtensionFlagOffset + 1,
                           saved.begin() + static_cast<std::ptrdiff_t>(withoutFlag.size()),
                           withoutFlag.begin() + kExtensionFlagOffset + 1));
    EXPECT_TRUE(std::all_of(saved.begin() + static_cast<std::ptrdiff_t>(withoutFlag.size()),
                            saved.end(), [](Byte b) { return b == 0; }));
}

TEST_F(BankDocument, missingExtensionsKeepThoseOfTheEarlierBank) {
    ASSERT_EQ(doc->Load(Write("earlier.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents earlier = doc->Contents();
    ASSERT_EQ(doc->Load(Write("plain.an1", MakeBankFile(128, false, 9))), 1);
    EXPECT_EQ(doc->Contents().extensionA, earlier.extensionA);
    EXPECT_EQ(doc->Contents().extensionB, earlier.extensionB);
    EXPECT_EQ(doc->Contents().extensionC, earlier.extensionC);
    EXPECT_NE(doc->Contents().sounds, earlier.sounds);
}

TEST_F(BankDocument, shortBankFillsItsSlotsAndKeepsTheRest) {
    ASSERT_EQ(doc->Load(Write("earlier.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents earlier = doc->Contents();
    const Bytes shortBank = MakeBankFile(64, true, 9);
    ASSERT_EQ(doc->Load(Write("short.an1", shortBank)), 1);
    EXPECT_EQ(doc->Contents().soundCount, 128);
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
    ASSERT_EQ(doc->Load(Write("padded.an1", padded)), 1);
    EXPECT_EQ(SaveAndRead(), original);
}

TEST_F(BankDocument, soundNamesStopAtZeroOrTenCharacters) {
    SoundRecord& sound = doc->Sound(127);
    std::memcpy(sound.data(), "ABCDEFGHIJKL", 12);
    char buffer[kNameBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(doc->GetSoundName(127, buffer), "ABCDEFGHIJ");
    EXPECT_EQ(buffer[11], '\0');
    sound[4] = 0;
    EXPECT_STREQ(doc->GetSoundName(127, buffer), "ABCD");
}

TEST_F(BankDocument, saveOfAFreshDocumentWritesTheHeaderAndTablesOnly) {
    EXPECT_EQ(SaveAndRead().size(), kFirstSoundOffset);
    EXPECT_EQ(doc->Contents().soundCount, 128);
    EXPECT_EQ(SaveAndRead().size(), kFullFileSize);
}

// Each case is a malformed file with the reason its Load must give.
struct BadFile {
    const char* name;
    std::size_t keptBytes; // the file is cut to this many bytes
    const char* reason;
};

class MalformedBank : public BankDocument, public testing::WithParamInterface<BadFile> {};

TEST_P(MalformedBank, isRefusedAndLeavesTheDocumentAsItWas) {
    ASSERT_EQ(doc->Load(Write("good.an1", MakeBankFile(128, true, 5))), 1);
    const BankContents before = doc->Contents();
    Bytes bad = MakeBankFile(128, true, 9);
    bad.resize(GetParam().keptBytes);

    EXPECT_EQ(doc->Load(Write("bad.an1", bad)), 0);
    EXPECT_EQ(doc->LastError(), GetParam().reason);
    EXPECT_EQ(doc->Contents(), before);
    ASSERT_EQ(reports.Messages().size(), 1u);
    EXPECT_EQ(reports.Messages()[0], "Error Opening File");
}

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

TEST_F(BankDocument, moreThan128SoundsIsRefused) {
    Bytes bytes = MakeBankFile(128, true);
    bytes[kSoundCountOffset] = 129;
    bytes.resize(AnnouncedFileSize(129, true));
    EXPECT_EQ(doc->Load(Write("big.an1", bytes)), 0);
    EXPECT_EQ(doc->LastError(), "more than 128 sounds");
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, missingFileAndFolderAreRefusedWithTheSystemReason) {
    EXPECT_EQ(doc->Load(dir.File("missing.an1")), 0);
    EXPECT_EQ(doc->LastError(), "No such file or directory");
    EXPECT_EQ(doc->Load(dir.Path()), 0);
    EXPECT_EQ(doc->LastError(), "Is a directory");
    EXPECT_EQ(reports.Messages().size(), 2u);
    EXPECT_EQ(doc->Contents(), BankContents{});
}

TEST_F(BankDocument, pathsWithNonAsciiCharactersWork) {
    const std::filesystem::path folder = dir.Path() / std::filesystem::u8path("Bänke ☃");
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "ö.an1", MakeBankFile(128, true));
    ASSERT_EQ(doc->Load(folder / "ö.an1"), 1);
    EXPECT_EQ(doc->Save(folder / "ü.an1"), 1);
    EXPECT_EQ(ReadBytes(folder / "ü.an1"), MakeBankFile(128, true));
}

TEST_F(BankDocument, saveReplacesAnExistingFileWhole) {
    const std::filesystem::path target = Write("target.an1", Bytes(kFullFileSize * 2, 0xAA));
    ASSERT_EQ(doc->Load(Write("in.an1", MakeBankFile(128, true))), 1);
    EXPECT_EQ(doc->Save(target), 1);
    EXPECT_EQ(ReadBytes(target), MakeBankFile(128, true));
    EXPECT_EQ(dir.Entries().size(), 2u);
}

TEST_F(BankDocument, failedSaveLeavesTheTargetAndNoTemporaryFile) {
    ASSERT_EQ(doc->Load(Write("in.an1", MakeBankFile(128, true))), 1);
    const std::filesystem::path folderTarget = dir.File("folder.an1");
    std::filesystem::create_directory(folderTarget);
    EXPECT_EQ(doc->Save(folderTarget), 0);
    EXPECT_EQ(doc->LastError(), "is a folder");
    EXPECT_EQ(doc->Save(dir.File("missing/out.an1")), 0);
    EXPECT_EQ(doc->LastError(), "No such file or directory");
    EXPECT_EQ(reports.Messages().size(), 2u);
    EXPECT_EQ(dir.Entries().size(), 2u); // in.an1 and the folder
}

TEST_F(BankDocument, saveThroughALinkReplacesTheLinkedFile) {
    const std::filesystem::path real = Write("real.an1", Bytes(10, 1));
    std::filesystem::create_symlink(real, dir.File("link.an1"));
    ASSERT_EQ(doc->Load(Write("in.an1", MakeBankFile(128, true))), 1);
    EXPECT_EQ(doc->Save(dir.File("link.an1")), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.an1")));
    EXPECT_EQ(ReadBytes(real), MakeBankFile(128, true));
}

} // namespace
} // namespace an1x
