#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace an1x::test {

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

} // namespace an1x::test
