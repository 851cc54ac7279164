#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace an1x::fuzz {

// One input to start a fuzzer from, made by our own code.
struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

} // namespace an1x::fuzz
