/*
 * Checks AN1x bulk messages from the inside out: first the frame that BulkMessage puts round some
 * data, then the 1942 data bytes that VoiceData makes from one slot, then the dumps that carry
 * those bytes. A slot's sound record gives 104 copied bytes, 768 block bytes sent as two bytes
 * apiece and 232 more copied bytes; its supplement record adds 70. UserVoiceDump sends them as one
 * message, EditBufferDump as four, and BankDump as one message per slot. A dump that cannot be
 * sent comes back empty with its cause in reason, so the tests assert that a dump exists before
 * they look inside it.
 */
#include "sysex/VoiceDump.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

namespace an1x::sysex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Count, address, data and checksum add up to 0 modulo 128.
bool ChecksumHolds(const Message& message) {
    // The range stops short of the closing 0xF7 but takes in the checksum before it, which is what
    // brings the sum to a multiple of 128.
    const unsigned sum = std::accumulate(message.begin() + kCountOffset, message.end() - 1, 0u);
    return sum % 128 == 0;
}

// Takes a start and a length, not a start and an end. Nothing is clamped, so offset + count must
// not pass the message's size.
Bytes Slice(const Message& message, std::size_t offset, std::size_t count) {
    return {message.begin() + static_cast<std::ptrdiff_t>(offset),
            message.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

TEST(BulkMessage, framesCountsAndChecksumsTheData) {
    // Count 00 03, address 10 0E 00, data 01 02 03: the sum is
    // 3 + 0x10 + 0x0E + 6 = 39, so the checksum is 128 - 39 = 89 = 0x59.
    const Bytes data{0x01, 0x02, 0x03};
    // The count covers the data alone, so it is 3 here although the checksum also runs over the
    // count and address bytes. Device 1 goes out as 0x00.
    EXPECT_EQ(BulkMessage(1, {0x10, 0x0E, 0x00}, data),
              (Bytes{0xF0, 0x43, 0x00, 0x5C, 0x00, 0x03, 0x10, 0x0E, 0x00, 0x01, 0x02, 0x03, 0x59,
                     0xF7}));
    // Device 16 is 0x0F on the wire; an empty message's checksum cancels the
    // address alone: 0x11 + 0x7F = 0x90, 0x10 short of 0x80 * 2, so 0x70.
    EXPECT_EQ(BulkMessage(16, {0x11, 0x7F, 0x00}, {}),
              (Bytes{0xF0, 0x43, 0x0F, 0x5C, 0x00, 0x00, 0x11, 0x7F, 0x00, 0x70, 0xF7}));
    // Devices run from 1 to 16. The numbers just outside must throw, not wrap round to another
    // device's byte.
    EXPECT_THROW(BulkMessage(0, {0x10, 0x00, 0x00}, data), std::out_of_range);
    EXPECT_THROW(BulkMessage(17, {0x10, 0x00, 0x00}, data), std::out_of_range);
}

TEST(BulkMessage, splitsTheCountIntoTwoSevenBitHalves) {
    // high is size / 128 and low is size % 128: 1942 = 15 * 128 + 22 gives 0F 16. 127 and 128 sit
    // on either side of the carry; the other sizes are those of the real dumps, 1640, 116 and 70
    // for the edit buffer parts and 1942 for a whole voice.
    const struct {
        std::size_t size;
        std::uint8_t high;
        std::uint8_t low;
    } cases[] = {{70, 0x00, 0x46},  {116, 0x00, 0x74},  {127, 0x00, 0x7F},
                 {128, 0x01, 0x00}, {1640, 0x0C, 0x68}, {1942, 0x0F, 0x16}};
    for (const auto& c : cases) {
        const Message message = BulkMessage(1, {0x10, 0x00, 0x00}, Bytes(c.size, 0x00));
        EXPECT_EQ(message[kCountOffset], c.high) << c.size;
        EXPECT_EQ(message[kCountOffset + 1], c.low) << c.size;
        // The frame adds 11 bytes: four of header, two of count, three of address, the checksum
        // and 0xF7.
        EXPECT_EQ(message.size(), c.size + 11) << c.size;
        EXPECT_TRUE(ChecksumHolds(message)) << c.size;
    }
}

class VoiceDumpTest : public ::testing::Test {
protected:
    // Each test gets a fresh bank. The worked checksum and the count of zeros below rely on its
    // records starting out all zero.
    std::unique_ptr<CAN1xEditDoc> bank = std::make_unique<CAN1xEditDoc>();
    SoundRecord& Sound(int slot) { return bank->Sound(slot); }
    // Why the last dump was refused.
    std::string reason;
};

TEST_F(VoiceDumpTest, userVoiceMessageHasTheSlotAddressAndAHandWorkedChecksum) {
    // Slot 5, all zero but the first name byte 'A' (0x41) and four block
    // bytes whose pairs add 0x7F + 0x01 + 0x01 + 0x7F = 0x100, nothing mod 128.
    // Sum: count 0x0F + 0x16, address 0x11 + 0x05, 'A' 0x41: 124; checksum 4.
    Sound(5)[0] = 'A';
    // These go out as 00 00, 00 7F, 01 00 and 01 7F, which is where the four terms of 0x100 come
    // from.
    Sound(5)[104] = 0x00;
    Sound(5)[105] = 0x7F;
    Sound(5)[106] = 0x80;
    Sound(5)[107] = 0xFF;
    const std::optional<Dump> dump = UserVoiceDump(*bank, 5, 1, reason);
    ASSERT_TRUE(dump) << reason;
    ASSERT_EQ(dump->messages.size(), 1u);
    const Message& message = dump->messages[0];
    ASSERT_EQ(message.size(), 1953u);
    EXPECT_EQ(Slice(message, 0, 9), (Bytes{0xF0, 0x43, 0x00, 0x5C, 0x0F, 0x16, 0x11, 0x05, 0x00}));
    EXPECT_EQ(message[9], 'A');
    // The data starts at byte 9, so the checksum stands at 9 + 1942 = 1951 and the end byte after
    // it.
    EXPECT_EQ(message[1951], 0x04);
    EXPECT_EQ(message[1952], 0xF7);
}

TEST_F(VoiceDumpTest, blockBytesBecomeHighBitThenLowSevenBits) {
    Sound(0)[104] = 0x00;
    Sound(0)[105] = 0x7F;
    Sound(0)[106] = 0x80;
    Sound(0)[107] = 0xFF;
    // 871 is the last block byte. Its pair starts at 104 + 2 * (871 - 104) = 1638 and ends right
    // before the copied bytes resume at 1640.
    Sound(0)[871] = 0x81;
    const Bytes data = VoiceData(*bank, 0);
    ASSERT_EQ(data.size(), 1942u);
    EXPECT_EQ(Bytes(data.begin() + 104, data.begin() + 112),
              (Bytes{0x00, 0x00, 0x00, 0x7F, 0x01, 0x00, 0x01, 0x7F}));
    EXPECT_EQ(Bytes(data.begin() + 1638, data.begin() + 1640), (Bytes{0x01, 0x01}));
}

TEST_F(VoiceDumpTest, copiedBytesLandAtTheirDataOffsets) {
    // Record byte -> data byte: 103 -> 103, 872 -> 1640, 987 -> 1755,
    // 988 -> 1756, 1103 -> 1871; supplement 0 -> 1872, 69 -> 1941.
    Sound(3)[103] = 0x11;
    Sound(3)[872] = 0x22;
    Sound(3)[987] = 0x33;
    Sound(3)[988] = 0x44;
    Sound(3)[1103] = 0x55;
    bank->Supplement(3)[0] = 0x66;
    bank->Supplement(3)[69] = 0x77;
    const Bytes data = VoiceData(*bank, 3);
    const std::pair<std::size_t, std::uint8_t> expected[] = {
        {103, 0x11},  {1640, 0x22}, {1755, 0x33}, {1756, 0x44},
        {1871, 0x55}, {1872, 0x66}, {1941, 0x77}};
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(data[offset], value) << offset;
    // Seven bytes were set, so any other count would mean that one was lost or written twice.
    EXPECT_EQ(std::count(data.begin(), data.end(), 0), 1942 - 7);
}

TEST_F(VoiceDumpTest, editBufferIsTheVoiceDataInFourAddressedParts) {
    for (std::size_t k = 0; k < kPairedBegin; ++k)
        Sound(9)[k] = static_cast<Byte>(k);
    // Taking k modulo 0x80 keeps the copied bytes behind the block sendable, since a single one
    // with its high bit set would make the dump fail.
    for (std::size_t k = kPairedBegin; k < bankfile::kSoundSize; ++k)
        Sound(9)[k] = static_cast<Byte>(k % 0x80);
    bank->Supplement(9).fill(0x5A);
    const std::optional<Dump> dump = EditBufferDump(*bank, 9, 3, reason);
    ASSERT_TRUE(dump) << reason;
    ASSERT_EQ(dump->messages.size(), 4u);

    // Device 3 is 0x02 on the wire. The data sizes 1640, 116, 116 and 70 each grow by the 11 frame
    // bytes; the last part, at 10 0E 00, is the supplement record.
    const struct {
        Bytes header;
        std::size_t size;
    } expected[] = {
        {{0xF0, 0x43, 0x02, 0x5C, 0x0C, 0x68, 0x10, 0x00, 0x00}, 1651},
        {{0xF0, 0x43, 0x02, 0x5C, 0x00, 0x74, 0x10, 0x10, 0x00}, 127},
        {{0xF0, 0x43, 0x02, 0x5C, 0x00, 0x74, 0x10, 0x11, 0x00}, 127},
        {{0xF0, 0x43, 0x02, 0x5C, 0x00, 0x46, 0x10, 0x0E, 0x00}, 81},
    };
    Bytes joined;
    for (std::size_t i = 0; i < 4; ++i) {
        const Message& message = dump->messages[i];
        EXPECT_EQ(Slice(message, 0, 9), expected[i].header) << i;
        EXPECT_EQ(message.size(), expected[i].size) << i;
        EXPECT_EQ(message.back(), 0xF7) << i;
        EXPECT_TRUE(ChecksumHolds(message)) << i;
        // Drops the nine bytes before the data and the checksum and 0xF7 after it, 11 in all.
        const Bytes data = Slice(message, 9, message.size() - 11);
        joined.insert(joined.end(), data.begin(), data.end());
    }
    EXPECT_EQ(joined, VoiceData(*bank, 9));
}

TEST_F(VoiceDumpTest, refusesBytesThatWouldBeCopiedWithTheirHighBitSet) {
    // Offsets 103 and 872 are the copied bytes nearest to the block on each side, 1103 and 69 the
    // last ones checked in their records. Slots count from 0 but the text counts positions from 1.
    const struct {
        int slot;
        bool supplement;
        std::size_t offset;
        const char* named;
    } cases[] = {
        {5, false, 50, "position 6: byte 50 of its sound record is 0x80"},
        {0, false, 103, "position 1: byte 103 of its sound record is 0x80"},
        {127, false, 872, "position 128: byte 872 of its sound record is 0x80"},
        {64, false, 1103, "position 65: byte 1103 of its sound record is 0x80"},
        {2, true, 69, "position 3: byte 69 of its supplement record is 0x80"},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps an earlier case's bad byte from being the one that
        // BankDump names.
        auto doc = std::make_unique<CAN1xEditDoc>();
        (c.supplement ? doc->Supplement(c.slot)[c.offset] : doc->Sound(c.slot)[c.offset]) = 0x80;
        const std::function<std::optional<Dump>()> dumps[] = {
            [&] { return UserVoiceDump(*doc, c.slot, 1, reason); },
            [&] { return EditBufferDump(*doc, c.slot, 1, reason); },
            [&] { return BankDump(*doc, 1, reason); },
        };
        for (const auto& dump : dumps) {
            // Without this, text left by the dump before could satisfy the check below.
            reason.clear();
            EXPECT_FALSE(dump());
            // rfind with position 0 can match only at the start, so this tests a prefix and leaves
            // the rest of the sentence open.
            EXPECT_EQ(reason.rfind(c.named, 0), 0u) << reason;
        }
    }
}

TEST_F(VoiceDumpTest, blockBytesOfAnyValueCanBeSent) {
    // 0xFF is refused in a copied byte, but here it is split into 01 7F, both below 0x80.
    std::fill(Sound(7).begin() + kPairedBegin, Sound(7).begin() + kPairedEnd, 0xFF);
    EXPECT_TRUE(IsSendable(*bank, 7, reason)) << reason;
    EXPECT_TRUE(UserVoiceDump(*bank, 7, 1, reason)) << reason;
}

TEST_F(VoiceDumpTest, bankDumpIsEverySlotAsAUserVoiceInSlotOrder) {
    for (int slot = 0; slot < 128; ++slot)
        Sound(slot)[0] = static_cast<Byte>(slot);
    const std::optional<Dump> dump = BankDump(*bank, 2, reason);
    ASSERT_TRUE(dump) << reason;
    ASSERT_EQ(dump->messages.size(), 128u);
    for (std::size_t slot = 0; slot < 128; ++slot) {
        const Message& message = dump->messages[slot];
        EXPECT_EQ(Slice(message, 2, 1), Bytes{0x01});
        // Byte 7 is the slot in the address and byte 9 the first data byte, so this shows that
        // each message carries its own slot's sound and not just the right number.
        EXPECT_EQ(Slice(message, 6, 4), (Bytes{0x11, static_cast<std::uint8_t>(slot), 0x00,
                                               static_cast<std::uint8_t>(slot)}));
        EXPECT_TRUE(ChecksumHolds(message)) << slot;
    }
    // 128 messages of 1953 bytes.
    EXPECT_EQ(Concatenate(dump->messages).size(), 249984u);
    EXPECT_EQ(kBankDumpSize, 249984u);
}

} // namespace
} // namespace an1x::sysex
