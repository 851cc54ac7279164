#include "midi/RtMidiOutput.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace an1x::midi {
namespace {

// No JACK server of this name runs, and none may be started for it; an ALSA
// sequencer may or may not be there.
class NoJackServer : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string server = "an1x-absent-" + std::to_string(::getpid());
        ::setenv("JACK_DEFAULT_SERVER", server.c_str(), 1);
        ::setenv("JACK_NO_START_SERVER", "1", 1);
    }
};

TEST_F(NoJackServer, missingSystemsOfferNoPortsAndRefuseToOpen) {
    RtMidiOutput output("an1x-test");
    for (const std::string& port : output.ListPorts())
        EXPECT_FALSE(port.starts_with("JACK: ")) << port;

    for (const std::string port : {"JACK: synth:midi_in", "ALSA: no such port", "Nothing"}) {
        EXPECT_NE(output.Open(port), "") << port;
        EXPECT_EQ(output.OpenPort(), "");
    }
    const std::uint8_t message[] = {0xF0, 0x43, 0x00, 0x5C, 0x00, 0x00,
                                    0x10, 0x0E, 0x00, 0x62, 0xF7};
    EXPECT_EQ(output.Send(message), "no MIDI output port is open");
}

} // namespace
} // namespace an1x::midi
