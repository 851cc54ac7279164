/*
 * Checks reading voices back from SysEx at three levels: one user-voice message, a whole file of
 * mixed messages, and a bank file loaded into a document. Input is built with the dump builders of
 * the fixtures and then damaged at known offsets, so each refusal can be compared with its exact
 * text and byte position. The document tests start from a loaded bank, which shows both what a
 * load replaces and that a failed one replaces nothing.
 */
#include "sysex/SysexBank.h"

#include "BankFixtures.h"
#include "SysexFixtures.h"
#include "bank/CAN1xEditDoc.h"
#include "sysex/BankFile.h"
#include "sysex/HexText.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <memory>

namespace an1x::sysex {
namespace {

using test::Bytes;
using test::EditBufferMessages;
using test::Join;
using test::MakeVoice;
using test::UserVoiceMessage;

// 1953 bytes: 9 before the data, 1942 of data, the checksum at offset 1951 and F7 at 1952. The
// offsets and sizes in the expected texts below follow from this.
constexpr std::size_t kVoiceMessage = kUserVoiceMessageSize;
// Where the Free EG pair of record byte 104 + i lies in a voice message.
constexpr std::size_t PairOffset(std::size_t i) {
    // Each byte of the Free EG block takes two message bytes, the high part first, because a data
    // byte holds only seven bits. The pairs start at 9 + 104 = 113, so pair 3 lies at 119 and pair
    // 7 at 127.
    return kDataOffset + kPairedBegin + 2 * i;
}

std::string Hex(std::uint8_t byte) {
    return HexByte(byte);
}

// ---- One user-voice message, as a dump request's answer ----

TEST(DecodeUserVoice, givesBackTheVoiceThatWasDumped) {
    // The lowest and highest device numbers. The decoder is not told the device, so it has to take
    // a message from either.
    for (const int device : {1, 16}) {
        const Voice voice = MakeVoice(3);
        Fault fault;
        const std::optional<Voice> decoded =
            DecodeUserVoice(UserVoiceMessage(voice, 77, device), 77, fault);
        ASSERT_TRUE(decoded) << FaultText(fault);
        EXPECT_EQ(*decoded, voice);
    }
}

TEST(DecodeUserVoice, refusesAnswersThatAreNotTheVoiceAskedFor) {
    const Bytes good = UserVoiceMessage(MakeVoice(1), 5);
    // Sets one byte and then makes the checksum fit again, so that the check under test refuses
    // the message and not the checksum. Without a third argument it starts from the good message;
    // passing the result of another call stacks two changes, as the pair of 256 does: 02 00 is 2 *
    // 128 + 0.
    const auto changed = [&](std::size_t offset, std::uint8_t value, Bytes message = {}) {
        if (message.empty())
            message = good;
        message[offset] = value;
        test::FixChecksum(message, 0);
        return message;
    };
    const Bytes set = EditBufferMessages(MakeVoice(1));
    // The last of the four edit-buffer messages is 81 bytes long: 70 of data and 11 around them.
    const Bytes lastPart(set.end() - 81, set.end());
    const Bytes badChecksum = [&] {
        Bytes message = good;
        // One more than the right value, kept to seven bits (0x7F becomes 0x00), so it always
        // differs and yet is a legal data byte.
        message[1951] = static_cast<std::uint8_t>((good[1951] + 1) & 0x7F);
        return message;
    }();
    // Each message breaks one rule, and the expected text names the byte where it shows. In the
    // count case the bytes 0F 16 stand for 15 * 128 + 22 = 1942, so 15 in place of 16 says 1941.
    // The short voice comes from BulkMessage with a count that fits its 1940 bytes, so it passes
    // the count check and fails on the size of a voice.
    const struct {
        const char* name;
        Bytes message;
        int expected;
        std::string error;
    } cases[] = {
        {"another voice", good, 6, "at byte 7: address 11 05 00 where 11 06 00 was asked for"},
        {"edit buffer", lastPart, 5, "at byte 6: address 10 0E 00 is not a user voice"},
        {"other maker", test::OtherMakerMessage(), 5,
         "at byte 1: F0 41 10 42 does not start an AN1x bulk dump"},
        {"parameter change", changed(2, 0x10), 5,
         "at byte 1: F0 43 10 5C does not start an AN1x bulk dump"},
        {"cut short", Bytes(good.begin(), good.end() - 1), 5,
         "at byte 1952: the message ends without its F7"},
        {"more after F7", Join({good, {0x00}}), 5, "at byte 1953: bytes follow the message's F7"},
        {"eight-bit data", changed(40, 0x80), 5, "at byte 40: 0x80 inside a message"},
        {"checksum", badChecksum, 5,
         "at byte 1951: checksum " + Hex(badChecksum[1951]) + ", should be " + Hex(good[1951])},
        {"count", changed(5, 0x15), 5,
         "at byte 4: the byte count says 1941 data bytes, the message holds 1942"},
        {"short voice", BulkMessage(1, UserVoiceAddress(5), Bytes(1940, 0)), 5,
         "at byte 4: user voice 11 05 00 holds 1940 data bytes, not 1942"},
        {"pair of 256", changed(PairOffset(3) + 1, 0x00, changed(PairOffset(3), 0x02)), 5,
         "at byte 119: Free EG pair 02 00 stands for 256, above 255"},
    };
    for (const auto& c : cases) {
        Fault fault;
        EXPECT_FALSE(DecodeUserVoice(c.message, c.expected, fault)) << c.name;
        EXPECT_EQ(FaultText(fault), c.error) << c.name;
    }
    Fault fault;
    // A voice number outside 0 to 127 is the caller's mistake, not a fault of the message, and so
    // is thrown instead of reported.
    EXPECT_THROW(static_cast<void>(DecodeUserVoice(good, 128, fault)), std::out_of_range);
}

// ---- Whole files ----

TEST(ReadSysexBank, putsEachMessageWhereTheRulesSay) {
    // User voices for slots 5, 0, 127 and 2 around three edit-buffer sets,
    // with messages that carry no voice and stray bytes between them.
    const Voice a = MakeVoice(1), b = MakeVoice(2), c = MakeVoice(3), d = MakeVoice(4);
    // The first set stands in the file before the user voice for slot 0, yet must land in slot 1.
    // That only works if sets are placed after all user voices have claimed their slots: with 0,
    // 2, 5 and 127 taken, the three sets get 1, 3 and 4 in file order.
    const Voice e1 = MakeVoice(11), e2 = MakeVoice(12), e3 = MakeVoice(13);
    const Bytes file =
        Join({UserVoiceMessage(a, 5), test::OtherMakerMessage(), EditBufferMessages(e1, 3),
              UserVoiceMessage(b, 0, 16), test::SystemBlockMessage(), Bytes{0x00, 0xF7, 0x12},
              EditBufferMessages(e2), UserVoiceMessage(c, 127), test::UniversalMessage(),
              UserVoiceMessage(d, 2), test::ParameterChangeMessage(), EditBufferMessages(e3)});
    std::string reason;
    const std::optional<SysexBank> read = ReadSysexBank(file, reason);
    ASSERT_TRUE(read) << reason;
    const SysexBank& bank = *read;
    ASSERT_EQ(bank.slots.size(), 128u);

    const struct {
        std::size_t slot;
        SlotSource source;
        const Voice* voice;
    } expected[] = {
        {0, SlotSource::UserVoice, &b},   {1, SlotSource::EditBuffer, &e1},
        {2, SlotSource::UserVoice, &d},   {3, SlotSource::EditBuffer, &e2},
        {4, SlotSource::EditBuffer, &e3}, {5, SlotSource::UserVoice, &a},
        {127, SlotSource::UserVoice, &c},
    };
    // Counting the filled slots as well catches a voice that lands in a slot the table does not
    // list.
    std::size_t filled = 0;
    for (const auto& slot : bank.slots)
        filled += slot.source != SlotSource::Empty;
    EXPECT_EQ(filled, std::size(expected));
    for (const auto& x : expected) {
        EXPECT_EQ(bank.slots[x.slot].source, x.source) << x.slot;
        EXPECT_EQ(bank.slots[x.slot].voice, *x.voice) << x.slot;
    }
    EXPECT_EQ(bank.counts.userVoices, 4u);
    EXPECT_EQ(bank.counts.editBufferSets, 3u);
    // The system block and the parameter change are AN1x messages without a voice; the other
    // maker's and the universal message are the two others. The three loose bytes include an F7
    // that no F0 opened, which is counted and not refused.
    EXPECT_EQ(bank.counts.an1xWithoutVoice, 2u);
    EXPECT_EQ(bank.counts.otherMessages, 2u);
    EXPECT_EQ(bank.counts.bytesOutside, 3u);
}

TEST(ReadSysexBank, aLaterUserVoiceForTheSameSlotReplacesTheEarlier) {
    std::string reason;
    const std::optional<SysexBank> bank = ReadSysexBank(
        Join({UserVoiceMessage(MakeVoice(1), 9), UserVoiceMessage(MakeVoice(2), 9)}), reason);
    ASSERT_TRUE(bank) << reason;
    EXPECT_EQ(bank->slots[9].voice, MakeVoice(2));
    // Both messages count, though they fill one slot.
    EXPECT_EQ(bank->counts.userVoices, 2u);
}

// Every refusal, each naming the byte of the file where it lies. A good
// user voice for slot 0 comes first, so offsets count from 1953.
TEST(ReadSysexBank, refusesBrokenFilesNamingTheByte) {
    const Bytes first = UserVoiceMessage(MakeVoice(1), 0);
    const Bytes second = UserVoiceMessage(MakeVoice(2), 1);
    const Bytes set = EditBufferMessages(MakeVoice(3));
    const std::size_t at = kVoiceMessage;
    // Puts a message behind the good first one and may change one byte of it. The offset counts
    // from the start of that second message, and 0 means no change. A case about the checksum
    // itself, or about an eight-bit byte, leaves the checksum as it is.
    const auto after = [&](Bytes message, std::size_t offset = 0, std::uint8_t value = 0,
                           bool fixChecksum = true) {
        Bytes file = Join({first, std::move(message)});
        if (offset != 0) {
            file[at + offset] = value;
            if (fixChecksum)
                test::FixChecksum(file, at);
        }
        return file;
    };
    // The edit-buffer parts, each on its own.
    const std::size_t partEnds[] = {1651, 1651 + 127, 1651 + 254, set.size()};
    // Cuts part k out of the set. The parts are 1651, 127, 127 and 81 bytes long and carry 1640 +
    // 116 + 116 + 70 = 1942 data bytes, as many as one user voice.
    const auto part = [&](std::size_t k) {
        return Bytes(set.begin() + static_cast<std::ptrdiff_t>(k == 0 ? 0 : partEnds[k - 1]),
                     set.begin() + static_cast<std::ptrdiff_t>(partEnds[k]));
    };
    // The low half of pair 7 depends on the fixture's voice, so the expected text is worked out
    // from it: a high half of 7F makes 16256 plus this.
    const std::uint8_t low = second[PairOffset(7) + 1];
    Bytes allSlots;
    for (int slot = 0; slot < 128; ++slot)
        allSlots = Join({allSlots, UserVoiceMessage(MakeVoice(5), slot)});

    // Positions are 1953 plus the offset in the second message: its count is at 1957 and its
    // checksum at 3904. For parts they add up the lengths before them: part 2 right after part 0
    // is at 1953 + 1651 = 3604, and a set begun again after parts 0 and 1 is at 3604 + 127 = 3731.
    // A set that lacks its last part is reported at its own start. The system block case shows
    // that a message is checked even when its content is skipped.
    const struct {
        const char* name;
        Bytes file;
        std::string reason;
    } cases[] = {
        {"wrong checksum",
         after(second, 1951, static_cast<std::uint8_t>((second[1951] + 1) & 0x7F), false),
         "at byte 3904: checksum " + Hex(static_cast<std::uint8_t>((second[1951] + 1) & 0x7F)) +
             ", should be " + Hex(second[1951])},
        {"wrong checksum of a skipped address", after(test::SystemBlockMessage(), 41, 0x00, false),
         "at byte 1994: checksum 0x00, should be " + Hex(test::SystemBlockMessage()[41])},
        {"count above the data", after(second, 5, 0x17),
         "at byte 1957: the byte count says 1943 data bytes, the message holds 1942"},
        {"count below the data",
         after(Join({Bytes(second.begin(), second.begin() + 500),
                     Bytes(second.begin() + 501, second.end())})),
         "at byte 1957: the byte count says 1942 data bytes, the message holds 1941"},
        {"too short for an AN1x bulk dump", after({0xF0, 0x43, 0x00, 0x5C, 0x00, 0xF7}),
         "at byte 1953: a message of 6 bytes is too short for an AN1x bulk dump"},
        {"user voice of the wrong size", after(BulkMessage(1, UserVoiceAddress(3), Bytes(100, 1))),
         "at byte 1957: user voice 11 03 00 holds 100 data bytes, not 1942"},
        {"eight-bit byte in a voice", after(second, 700, 0x85, false),
         "at byte 2653: 0x85 inside a message"},
        {"eight-bit byte in another maker's message", after(test::OtherMakerMessage(), 4, 0x92),
         "at byte 1957: 0x92 inside a message"},
        {"message broken off by the next",
         Join({first, Bytes(second.begin(), second.begin() + 900), second}),
         "at byte 2853: 0xF0 inside a message"},
        {"file cut inside a message", Join({first, Bytes(second.begin(), second.end() - 1)}),
         "at byte 1953: the file ends before this message's F7"},
        {"Free EG pair above 255", after(second, PairOffset(7), 0x7F),
         "at byte " + std::to_string(at + PairOffset(7)) + ": Free EG pair 7F " +
             HexBytes(Bytes{low}) + " stands for " + std::to_string(0x7F * 128 + low) +
             ", above 255"},
        {"Free EG pair above 255 in an edit-buffer set", after(set, PairOffset(0), 0x02),
         "at byte " + std::to_string(at + PairOffset(0)) + ": Free EG pair 02 " +
             HexBytes(Bytes{set[PairOffset(0) + 1]}) + " stands for " +
             std::to_string(256 + set[PairOffset(0) + 1]) + ", above 255"},
        {"edit-buffer part out of order", Join({first, part(0), part(2), part(1), part(3)}),
         "at byte 3604: edit-buffer part 10 11 00 where 10 10 00 should come next"},
        {"edit-buffer set without its first part", Join({first, part(1)}),
         "at byte 1953: edit-buffer part 10 10 00 where 10 00 00 should come next"},
        {"edit-buffer set started again", Join({first, part(0), part(1), set}),
         "at byte 3731: edit-buffer part 10 00 00 where 10 11 00 should come next"},
        {"edit-buffer set cut short", Join({first, part(0), part(1), part(2)}),
         "at byte 1953: the edit-buffer set that starts here has no part 10 0E 00"},
        {"edit-buffer part of the wrong size",
         after(BulkMessage(1, {0x10, 0x00, 0x00}, Bytes(1639, 0))),
         "at byte 1957: edit-buffer part 10 00 00 holds 1639 data bytes, not 1640"},
        {"no AN1x voice", Join({test::OtherMakerMessage(), test::SystemBlockMessage()}),
         "at byte 54: the file ends without an AN1x voice"},
        {"an empty message alone", Bytes{0xF0, 0xF7},
         "at byte 2: the file ends without an AN1x voice"},
        {"more voices than slots", Join({allSlots, set}),
         "at byte " + std::to_string(128 * kVoiceMessage) +
             ": no slot is left for this edit-buffer set; a bank holds 128 voices"},
    };
    // One bank serves all cases, so its slots must still be empty after every refusal. Both
    // overloads are tried: the one that fills a bank and the one that returns it.
    SysexBank bank;
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(ReadSysexBank(c.file, bank, reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_TRUE(bank.slots.empty()) << c.name;
        EXPECT_FALSE(ReadSysexBank(c.file, reason)) << c.name;
    }
}

// ---- Opening bank files of either kind into a document ----

class BankFileLoad : public testing::Test {
protected:
    // Every test starts from a full bank already in the document, with a snapshot of it to compare
    // against.
    void SetUp() override {
        ASSERT_EQ(doc->Load(Write("earlier.an1", test::MakeBankFile(128, true, 7)), reason), 1);
        earlier = doc->Contents();
    }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        test::WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    bool Load(const std::filesystem::path& path) { return LoadBankFile(*doc, path, reason); }

    test::TempDir dir;
    std::unique_ptr<CAN1xEditDoc> doc = std::make_unique<CAN1xEditDoc>();
    BankContents earlier;
    // Why the last failed load failed.
    std::string reason;
};

TEST_F(BankFileLoad, sysexFillsItsSlotsAndKeepsEverythingElse) {
    // The user voice names slot 4; the set names none and takes the lowest free slot, 0.
    const Bytes file = Join({UserVoiceMessage(MakeVoice(1), 4), EditBufferMessages(MakeVoice(2))});
    // Set to other values so that the load has to put both right. The snapshot in `earlier` was
    // taken before this and still holds the full bank's values.
    doc->Contents().soundCount = 3;
    doc->Contents().extensionFlag = 0;
    ASSERT_TRUE(Load(Write("in.syx", file))) << reason;
    EXPECT_EQ(reason, "");

    BankContents expected = earlier;
    for (const auto& [slot, voice] : {std::pair{4, MakeVoice(1)}, std::pair{0, MakeVoice(2)}}) {
        expected.sounds[slot] = voice.sound;
        expected.supplement[slot] = voice.supplement;
        // A filled slot loses the extension bytes of the sound it replaces; other slots keep
        // theirs.
        expected.extensionA[slot].fill(0);
    }
    EXPECT_EQ(doc->Contents(), expected);
    EXPECT_EQ(doc->Contents().soundCount, 128);
    EXPECT_EQ(doc->Contents().extensionFlag, bankfile::kExtensionsPresent);
}

TEST_F(BankFileLoad, aRefusedFileChangesNothingAndSaysWhy) {
    Bytes file = Join({UserVoiceMessage(MakeVoice(1), 4), UserVoiceMessage(MakeVoice(2), 5)});
    // Only the second voice is damaged. The first is good and would already sit in slot 4 if
    // voices were stored while reading.
    file[kVoiceMessage + 1951] ^= 0x01;
    doc->Contents().soundCount = 3;
    // The snapshot is taken again with the count of 3, so a refused load that still set the count
    // to 128 would show.
    earlier = doc->Contents();
    EXPECT_FALSE(Load(Write("bad.syx", file)));
    EXPECT_EQ(doc->Contents(), earlier);
    EXPECT_EQ(reason.rfind("at byte 3904: checksum ", 0), 0u) << reason;
}

TEST_F(BankFileLoad, anythingNotStartingWithF0IsReadAsBeforeAndFailsAsBefore) {
    const Bytes an1 = test::MakeBankFile(64, false, 9);
    ASSERT_NE(an1.front(), kStart);
    // The same starting contents are loaded through the document's own Load, to compare results.
    // Copying matters because whatever a file of 64 sounds leaves alone must match too.
    auto plain = std::make_unique<CAN1xEditDoc>(*doc);
    std::string plainReason;
    ASSERT_EQ(plain->Load(Write("short.an1", an1), plainReason), 1);
    ASSERT_TRUE(Load(dir.File("short.an1")));
    EXPECT_EQ(doc->Contents(), plain->Contents());

    // A file cut short and one with no first byte to look at: both must fail with the same reason
    // as a plain Load and leave the contents alone.
    for (const auto& [name, bytes] :
         {std::pair{"cut.an1", Bytes(500, 1)}, std::pair{"empty", Bytes{}}}) {
        const auto path = Write(name, bytes);
        ASSERT_EQ(plain->Load(path, plainReason), 0);
        const BankContents before = doc->Contents();
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(reason, plainReason) << name;
        EXPECT_EQ(doc->Contents(), before);
    }
    EXPECT_FALSE(Load(dir.File("missing.syx")));
    EXPECT_EQ(reason, "No such file or directory");
}

// .an1 -> SysEx -> document gives back every sound and supplement byte.
TEST_F(BankFileLoad, aSendableBankComesBackWholeThroughSysex) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    for (int slot = 0; slot < 128; ++slot) {
        const Voice voice = MakeVoice(static_cast<unsigned>(slot * 3 + 1));
        bank->Sound(slot) = voice.sound;
        bank->Supplement(slot) = voice.supplement;
    }
    ASSERT_EQ(bank->Save(dir.File("bank.an1"), reason), 1);
    ASSERT_EQ(bank->Load(dir.File("bank.an1"), reason), 1);
    // Files made for different devices read the same, since loading does not ask for a device
    // number.
    for (const int device : {1, 9}) {
        const std::optional<Dump> dump = BankDump(*bank, device, reason);
        ASSERT_TRUE(dump) << reason;
        auto read = std::make_unique<CAN1xEditDoc>();
        ASSERT_TRUE(LoadBankFile(*read, Write("bank.syx", Concatenate(dump->messages)), reason))
            << reason;
        EXPECT_EQ(read->Contents().sounds, bank->Contents().sounds);
        EXPECT_EQ(read->Contents().supplement, bank->Contents().supplement);
    }
}

TEST_F(BankFileLoad, loadWithTakesAnExceptionAsAFailure) {
    EXPECT_EQ(doc->LoadWith(
                  [](BankContents& contents, std::string&) -> bool {
                      // Written before the throw, so the comparison below fails if the reader
                      // worked directly on the document's contents.
                      contents.sounds[0].fill(0x11);
                      throw std::runtime_error("broken");
                  },
                  reason),
              0);
    EXPECT_EQ(doc->Contents(), earlier);
    EXPECT_EQ(reason, "broken");
}

} // namespace
} // namespace an1x::sysex
