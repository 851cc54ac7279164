/*
 * Runs the an1x-breed commands that talk to a synth (ports, receive, send) inside the test
 * process, with a fake synth in place of real MIDI ports. The fixture saves a bank to a temporary
 * directory and installs a maker that hands the tool the fake's input, its output and a sleeper
 * that only records. A test then sets faults or port lists on the fake, calls Run with
 * command-line words, and compares the exit code, the printed text, the files left in the
 * directory and the messages the fake was sent. The fake and the recorded sleeps outlive a single
 * Run, so a test that runs several commands has to clear them or replace the synth between calls.
 */
#include "BankFixtures.h"
#include "ExpectedDumps.h"
#include "FakeSynth.h"
#include "SynthStandIn.h"
#include "cli/BreedTool.h"
#include "cli/MidiSystem.h"
#include "midi/MidiTiming.h"
#include "sysex/DumpRequest.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using std::chrono::milliseconds;
using test::Bytes;
using test::FakeSynth;
using test::SynthStandIn;
using Fault = SynthStandIn::Fault;

// an1x-breed with a fake synth behind its MIDI commands.
class MidiCommands : public testing::Test {
protected:
    // Saving the bank first means bank.an1 is in the directory for the whole test, which is why
    // the checks of the directory's entries list it.
    void SetUp() override {
        bank = test::SendableBank();
        ASSERT_EQ(bank->Save(dir.File("bank.an1"), reason), 1);
        UseSynth(1);
    }

    void TearDown() override { SetMidiSystemMaker(previous); }

    // A fresh synth of device number `device`, holding `bank`.
    void UseSynth(int device) {
        // Replacing the fake also drops its recorded messages, waits and faults, so a test calls
        // this for a clean start. The list of sleeps belongs to the fixture and is kept.
        synth = std::make_shared<FakeSynth>(SynthStandIn(*bank, device));
        previous = SetMidiSystemMaker([this] {
            // Both pointers share ownership of the whole FakeSynth while pointing at one member of
            // it, so a port the tool still holds keeps the fake alive. The sleeper notes the time
            // asked for and returns at once; otherwise sending 128 voices would really take over a
            // minute.
            return MidiSystem{std::shared_ptr<midi::MidiInput>(synth, &synth->input),
                              std::shared_ptr<midi::MidiOutput>(synth, &synth->output),
                              [this](milliseconds time) { slept.push_back(time); }};
        });
    }

    // Emptying both streams first makes the text checks after a call see that call's output alone.
    // What the synth was sent and the recorded sleeps are left as they are.
    int Run(const std::vector<std::string>& args) {
        out.str({});
        err.str({});
        return RunBreedTool(args, out, err);
    }

    std::string File(const std::string& name) const { return dir.File(name).string(); }

    // The requests for voices `from` up to but not including `to`, counted from 0: Requests(1, 22,
    // 23) is the single request for the voice that the command line calls 23.
    std::vector<Bytes> Requests(int device, int from, int to) const {
        std::vector<Bytes> requests;
        for (int voice = from; voice < to; ++voice)
            requests.push_back(sysex::UserVoiceRequest(voice, device));
        return requests;
    }

    test::TempDir dir;
    std::string reason;
    std::unique_ptr<CAN1xEditDoc> bank;
    std::shared_ptr<FakeSynth> synth;
    // Pauses the tool asked for, in order. Neither Run nor UseSynth clears them.
    std::vector<milliseconds> slept;
    MidiSystemMaker previous;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(MidiCommands, receiveWritesTheSynthsBankAsItAnswered) {
    synth->StandIn().SetNoise({{0xF8}, {0xFE}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}});
    // --port chooses the input and the output together, and case does not matter: "um-one" finds
    // UM-ONE.
    ASSERT_EQ(Run({"receive", "-o", File("synth.syx"), "--port", "um-one"}), kExitSuccess)
        << err.str();
    // A successful receive prints nothing on either stream; joining the two checks both at once.
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_TRUE(test::ReadBytes(dir.File("synth.syx")) == synth->StandIn().Dump());
    // Exactly 128 requests in voice order, so no voice was asked for twice although noise was set
    // on the synth.
    EXPECT_TRUE(synth->sent == Requests(1, 0, 128));
    // Without --timeout the first wait for an answer is 3000 ms.
    EXPECT_EQ(synth->waits.front(), milliseconds(3000));
    // Both names are empty once the command has returned, so neither port is left open.
    EXPECT_EQ(synth->input.OpenPort() + synth->output.OpenPort(), "");

    // A bank file of its own, as convert makes of the same answers.
    ASSERT_EQ(Run({"receive", "-o", File("synth.an1"), "--in", "UM", "--out", "One"}), kExitSuccess)
        << err.str();
    ASSERT_EQ(Run({"convert", File("synth.syx"), "-o", File("converted.an1")}), kExitSuccess);
    EXPECT_TRUE(test::ReadBytes(dir.File("synth.an1")) ==
                test::ReadBytes(dir.File("converted.an1")));
    // Reading the file back compares it with the bank the synth was built from, not just with
    // another file made by the same tool.
    const auto received = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(received->Load(dir.File("synth.an1"), reason), 1);
    for (int slot = 0; slot < 128; ++slot)
        ASSERT_TRUE(received->Sound(slot) == bank->Sound(slot)) << slot;
}

TEST_F(MidiCommands, receiveAsksTheChosenDeviceAndWaitsAsLongAsItIsTold) {
    UseSynth(5);
    ASSERT_EQ(Run({"receive", "-o", File("synth.syx"), "--port", "UM-ONE", "--device", "5",
                   "--timeout", "250"}),
              kExitSuccess)
        << err.str();
    EXPECT_TRUE(synth->sent == Requests(5, 0, 128));
    EXPECT_EQ(synth->waits.front(), milliseconds(250));
    EXPECT_TRUE(test::ReadBytes(dir.File("synth.syx")) == synth->StandIn().Dump());
}

// --voice asks for that one voice only, and OUT holds it at position 1: as
// a bank, or as the one message that stores it as the synth's first voice.
TEST_F(MidiCommands, receiveOfOneVoicePutsItAtTheFirstPosition) {
    // --voice counts from 1 and the requests from 0, so voice 23 is index 22 here and in the bank.
    ASSERT_EQ(Run({"receive", "--voice", "23", "-o", File("one.an1"), "--port", "UM-ONE"}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_TRUE(synth->sent == Requests(1, 22, 23));
    const auto received = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(received->Load(dir.File("one.an1"), reason), 1);
    EXPECT_TRUE(received->Sound(0) == bank->Sound(22));
    EXPECT_TRUE(received->Supplement(0) == bank->Supplement(22));
    // The position after the received voice still equals an empty record, so nothing else was
    // filled in.
    EXPECT_TRUE(received->Sound(1) == SoundRecord{});

    UseSynth(3);
    ASSERT_EQ(Run({"receive", "--voice", "23", "--device", "3", "-o", File("one.syx"), "--port",
                   "UM-ONE"}),
              kExitSuccess)
        << err.str();
    EXPECT_TRUE(synth->sent == Requests(3, 22, 23));
    // The expected message comes from the bank file received above, where voice 23 now sits in
    // slot 1. Both routes must give the same bytes, including the device number.
    ASSERT_EQ(
        Run({"syx", File("one.an1"), "--slot", "1", "--device", "3", "-o", File("expected.syx")}),
        kExitSuccess)
        << err.str();
    EXPECT_TRUE(test::ReadBytes(dir.File("one.syx")) == test::ReadBytes(dir.File("expected.syx")));

    UseSynth(1);
    // The fault is set by index, so 22 silences voice 23.
    synth->StandIn().SetFault(22, Fault::Silent);
    EXPECT_EQ(Run({"receive", "--voice", "23", "-o", File("two.an1"), "--port", "UM-ONE"}),
              kExitFileError);
    EXPECT_TRUE(err.str().starts_with("an1x-breed: the synth's voice could not be received: "
                                      "voice 23: no answer"))
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir.File("two.an1")));
}

TEST_F(MidiCommands, aFailedReceiveNamesTheVoiceAndWritesNothing) {
    // Stands for a file the user already has under the output name; it must survive a failed
    // receive byte for byte.
    const Bytes existing(10, 0x5A);
    const struct {
        Fault fault;
        std::string said;
        std::size_t requests;
    } cases[] = {
        {Fault::BadChecksum, "voice 7: the answer is refused at byte 1951: checksum", 7},
        {Fault::WrongVoice,
         "voice 7: the answer is refused at byte 7: address 11 07 00 where "
         "11 06 00 was asked for",
         7},
        {Fault::Short, "voice 7: the answer is refused at byte 4: user voice 11 06 00 holds 1941",
         7},
        {Fault::Silent, "voice 7: no answer within 3000 ms to 2 requests for device 1", 8},
    };
    // The fault sits at index 6, so the first six voices arrive and voice 7 fails. A refused
    // answer ends the run at once, after 7 requests; silence is asked about once more, which makes
    // 6 + 2 = 8.
    for (const auto& c : cases) {
        UseSynth(1);
        synth->StandIn().SetFault(6, c.fault);
        test::WriteBytes(dir.File("synth.an1"), existing);
        EXPECT_EQ(Run({"receive", "-o", File("synth.an1"), "--port", "UM-ONE"}), kExitFileError);
        EXPECT_TRUE(
            err.str().starts_with("an1x-breed: the synth's bank could not be received: " + c.said))
            << err.str();
        EXPECT_TRUE(err.str().ends_with("; nothing was written\n")) << err.str();
        EXPECT_EQ(synth->sent.size(), c.requests);
        EXPECT_TRUE(test::ReadBytes(dir.File("synth.an1")) == existing);
    }
    // Directory order is not fixed, hence the sort. Finding just these two names shows that no
    // partly written file was left beside the target.
    std::vector<std::string> entries = dir.Entries();
    std::ranges::sort(entries);
    EXPECT_EQ(entries, std::vector<std::string>({"bank.an1", "synth.an1"}));
}

TEST_F(MidiCommands, portsThatCannotBeFoundOrUsedAreNamedWithWhatThereIs) {
    EXPECT_EQ(Run({"ports"}), kExitSuccess);
    EXPECT_EQ(out.str(), "MIDI inputs:\n  Fake: Midi Through\n  Fake: UM-ONE\n"
                         "MIDI outputs:\n  Fake: Midi Through\n  Fake: UM-ONE\n");
    // Only the inputs go, so the listing must show "(none)" under one heading and still name the
    // outputs under the other.
    synth->input.ports.clear();
    EXPECT_EQ(Run({"ports"}), kExitSuccess);
    EXPECT_EQ(out.str(), "MIDI inputs:\n  (none)\nMIDI outputs:\n  Fake: Midi Through\n"
                         "  Fake: UM-ONE\n");
    EXPECT_EQ(Run({"receive", "-o", File("synth.syx"), "--port", "UM"}), kExitFileError);
    EXPECT_EQ(err.str(), "an1x-breed: no MIDI input has \"UM\" in its name; there are no MIDI "
                         "inputs\n");
    // Both lists held the same names at the start, so copying the outputs brings the inputs back.
    synth->input.ports = synth->output.ports;

    // "UM" finds an input, so the error has to be about the output and list the outputs.
    EXPECT_EQ(Run({"receive", "-o", File("synth.syx"), "--in", "UM", "--out", "USB"}),
              kExitFileError);
    EXPECT_EQ(err.str(), "an1x-breed: no MIDI output has \"USB\" in its name; the MIDI outputs "
                         "are:\n  Fake: Midi Through\n  Fake: UM-ONE\n");
    EXPECT_EQ(Run({"send", File("bank.an1"), "--port", "usb"}), kExitFileError);
    EXPECT_TRUE(test::WithoutForeignNotices(err.str()).starts_with(
        "an1x-breed: no MIDI output has \"usb\" in its name"));
    // The first port whose name holds the text is taken: here one that
    // leads nowhere, so no answer comes.
    EXPECT_EQ(Run({"receive", "-o", File("synth.syx"), "--port", "Fake"}), kExitFileError);
    EXPECT_NE(err.str().find("voice 1: no answer"), std::string::npos) << err.str();
    // The two messages are the first request and its one repeat. Nothing has cleared the list in
    // this test, so the match also shows that the calls refused for their port names sent nothing.
    EXPECT_EQ(synth->sent, std::vector<Bytes>(2, sysex::UserVoiceRequest(0, 1)));

    // failAt counts from 0 over the messages already recorded: with two there, the value 2 makes
    // the very next one fail.
    synth->failAt = static_cast<int>(synth->sent.size());
    EXPECT_EQ(Run({"receive", "-o", File("synth.syx"), "--port", "UM-ONE"}), kExitFileError);
    EXPECT_EQ(err.str(), "an1x-breed: the synth's bank could not be received: voice 1: the "
                         "request could not be sent: the cable came out; nothing was written\n");

    // A system with neither an input nor an output is how the tool learns that it has no MIDI; all
    // three commands must then say so instead of reporting a missing port.
    SetMidiSystemMaker([] { return MidiSystem{}; });
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"ports"},
          {"receive", "-o", File("synth.syx"), "--port", "x"},
          {"send", File("bank.an1"), "--port", "x"}}) {
        EXPECT_EQ(Run(call), kExitFileError);
        EXPECT_EQ(test::WithoutForeignNotices(err.str()),
                  "an1x-breed: MIDI is not built into this an1x-breed\n");
    }
    // None of the failed receives above left a synth.syx behind.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>({"bank.an1"}));
}

TEST_F(MidiCommands, sendPausesAsTheWindowDoes) {
    const std::vector<sysex::Message> dump = test::BankMessages(*bank, 1);
    ASSERT_EQ(Run({"send", File("bank.an1"), "--port", "UM-ONE"}), kExitSuccess) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(test::WithoutForeignNotices(err.str()),
              "an1x-breed: sending 128 voices to user voices 1 to 128 of the synth\n");
    EXPECT_TRUE(synth->sent == dump);
    // One sleep for each voice, the last included. The 100 ms is the default pause; the 625 ms is
    // slept even with --pause 0, as the next send shows.
    EXPECT_EQ(slept, std::vector<milliseconds>(128, milliseconds(625 + 100)));

    synth->sent.clear();
    slept.clear();
    ASSERT_EQ(Run({"send", File("bank.an1"), "--out", "um-one", "--slot", "3", "--device", "16",
                   "--pause", "0"}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(test::WithoutForeignNotices(err.str()),
              "an1x-breed: sending 1 voice to user voice 3 of the synth\n");
    // Slot 3 on the command line is index 2 in the bank, and the message carries device 16.
    EXPECT_TRUE(synth->sent == test::UserVoiceMessages(*bank, 2, 16));
    EXPECT_EQ(slept, std::vector<milliseconds>{milliseconds(625)});

    synth->sent.clear();
    // With the list just cleared, five voices go out and the sixth fails, which the tool reports
    // as 5 of 128.
    synth->failAt = 5;
    EXPECT_EQ(Run({"send", File("bank.an1"), "--port", "UM-ONE"}), kExitFileError);
    EXPECT_EQ(test::WithoutForeignNotices(err.str()),
              "an1x-breed: sending 128 voices to user voices 1 to 128 of the synth\n"
              "an1x-breed: sending stopped after 5 of 128 voices: the cable came out\n");

    // A bank that cannot be sent is refused before any port is opened.
    bank->Sound(9)[0] = 0x80;
    // 0x80 has its top bit set, which a data byte inside a SysEx message may not have. Index 9 is
    // reported as position 10.
    ASSERT_EQ(bank->Save(dir.File("eight-bit.an1"), reason), 1);
    synth->sent.clear();
    EXPECT_EQ(Run({"send", File("eight-bit.an1"), "--port", "UM-ONE"}), kExitFileError);
    EXPECT_TRUE(test::WithoutForeignNotices(err.str()).starts_with(
        "an1x-breed: " + File("eight-bit.an1") + ": Cannot Send As SysEx (position 10: byte 0"))
        << err.str();
    EXPECT_TRUE(synth->sent.empty());
    EXPECT_EQ(Run({"send", File("missing.an1"), "--port", "UM-ONE"}), kExitFileError);
    EXPECT_NE(err.str().find("Error Opening File"), std::string::npos);
}

// Positions that hold no sound are never sent, so a file of one voice never
// blanks the synth's other 127; what goes where is said before anything goes
// out, and a send with nothing to send sends nothing.
TEST_F(MidiCommands, sendLeavesOutPositionsThatHoldNoSound) {
    // Writes the files named in the cases below, with sounds taken from this bank, so the bank
    // also supplies the expected messages.
    test::WriteFilesWithEmptyPositions(*bank, dir.Path());

    struct Case {
        std::vector<std::string> call;
        int code;
        // Counted from 0, while `said` counts positions from 1: slots 0, 1, 2 and 6 are printed as
        // 1 to 3 and 7. Empty where the call must send nothing.
        std::vector<int> sent; // slots
        std::string said;
    };
    const std::vector<Case> cases = {
        {{"send", File("one.syx"), "--port", "UM-ONE"},
         kExitSuccess,
         {0},
         "an1x-breed: sending 1 voice to user voice 1 of the synth; positions 2 to 128 hold no "
         "sound and are not sent\n"},
        {{"send", File("some.an1"), "--port", "UM-ONE"},
         kExitSuccess,
         {0, 1, 2, 6},
         "an1x-breed: sending 4 voices to user voices 1 to 3 and 7 of the synth; positions 4 to 6 "
         "and 8 to 128 hold no sound and are not sent\n"},
        {{"send", File("some.an1"), "--port", "UM-ONE", "--slot", "5"},
         kExitFileError,
         {},
         "an1x-breed: " + File("some.an1") + ": position 5 holds no sound; nothing was sent\n"},
        {{"send", File("none.an1"), "--port", "UM-ONE"},
         kExitFileError,
         {},
         "an1x-breed: " + File("none.an1") + ": no position holds a sound; nothing was sent\n"},
    };
    for (const Case& c : cases) {
        // The cases share one synth, so messages of the case before would otherwise count toward
        // this one.
        synth->sent.clear();
        EXPECT_EQ(Run(c.call), c.code) << c.call[1];
        EXPECT_EQ(test::WithoutForeignNotices(err.str()), c.said);
        std::vector<Bytes> expected;
        for (const int slot : c.sent)
            expected.push_back(test::UserVoiceMessages(*bank, slot, 1).front());
        EXPECT_TRUE(synth->sent == expected) << c.call[1] << ": " << synth->sent.size() << " sent";
    }
}

TEST_F(MidiCommands, misusedMidiOptionsAreUsageErrors) {
    // Each call breaks a rule of its command: a missing or unwanted file, an option that belongs
    // to another command, only one of --in and --out for receive, or a number out of range.
    // --timeout refuses 0 and 60001, and --pause refuses -1 and 1001, though a pause of 0 is
    // accepted elsewhere in these tests.
    const std::vector<std::vector<std::string>> calls = {
        {"ports", "x"},
        {"ports", "--port", "x"},
        {"ports", "-o", "x.syx"},
        {"receive", "--port", "x"},
        {"receive", "-o", "x.txt", "--port", "x"},
        {"receive", "-o", "x.syx"},
        {"receive", "-o", "x.syx", "--in", "x"},
        {"receive", "-o", "x.syx", "--out", "x"},
        {"receive", "-o", "x.syx", "--port", "x", "--pause", "10"},
        {"receive", "-o", "x.syx", "--port", "x", "--slot", "1"},
        {"receive", "-o", "x.syx", "--port", "x", "--timeout", "0"},
        {"receive", "-o", "x.syx", "--port", "x", "--timeout", "60001"},
        {"receive", "-o", "x.syx", "--port"},
        {"receive", "bank.an1", "-o", "x.syx", "--port", "x"},
        {"send", "bank.an1"},
        {"send", "bank.an1", "--in", "x"},
        {"send", "bank.an1", "--port", "x", "--in", "x"},
        {"send", "bank.an1", "--port", "x", "--timeout", "10"},
        {"send", "bank.an1", "--port", "x", "--pause", "1001"},
        {"send", "bank.an1", "--port", "x", "--pause", "-1"},
        {"send", "bank.an1", "--port", "x", "-o", "x.syx"},
        {"send", "--port", "x"},
        {"syx", "bank.an1", "-o", "x.syx", "--port", "x"},
        {"list", "bank.an1", "--pause", "10"},
        {"convert", "bank.an1", "-o", "x.an1", "--timeout", "10"},
    };
    for (const auto& call : calls) {
        EXPECT_EQ(Run(call), kExitUsage) << testing::PrintToString(call);
        // The leading line break in the search text means the hint must start a line of its own,
        // after the error itself.
        EXPECT_NE(err.str().find("\nTry \"an1x-breed "), std::string::npos);
    }
    EXPECT_TRUE(synth->sent.empty());
}

} // namespace
} // namespace an1x::cli
