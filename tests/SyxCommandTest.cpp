/*
 * Runs the syx command in process, through the same entry function with arguments and two streams,
 * and judges it by exit code, messages and the file it leaves. Banks are written to a temporary
 * folder, and Messages cuts the output into user-voice messages and checks the framing of each.
 * The tests cover whole banks and single slots, refusals that must keep the old output, bad
 * options, and banks with positions that hold no sound.
 */
#include "BankFixtures.h"
#include "ExpectedDumps.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedTool.h"
#include "sysex/SysexFormat.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <sstream>

namespace an1x::cli {
namespace {

using test::Bytes;

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun BreedTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunBreedTool(args, out, err);
    return {code, out.str(), err.str()};
}

// A bank whose copied bytes all fit in seven bits; block bytes use all eight.
// Each sound's first name byte is its slot number.
void WriteSendableBank(const std::filesystem::path& path) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    bank->Contents().soundCount = 128;
    bank->Contents().extensionFlag = bankfile::kExtensionsPresent;
    for (int slot = 0; slot < 128; ++slot) {
        SoundRecord& sound = bank->Sound(slot);
        // The cycle stays below 0x80, while the loop after it overwrites the paired block with
        // values of all eight bits, so both ways of sending a byte are used.
        for (std::size_t k = 0; k < sound.size(); ++k)
            sound[k] = static_cast<Byte>((k * 7 + static_cast<std::size_t>(slot)) % 0x80);
        for (std::size_t k = sysex::kPairedBegin; k < sysex::kPairedEnd; ++k)
            sound[k] = static_cast<Byte>(k * 13 + static_cast<std::size_t>(slot));
        // Marks the sound with its slot, so a test can tell from the first data byte which sound a
        // message carries. The supplement gets 0x7F, the highest byte that can be sent as it is.
        sound[0] = static_cast<Byte>(slot);
        bank->Supplement(slot).fill(0x7F);
    }
    std::string reason;
    // A failed ASSERT only leaves this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_EQ(bank->Save(path, reason), 1) << reason;
}

// Splits a .syx file into its messages, checking each one's framing.
std::vector<Bytes> Messages(const Bytes& bytes, int device) {
    std::vector<Bytes> messages;
    for (std::size_t at = 0; at < bytes.size(); at += sysex::kUserVoiceMessageSize) {
        // The end is held to the file's size, so a leftover piece fails the size check below
        // instead of being read past its end.
        const Bytes message(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                bytes.size(), at + sysex::kUserVoiceMessageSize)));
        EXPECT_EQ(message.size(), sysex::kUserVoiceMessageSize);
        // The third byte is the device counted from 0, and 0F 16 is the byte count: 15 * 128 + 22
        // = 1942.
        EXPECT_EQ(Bytes(message.begin(), message.begin() + 6),
                  (Bytes{0xF0, 0x43, static_cast<Byte>(device - 1), 0x5C, 0x0F, 0x16}));
        EXPECT_EQ(message.back(), 0xF7);
        // The checksum is chosen so that everything from the count bytes through the checksum
        // itself adds up to a multiple of 128.
        EXPECT_EQ(std::accumulate(message.begin() + 4, message.end() - 1, 0u) % 128, 0u);
        // Between F0 and F7 no byte may have its top bit set.
        EXPECT_EQ(std::count_if(message.begin() + 1, message.end() - 1,
                                [](Byte byte) { return byte >= 0x80; }),
                  0);
        messages.push_back(message);
    }
    return messages;
}

TEST(SyxCommand, writesEveryVoiceAsAUserVoiceMessage) {
    test::TempDir dir;
    WriteSendableBank(dir.File("bank.an1"));
    const ToolRun run =
        BreedTool({"syx", dir.File("bank.an1").string(), "-o", dir.File("bank.syx").string()});
    ASSERT_EQ(run.code, kExitSuccess) << run.err;
    // Joined so that one comparison shows both streams empty: a whole bank is written without a
    // word.
    EXPECT_EQ(run.out + test::WithoutForeignNotices(run.err), "");
    const Bytes bytes = test::ReadBytes(dir.File("bank.syx"));
    // 128 messages of 1953 bytes.
    ASSERT_EQ(bytes.size(), 249984u);
    const std::vector<Bytes> messages = Messages(bytes, 1);
    for (std::size_t slot = 0; slot < messages.size(); ++slot) {
        // The address 11, slot, 00 and then the first data byte, which WriteSendableBank set to
        // the slot. Together they show that each sound goes to the voice of its own number.
        EXPECT_EQ(Bytes(messages[slot].begin() + 6, messages[slot].begin() + 10),
                  (Bytes{0x11, static_cast<Byte>(slot), 0x00, static_cast<Byte>(slot)}));
    }
}

TEST(SyxCommand, writesOneVoiceForTheGivenDeviceAndSlot) {
    test::TempDir dir;
    WriteSendableBank(dir.File("bank.an1"));
    const ToolRun run = BreedTool({"syx", dir.File("bank.an1").string(), "--device", "16", "--slot",
                                   "5", "-o", dir.File("one.syx").string()});
    ASSERT_EQ(run.code, kExitSuccess) << run.err;
    const std::vector<Bytes> messages = Messages(test::ReadBytes(dir.File("one.syx")), 16);
    ASSERT_EQ(messages.size(), 1u);
    // Slots count from 1 on the command line and from 0 in the message, so --slot 5 is voice 04.
    EXPECT_EQ(Bytes(messages[0].begin() + 6, messages[0].begin() + 10),
              (Bytes{0x11, 0x04, 0x00, 0x04}));
}

TEST(SyxCommand, refusesABankWithAnEightBitCopiedByteAndKeepsTheOldOutput) {
    test::TempDir dir;
    std::string reason;
    WriteSendableBank(dir.File("bank.an1"));
    auto bank = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(bank->Load(dir.File("bank.an1"), reason), 1);
    // Byte 20 is sent as it stands, outside the pairs, so 0xC8 does not fit. Index 40 is reported
    // as position 41.
    bank->Sound(40)[20] = 0xC8;
    ASSERT_EQ(bank->Save(dir.File("bad.an1"), reason), 1);
    // An older output file, whose two bytes must outlive the refusal.
    test::WriteBytes(dir.File("out.syx"), {0x01, 0x02});

    const std::string bad = dir.File("bad.an1").string();
    const ToolRun run = BreedTool({"syx", bad, "-o", dir.File("out.syx").string()});
    EXPECT_EQ(run.code, kExitFileError);
    EXPECT_EQ(test::WithoutForeignNotices(run.err),
              "an1x-breed: " + bad +
                  ": Cannot Send As SysEx (position 41: byte 20 of its sound record is "
                  "0xC8; only bytes below 0x80 can be sent there)\n");
    EXPECT_EQ(test::ReadBytes(dir.File("out.syx")), (Bytes{0x01, 0x02}));

    // Another slot of the same bank can still go on its own.
    EXPECT_EQ(BreedTool({"syx", bad, "--slot", "40", "-o", dir.File("out.syx").string()}).code,
              kExitSuccess);
    EXPECT_EQ(test::ReadBytes(dir.File("out.syx")).size(), 1953u);
}

TEST(SyxCommand, reportsFilesThatCannotBeReadOrWritten) {
    test::TempDir dir;
    WriteSendableBank(dir.File("bank.an1"));
    const std::string missing = dir.File("missing.an1").string();
    ToolRun run = BreedTool({"syx", missing, "-o", dir.File("out.syx").string()});
    EXPECT_EQ(run.code, kExitFileError);
    // Only the start is compared, because the text in the brackets is the system's own reason.
    EXPECT_EQ(run.err.rfind("an1x-breed: " + missing + ": Error Opening File (", 0), 0u) << run.err;

    const std::string unwritable = dir.File("no-such-folder/out.syx").string();
    run = BreedTool({"syx", dir.File("bank.an1").string(), "-o", unwritable});
    EXPECT_EQ(run.code, kExitFileError);
    EXPECT_EQ(test::WithoutForeignNotices(run.err).rfind(
                  "an1x-breed: " + unwritable + ": Error Writing File (", 0),
              0u)
        << run.err;
    // Neither failed run may leave an output or a temporary file behind.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"bank.an1"});
}

TEST(SyxCommand, rejectsBadOptionsAsUsageErrors) {
    // Covers a missing output, a second input, values just outside 1 to 16 and 1 to 128, a value
    // that is no number, an option without its value, and options given to commands that do not
    // take them. None of these files exist, so a usage error also shows that the options are
    // judged before a file is opened.
    const std::vector<std::vector<std::string>> calls = {
        {"syx", "b.an1"},
        {"syx", "b.an1", "c.an1", "-o", "o.syx"},
        {"syx", "b.an1", "-o", "o.syx", "--device", "0"},
        {"syx", "b.an1", "-o", "o.syx", "--device", "17"},
        {"syx", "b.an1", "-o", "o.syx", "--device", "x"},
        {"syx", "b.an1", "-o", "o.syx", "--slot", "0"},
        {"syx", "b.an1", "-o", "o.syx", "--slot", "129"},
        {"syx", "b.an1", "-o", "o.syx", "--slot"},
        {"chemical", "a.an1", "b.an1", "-o", "o.an1", "--device", "2"},
        {"list", "a.an1", "--slot", "2"},
    };
    for (const auto& call : calls) {
        const ToolRun run = BreedTool(call);
        EXPECT_EQ(run.code, kExitUsage) << call.back();
        EXPECT_NE(run.err.find("\nTry \"an1x-breed "), std::string::npos);
    }
}

// A file of one voice becomes a file of one voice, not of 128 with 127
// blanks that would wipe the synth's other voices: positions that hold no
// sound are left out, and said so; nothing to write writes nothing.
TEST(SyxCommand, leavesOutPositionsThatHoldNoSound) {
    test::TempDir dir;
    std::string reason;
    WriteSendableBank(dir.File("bank.an1"));
    auto bank = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(bank->Load(dir.File("bank.an1"), reason), 1);
    // Writes the three inputs used below: one.syx with a single voice, some.an1 with sounds at
    // positions 1 to 3 and 7, and none.an1 with none.
    test::WriteFilesWithEmptyPositions(*bank, dir.Path());
    const std::string out = dir.File("out.syx").string();

    struct Case {
        std::vector<std::string> call;
        int code;
        std::vector<std::uint8_t> voices; // the user voice numbers written, from 0
        std::string said;
    };
    const auto path = [&](const char* name) { return dir.File(name).string(); };
    // Positions in the messages count from 1, the voice numbers from 0: positions 1 to 3 and 7 are
    // voices 0, 1, 2 and 6. Convert to a .syx file must act just like syx. Asking for one filled
    // slot prints nothing, as nothing was left out unasked, while asking for an empty one is a
    // file error.
    const std::vector<Case> cases = {
        {{"syx", path("one.syx"), "-o", out},
         kExitSuccess,
         {0},
         "an1x-breed: " + out +
             ": 1 voice to user voice 1; positions 2 to 128 hold no sound and are left out\n"},
        {{"convert", path("one.syx"), "-o", out},
         kExitSuccess,
         {0},
         "an1x-breed: " + out +
             ": 1 voice to user voice 1; positions 2 to 128 hold no sound and are left out\n"},
        {{"syx", path("some.an1"), "-o", out},
         kExitSuccess,
         {0, 1, 2, 6},
         "an1x-breed: " + out +
             ": 4 voices to user voices 1 to 3 and 7; positions 4 to 6 and 8 to 128 hold no "
             "sound and are left out\n"},
        {{"syx", path("some.an1"), "--slot", "7", "-o", out}, kExitSuccess, {6}, ""},
        {{"syx", path("some.an1"), "--slot", "5", "-o", out},
         kExitFileError,
         {},
         "an1x-breed: " + path("some.an1") + ": position 5 holds no sound; nothing was written\n"},
        {{"syx", path("none.an1"), "-o", out},
         kExitFileError,
         {},
         "an1x-breed: " + path("none.an1") + ": no position holds a sound; nothing was written\n"},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, so output left by the case before cannot pass for this
        // one's, and an untouched file can be recognised.
        test::WriteBytes(out, {0x01});
        const ToolRun run = BreedTool(c.call);
        EXPECT_EQ(run.code, c.code) << c.call[1];
        EXPECT_EQ(test::WithoutForeignNotices(run.err), c.said);
        if (c.voices.empty()) {
            EXPECT_EQ(test::ReadBytes(out), Bytes{0x01}) << "nothing written";
            continue;
        }
        const std::vector<Bytes> messages = Messages(test::ReadBytes(out), 1);
        ASSERT_EQ(messages.size(), c.voices.size()) << c.call[1];
        // Byte 7 is the middle of the address, the voice number. A sound keeps its position: the
        // one at 7 goes to voice 6 and does not move up to 3.
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i][7], c.voices[i]) << c.call[1];
    }
}

TEST(SyxCommand, demoBanksCanBeSentWhole) {
    test::TempDir dir;
    for (const char* name : {"demo-keys-and-pads.an1", "demo-bass-and-leads.an1"}) {
        const std::string bank = std::string(AN1X_EXAMPLES_DIR) + "/" + name;
        const ToolRun run = BreedTool({"syx", bank, "-o", dir.File("demo.syx").string()});
        ASSERT_EQ(run.code, kExitSuccess) << run.err;
        const Bytes bytes = test::ReadBytes(dir.File("demo.syx"));
        // The full size means that no position was left out as empty and no byte was refused.
        EXPECT_EQ(bytes.size(), 249984u) << name;
        EXPECT_EQ(Messages(bytes, 1).size(), 128u) << name;
    }
}

} // namespace
} // namespace an1x::cli
