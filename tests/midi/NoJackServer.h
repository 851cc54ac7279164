#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace an1x::test {

// No JACK server of this name runs, and none may be started for it; an ALSA
// sequencer may or may not be there. (On Windows, RtMidi has only the
// system's own MIDI, with no JACK to keep away.)
class NoJackServer : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef _WIN32
        const std::string server = "an1x-absent-" + std::to_string(::getpid());
        ::setenv("JACK_DEFAULT_SERVER", server.c_str(), 1);
        ::setenv("JACK_NO_START_SERVER", "1", 1);
#endif
    }
};

} // namespace an1x::test
