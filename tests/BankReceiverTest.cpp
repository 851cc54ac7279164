/*
 * Drives BankReceiver by hand: the tests call Start, Take and TimedOut themselves and check the
 * Step that comes back. Step::Send means a request is to be sent, Wait that the message changed
 * nothing, and Complete and Failed are final. Voices count from 0 in calls and addresses but from
 * 1 in error texts, so voice 6 is reported as voice 7. Successful receives end in LoadInto, whose
 * result is compared with the voices sent or with the same dump loaded from a file.
 */
#include "sysex/BankReceiver.h"

#include "BankFixtures.h"
#include "SysexFixtures.h"
#include "sysex/BankFile.h"
#include "sysex/DumpRequest.h"

#include <gtest/gtest.h>
#include <memory>

namespace an1x::sysex {
namespace {

using test::Bytes;
using test::MakeVoice;
using test::UserVoiceMessage;
using Step = BankReceiver::Step;

constexpr int kVoices = 128;

// What a synth answers for `voice`, each voice a sound of its own.
Bytes Answer(int voice, int device = 1) {
    // The voice number also seeds the sound, so a voice stored at the wrong position shows in a
    // comparison.
    return UserVoiceMessage(MakeVoice(static_cast<unsigned>(voice)), voice, device);
}

// Answers every request until the receiver stops asking; `between` arrives
// before each answer.
Step AnswerAll(BankReceiver& receiver, const std::vector<Bytes>& between = {}) {
    Step step = receiver.Start();
    while (step == Step::Send) {
        for (const Bytes& message : between)
            EXPECT_EQ(receiver.Take(message), Step::Wait);
        // Received() counts the voices taken so far, which is also the index of the one asked for
        // now. These answers carry device 1.
        step = receiver.Take(Answer(receiver.Received()));
    }
    return step;
}

TEST(UserVoiceRequest, asksForOneVoiceOfOneDevice) {
    // The byte before F7 brings the sum of address and checksum to 0 in its low seven bits: voice
    // 5 gives 0x11 + 0x05 = 0x16, and 0x80 - 0x16 = 0x6A. Voice 0x6F reaches 0x80 exactly, so its
    // checksum is 0. Devices 1 to 16 become the low half of the third byte, less one.
    const struct {
        int voice;
        int device;
        Bytes request;
    } cases[] = {
        {0, 1, {0xF0, 0x43, 0x20, 0x5C, 0x11, 0x00, 0x00, 0x6F, 0xF7}},
        {5, 1, {0xF0, 0x43, 0x20, 0x5C, 0x11, 0x05, 0x00, 0x6A, 0xF7}},
        {0x6F, 3, {0xF0, 0x43, 0x22, 0x5C, 0x11, 0x6F, 0x00, 0x00, 0xF7}},
        {127, 16, {0xF0, 0x43, 0x2F, 0x5C, 0x11, 0x7F, 0x00, 0x70, 0xF7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserVoiceRequest(c.voice, c.device), c.request) << c.voice;
        // This holds the table itself to the checksum rule, so a mistyped row cannot pass as the
        // expected request.
        EXPECT_EQ(c.request[7], (-(0x11 + c.voice)) & 0x7F);
    }
    EXPECT_THROW(UserVoiceRequest(128, 1), std::out_of_range);
    EXPECT_THROW(UserVoiceRequest(0, 17), std::out_of_range);
    EXPECT_THROW(BankReceiver(0), std::out_of_range);
}

TEST(BankReceiver, asksForEachVoiceInTurnAndLoadsThemAsTheirSysexFileWould) {
    BankReceiver receiver(2);
    Step step = receiver.Start();
    for (int voice = 0; voice < kVoices; ++voice) {
        ASSERT_EQ(step, Step::Send);
        ASSERT_EQ(receiver.Request(), UserVoiceRequest(voice, 2));
        ASSERT_EQ(receiver.Received(), voice);
        step = receiver.Take(Answer(voice, 2));
    }
    ASSERT_EQ(step, Step::Complete) << receiver.Error();
    // A completed receiver stays complete: neither a late answer nor a timeout may restart it or
    // make it fail.
    EXPECT_EQ(receiver.Take(Answer(0)), Step::Complete);
    EXPECT_EQ(receiver.TimedOut(), Step::Complete);

    Bytes file;
    for (int voice = 0; voice < kVoices; ++voice) {
        EXPECT_EQ(receiver.Answers()[static_cast<std::size_t>(voice)], Answer(voice, 2));
        file = test::Join({file, Answer(voice, 2)});
    }
    test::TempDir dir;
    test::WriteBytes(dir.File("bank.syx"), file);
    const auto fromFile = std::make_unique<CAN1xEditDoc>();
    std::string reason;
    ASSERT_TRUE(LoadBankFile(*fromFile, dir.File("bank.syx"), reason)) << reason;
    const auto received = std::make_unique<CAN1xEditDoc>();
    ASSERT_TRUE(receiver.LoadInto(*received, reason)) << reason;
    EXPECT_EQ(received->Contents(), fromFile->Contents());
    // The two documents could agree and both be wrong, so the last voice is also checked against
    // its source.
    EXPECT_EQ(received->Sound(127), MakeVoice(127).sound);
}

// One voice asked for on its own: its answer alone completes the receive,
// another voice's answer fails it, and the voice lands at the first
// position of a bank that holds nothing else.
TEST(BankReceiver, receivesOneVoiceIntoTheFirstPosition) {
    BankReceiver receiver = BankReceiver::OneVoice(41, 3);
    EXPECT_EQ(receiver.Expected(), 1);
    ASSERT_EQ(receiver.Start(), Step::Send);
    EXPECT_EQ(receiver.Request(), UserVoiceRequest(41, 3));
    EXPECT_EQ(receiver.TimedOut(), Step::Send);
    EXPECT_EQ(receiver.Request(), UserVoiceRequest(41, 3));
    ASSERT_EQ(receiver.Take(Answer(41, 3)), Step::Complete) << receiver.Error();
    EXPECT_EQ(receiver.Answers(), std::vector<Bytes>{Answer(41, 3)});
    const auto received = std::make_unique<CAN1xEditDoc>();
    std::string reason;
    ASSERT_EQ(receiver.LoadInto(*received, reason), 1) << reason;
    EXPECT_EQ(received->Sound(0), MakeVoice(41).sound);
    EXPECT_EQ(received->Supplement(0), MakeVoice(41).supplement);
    EXPECT_EQ(received->Sound(1), SoundRecord{});

    BankReceiver wrong = BankReceiver::OneVoice(41, 1);
    ASSERT_EQ(wrong.Start(), Step::Send);
    // Answer(40) is a well-formed dump, but of a voice that was not asked for. Index 41 appears as
    // voice 42 in the error.
    EXPECT_EQ(wrong.Take(Answer(40)), Step::Failed);
    EXPECT_EQ(wrong.Error().rfind("voice 42: ", 0), 0u) << wrong.Error();
    EXPECT_EQ(wrong.LoadInto(*received, reason), 0);
    EXPECT_EQ(reason, "the synth's voice has not been received");
    EXPECT_THROW(BankReceiver::OneVoice(128, 1), std::out_of_range);
    EXPECT_THROW(BankReceiver::OneVoice(0, 0), std::out_of_range);
}

TEST(BankReceiver, ignoresWhatIsNoUserVoiceDump) {
    BankReceiver receiver(1);
    const Bytes clock{0xF8};
    const Bytes activeSensing{0xFE};
    const Bytes noteOn{0x90, 0x3C, 0x40};
    const Bytes editBuffer = test::EditBufferMessages(MakeVoice(9));
    const Bytes lastEditBufferPart(editBuffer.end() - 81, editBuffer.end());
    // These nine messages come before each of the 128 answers, and AnswerAll expects Wait for
    // each. The request for voice 3 has a user voice address but carries no data, and the last
    // message has no bytes at all.
    ASSERT_EQ(AnswerAll(receiver, {clock,
                                   activeSensing,
                                   noteOn,
                                   test::OtherMakerMessage(),
                                   test::UniversalMessage(),
                                   test::SystemBlockMessage(),
                                   lastEditBufferPart,
                                   UserVoiceRequest(3, 1),
                                   {}}),
              Step::Complete)
        << receiver.Error();
    EXPECT_EQ(receiver.Received(), kVoices);
}

TEST(BankReceiver, asksOnceMoreThenGivesUpNamingTheVoice) {
    BankReceiver receiver(4, 2500);
    ASSERT_EQ(receiver.Start(), Step::Send);
    // These answers come from device 1 though the receiver asks device 4: the device number in an
    // answer does not have to match.
    for (int voice = 0; voice < 6; ++voice)
        ASSERT_EQ(receiver.Take(Answer(voice)), Step::Send);
    EXPECT_EQ(receiver.TimedOut(), Step::Send);
    EXPECT_EQ(receiver.Request(), UserVoiceRequest(6, 4));
    // An ignored message does not count as an answer, so the second timeout still ends the
    // receive.
    EXPECT_EQ(receiver.Take(Bytes{0xFE}), Step::Wait);
    EXPECT_EQ(receiver.TimedOut(), Step::Failed);
    EXPECT_EQ(receiver.Error(), "voice 7: no answer within 2500 ms to 2 requests for device 4");
    EXPECT_EQ(receiver.Received(), 6);
    // Failure is final: neither the right answer nor a send error may replace the first error
    // text.
    EXPECT_EQ(receiver.Take(Answer(6)), Step::Failed);
    EXPECT_EQ(receiver.SendFailed("cable"), Step::Failed);
    EXPECT_EQ(receiver.Error(), "voice 7: no answer within 2500 ms to 2 requests for device 4");
    const auto document = std::make_unique<CAN1xEditDoc>();
    std::string reason;
    EXPECT_FALSE(receiver.LoadInto(*document, reason));
    EXPECT_EQ(reason, "the synth's bank has not been received whole");
    EXPECT_EQ(document->Contents(), CAN1xEditDoc().Contents());
}

TEST(BankReceiver, aRetriedVoiceMayBeAnsweredTwice) {
    BankReceiver receiver(1);
    ASSERT_EQ(receiver.Start(), Step::Send);
    ASSERT_EQ(receiver.TimedOut(), Step::Send);
    ASSERT_EQ(receiver.Take(Answer(0)), Step::Send);
    // The first request's answer was only late; the retry's comes after it.
    EXPECT_EQ(receiver.Take(Answer(0)), Step::Wait);
    ASSERT_EQ(receiver.Take(Answer(1)), Step::Send);
    // Voice 1 was asked for once: a second answer for it is wrong.
    EXPECT_EQ(receiver.Take(Answer(1)), Step::Failed);
    EXPECT_EQ(receiver.Error(),
              "voice 3: the answer is refused at byte 7: address 11 01 00 where 11 02 00 was "
              "asked for");
}

TEST(BankReceiver, aDamagedAnswerFailsItsVoice) {
    const Bytes good = Answer(9);
    const auto damaged = [&good](std::size_t offset, std::uint8_t value, bool fixChecksum) {
        Bytes message = good;
        message[offset] = value;
        // With the checksum made valid again, the message can only be refused for the changed byte
        // itself.
        if (fixChecksum)
            test::FixChecksum(message, 0);
        return message;
    };
    // Adding 1 modulo 128 gives a checksum that is sure to differ and is still a seven-bit data
    // byte.
    const Bytes badChecksum =
        damaged(1951, static_cast<std::uint8_t>((good[1951] + 1) & 0x7F), false);
    // Offsets in the errors count from 0 at the F0. The byte count 1942 is sent as 0x0F 0x16,
    // which is 15 * 128 + 22, so 0x15 in the second byte says 1941.
    const struct {
        const char* name;
        Bytes answer;
        std::string error;
    } cases[] = {
        {"bad checksum", badChecksum, "at byte 1951: checksum"},
        {"wrong voice", Answer(10), "at byte 7: address 11 0A 00 where 11 09 00 was asked for"},
        {"short", BulkMessage(1, UserVoiceAddress(9), Bytes(1940, 0)),
         "at byte 4: user voice 11 09 00 holds 1940 data bytes, not 1942"},
        {"cut off", Bytes(good.begin(), good.end() - 1),
         "at byte 1952: the message ends without its F7"},
        {"count", damaged(5, 0x15, true), "at byte 4: the byte count says 1941"},
        {"Free EG pair", damaged(kDataOffset + kPairedBegin, 0x02, true),
         "at byte 113: Free EG pair 02"},
    };
    for (const auto& c : cases) {
        BankReceiver receiver(1);
        Step step = receiver.Start();
        // Voices 0 to 8 arrive intact, which leaves the receiver asking for voice 9, the one the
        // cases answer.
        while (step == Step::Send && receiver.Received() < 9)
            step = receiver.Take(Answer(receiver.Received()));
        ASSERT_EQ(step, Step::Send) << c.name;
        EXPECT_EQ(receiver.Take(c.answer), Step::Failed) << c.name;
        EXPECT_TRUE(receiver.Error().starts_with("voice 10: the answer is refused " + c.error))
            << c.name << ": " << receiver.Error();
        EXPECT_EQ(receiver.Received(), 9) << c.name;
        const auto document = std::make_unique<CAN1xEditDoc>();
        std::string reason;
        EXPECT_FALSE(receiver.LoadInto(*document, reason)) << c.name;
    }
}

} // namespace
} // namespace an1x::sysex
