/*
 * Checks that an output with no JACK server to reach lists no JACK ports, gives a reason for each
 * port it cannot open, has no port open afterwards, and refuses a send with a message.
 */
#include "midi/RtMidiOutput.h"

#include "NoJackServer.h"

namespace an1x::midi {
namespace {

using test::NoJackServer;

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
