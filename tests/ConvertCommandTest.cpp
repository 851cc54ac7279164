#include "BankFixtures.h"
#include "SysexFixtures.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedTool.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using test::Bytes;
using test::MakeVoice;

// SysEx files as banks on the command line: convert, and every BANK taking
// them.
class SysexBanks : public testing::Test {
protected:
    void SetUp() override {
        auto bank = std::make_unique<CAN1xEditDoc>();
        // Write returns the path, so the file is created and loaded in one expression. Unlike
        // bank.an1, frame.an1 keeps the voices it was made with, and it stays in the folder for
        // the breeding test.
        ASSERT_EQ(bank->Load(Write("frame.an1", test::MakeBankFile(128, true, 4)), reason), 1);
        for (int slot = 0; slot < 128; ++slot) {
            const sysex::Voice voice = MakeVoice(static_cast<unsigned>(slot + 2));
            bank->Sound(slot) = voice.sound;
            bank->Supplement(slot) = voice.supplement;
        }
        ASSERT_EQ(bank->Save(dir.File("bank.an1"), reason), 1);
    }

    // Uses the form of RunBreedTool without a console, so these tests give no standard input.
    // Output of the previous call is dropped first.
    int Run(const std::vector<std::string>& args) {
        out.str({});
        err.str({});
        return RunBreedTool(args, out, err);
    }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        test::WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    std::string File(const std::string& name) const { return dir.File(name).string(); }

    std::unique_ptr<CAN1xEditDoc> Loaded(const std::string& name) {
        auto bank = std::make_unique<CAN1xEditDoc>();
        // ASSERT works only in functions that return void, so a failed load is recorded here and
        // the test goes on with the bank as it is.
        EXPECT_EQ(bank->Load(dir.File(name), reason), 1);
        return bank;
    }

    test::TempDir dir;
    std::string reason;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SysexBanks, convertGoesToSysexAndBackWithEverySoundByte) {
    ASSERT_EQ(Run({"convert", File("bank.an1"), "-o", File("bank.syx")}), kExitSuccess)
        << err.str();
    EXPECT_EQ(out.str() + test::WithoutForeignNotices(err.str()), "");
    ASSERT_EQ(Run({"syx", File("bank.an1"), "-o", File("by-syx.syx")}), kExitSuccess);
    EXPECT_EQ(test::ReadBytes(dir.File("bank.syx")), test::ReadBytes(dir.File("by-syx.syx")));

    ASSERT_EQ(Run({"convert", File("bank.syx"), "-o", File("back.AN1")}), kExitSuccess)
        << err.str();
    const auto original = Loaded("bank.an1");
    const auto back = Loaded("back.AN1");
    EXPECT_EQ(back->Contents().sounds, original->Contents().sounds);
    EXPECT_EQ(back->Contents().supplement, original->Contents().supplement);
    EXPECT_EQ(test::ReadBytes(dir.File("back.AN1")).size(), bankfile::kFullFileSize);
}

// "31 2e 30": bytes as the format's notes give them.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::istringstream words(hex);
    // Words are split at white space and read in base 16, so "c0" gives 192. A word that does not
    // start with a hex digit makes stoul throw, and a value above ff would lose its upper bits in
    // the cast.
    for (std::string word; words >> word;)
        bytes.push_back(static_cast<Byte>(std::stoul(word, nullptr, 16)));
    return bytes;
}

// A SysEx file brings only voices. A bank made of one alone gets around
// them what the format's own editor writes into a bank it creates, which an
// editor that checks those bytes accepts; its extension sections are zero.
TEST_F(SysexBanks, aBankMadeFromSysexAloneGetsTheLayoutOfANewBank) {
    ASSERT_EQ(Run({"convert", File("bank.an1"), "-o", File("bank.syx")}), kExitSuccess);
    ASSERT_EQ(Run({"convert", File("bank.syx"), "-o", File("new.an1")}), kExitSuccess) << err.str();
    const Bytes file = test::ReadBytes(dir.File("new.an1"));
    // The size must be settled first, because the slices below do no bounds check of their own.
    ASSERT_EQ(file.size(), bankfile::kFullFileSize);
    // Copies `size` bytes from `offset`; the two together must not exceed the file's size.
    const auto part = [&file](std::size_t offset, std::size_t size) {
        return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + size));
    };
    EXPECT_EQ(part(0, bankfile::kHeaderSize),
              FromHex("31 2e 30 30 62 00 5e 02 11 00 31 2e 30 33 00 27 5e 02 06 00 00 80 00 01 "
                      "00 c0"));
    // One record is 70 bytes: six leading bytes, then four runs of sixteen, of 3c, 64, 3c and 00.
    // Comparing vectors compares their lengths too, so a change of record size fails here as well.
    const Bytes slotRecord =
        FromHex("04 08 00 00 00 00 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 64 64 64 64 "
                "64 64 64 64 64 64 64 64 64 64 64 64 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c 3c "
                "3c 3c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // Each of the 128 slots must hold the same record. The number printed on failure is the slot,
    // counted from 0.
    for (std::size_t slot = 0; slot < bankfile::kSlotCount; ++slot)
        ASSERT_EQ(part(bankfile::kSlotTableOffset + slot * bankfile::kSlotTableRecordSize,
                       bankfile::kSlotTableRecordSize),
                  slotRecord)
            << slot;
    EXPECT_EQ(part(bankfile::kSlotTrailerOffset, bankfile::kSlotTrailerSize),
              FromHex("04 00 40 04 00 00 00 7f 00 00 10 01 01 01 07 04 40 0d 0c 29 2a 2b 2c 2d "
                      "2e 2f 30 00"));
    // The size of a bank without extension sections is also the offset at which they begin, so the
    // check runs from there to the end of the file.
    const std::size_t extensions = bankfile::AnnouncedFileSize(bankfile::kSlotCount, false);
    EXPECT_EQ(part(extensions, file.size() - extensions), Bytes(file.size() - extensions, 0));
}

TEST_F(SysexBanks, convertToSysexTakesADeviceNumber) {
    ASSERT_EQ(Run({"convert", File("bank.an1"), "-o", File("bank.syx")}), kExitSuccess);
    // This goes from SysEx to SysEx, with a mixed-case extension, so only the device number should
    // change.
    ASSERT_EQ(Run({"convert", File("bank.syx"), "-o", File("dev5.Syx"), "--device", "5"}),
              kExitSuccess)
        << err.str();
    const Bytes one = test::ReadBytes(dir.File("bank.syx"));
    const Bytes five = test::ReadBytes(dir.File("dev5.Syx"));
    // Equal sizes are needed before the loop reads both files at the same index.
    ASSERT_EQ(five.size(), one.size());
    for (std::size_t at = 0; at < five.size(); ++at) {
        // The file is a run of messages of equal size, so the remainder is the offset within a
        // message. Device 5 is sent as 0x04 because numbers count from 1 and the byte from 0. Any
        // other byte must match the file made without --device.
        const bool deviceByte = at % sysex::kUserVoiceMessageSize == sysex::kDeviceOffset;
        ASSERT_EQ(five[at], deviceByte ? 0x04 : one[at]) << at;
    }
}

TEST_F(SysexBanks, convertToSysexRefusesAnUnsendableBankAsSyxDoes) {
    auto bank = Loaded("bank.an1");
    bank->Supplement(9)[3] = 0x90;
    ASSERT_EQ(bank->Save(dir.File("bad.an1"), reason), 1);
    Write("out.syx", {0x01});
    EXPECT_EQ(Run({"convert", File("bad.an1"), "-o", File("out.syx")}), kExitFileError);
    EXPECT_EQ(test::WithoutForeignNotices(err.str()),
              "an1x-breed: " + File("bad.an1") +
                  ": Cannot Send As SysEx (position 10: byte 3 of its supplement "
                  "record is 0x90; only bytes below 0x80 can be sent there)\n");
    EXPECT_EQ(test::ReadBytes(dir.File("out.syx")), Bytes{0x01});
}

TEST_F(SysexBanks, aRefusedSysexFileIsAFileErrorWithItsByteAndLeavesOutAlone) {
    Bytes file = test::Join(
        {test::UserVoiceMessage(MakeVoice(1), 0), test::UserVoiceMessage(MakeVoice(2), 1)});
    file[sysex::kUserVoiceMessageSize + 300] = 0xA0;
    Write("bad.syx", file);
    Write("out.an1", {0x01});
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"list", File("bad.syx")},
          {"info", File("bad.syx")},
          {"convert", File("bad.syx"), "-o", File("out.an1")},
          {"chemical", File("bank.an1"), File("bad.syx"), "-o", File("out.an1")}}) {
        EXPECT_EQ(Run(call), kExitFileError) << call[0];
        EXPECT_EQ(test::WithoutForeignNotices(err.str()),
                  "an1x-breed: " + File("bad.syx") +
                      ": Error Opening File (at byte 2253: 0xA0 inside a message)\n");
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(test::ReadBytes(dir.File("out.an1")), Bytes{0x01});
}

TEST_F(SysexBanks, listAndInfoShowWhatAMixedFileHolds) {
    // User voices go to the slot they name: A to position 4, C to 1, E to 6 and F to 128. The
    // edit-buffer voices B and D name no slot and take the lowest free positions, 2 and 3. B comes
    // before C in the file and still does not get position 1, so the user voices have to be placed
    // first.
    Write(
        "mixed.syx",
        test::Join({test::UserVoiceMessage(MakeVoice(0), 3), test::OtherMakerMessage(),
                    test::EditBufferMessages(MakeVoice(1)), test::SystemBlockMessage(),
                    test::UserVoiceMessage(MakeVoice(2), 0), Bytes{0x0A},
                    test::EditBufferMessages(MakeVoice(3)), test::UserVoiceMessage(MakeVoice(4), 5),
                    test::UserVoiceMessage(MakeVoice(5), 127)}));
    ASSERT_EQ(Run({"list", File("mixed.syx")}), kExitSuccess) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> entries;
    // Six characters are the five-column position and the first letter of the name. An empty
    // position has no sixth character, and substr then returns just the five.
    for (std::string line; std::getline(lines, line);)
        entries.push_back(line.substr(0, 6));
    // Empty positions are listed too, so there is a line for each of the 128, and index 127 below
    // is valid.
    ASSERT_EQ(entries.size(), 128u);
    const std::vector<std::string> firstSix = {"1    C", "2    B", "3    D",
                                               "4    A", "5    ",  "6    E"};
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 6), firstSix);
    EXPECT_EQ(entries[127], "128  F");

    ASSERT_EQ(Run({"info", File("mixed.syx")}), kExitSuccess) << err.str();
    const std::size_t size = test::ReadBytes(dir.File("mixed.syx")).size();
    // Positions appear in rising order, not in file order, and neighbours are joined as "2-3". The
    // system block is the AN1x message without a voice, the other maker's message is the other
    // one, and the lone 0x0A is the byte between messages.
    EXPECT_EQ(out.str(), "format:           SysEx\n"
                         "file size:        " +
                             std::to_string(size) +
                             " bytes\n"
                             "user voices:      4 messages, into positions 1, 4, 6, 128\n"
                             "edit-buffer sets: 2, into positions 2-3\n"
                             "skipped:          1 AN1x message without a voice, 1 other message\n"
                             "between messages: 1 byte\n");
}

TEST_F(SysexBanks, infoNamesOnePositionInTheSingular) {
    // Slot 4 is shown as position 5, and the edit-buffer voice takes position 1 as the lowest free
    // one. With a single message both the noun and "position" must lose their plural.
    Write("two.syx", test::Join({test::UserVoiceMessage(MakeVoice(0), 4),
                                 test::EditBufferMessages(MakeVoice(1))}));
    ASSERT_EQ(Run({"info", File("two.syx")}), kExitSuccess) << err.str();
    EXPECT_NE(out.str().find("user voices:      1 message, into position 5\n"
                             "edit-buffer sets: 1, into position 1\n"),
              std::string::npos)
        << out.str();
}

TEST_F(SysexBanks, breedingTakesSysexBanks) {
    ASSERT_EQ(Run({"convert", File("bank.an1"), "-o", File("bank.syx")}), kExitSuccess);
    // The two calls differ only in the form of the second bank, so equal files mean that a parent
    // from SysEx breeds exactly like the same parent from a bank file.
    ASSERT_EQ(Run({"classic", File("frame.an1"), "3", File("bank.an1"), "7", "-o", File("a.an1")}),
              kExitSuccess);
    ASSERT_EQ(Run({"classic", File("frame.an1"), "3", File("bank.syx"), "7", "-o", File("b.an1")}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(test::ReadBytes(dir.File("a.an1")), test::ReadBytes(dir.File("b.an1")));
}

TEST_F(SysexBanks, convertRefusesOutputsItCannotNameAndOptionsItDoesNotTake) {
    // The test creates none of these inputs, so a usage error, and not a file error, shows that
    // the command line is judged before a file is opened. Only the last extension counts, which is
    // why "out.an1.bak" is refused. --device is refused here because the output is a bank, not
    // SysEx.
    const std::vector<std::vector<std::string>> calls = {
        {"convert", "in.syx"},
        {"convert", "in.syx", "-o", "out.txt"},
        {"convert", "in.syx", "-o", "out"},
        {"convert", "in.syx", "-o", "out.an1.bak"},
        {"convert", "a.syx", "b.syx", "-o", "out.an1"},
        {"convert", "in.syx", "-o", "out.an1", "--device", "2"},
        {"convert", "in.an1", "-o", "out.syx", "--slot", "2"},
        {"convert", "in.an1", "-o", "out.syx", "--seed", "2", "--disperse1", "4"},
    };
    for (const auto& call : calls) {
        EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
        // The newline in front means that the hint must start a line of its own after the problem.
        EXPECT_NE(err.str().find("\nTry \"an1x-breed "), std::string::npos);
    }
    // Only frame.an1 and bank.an1 from SetUp may be there.
    EXPECT_EQ(dir.Entries().size(), 2u);
}

} // namespace
} // namespace an1x::cli
