#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace an1x::fuzz {

struct SeedBank {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Bank files made by our own code to start the fuzzer from: complete banks
// of 0, 64 and 128 sounds with and without the extension sections, one with
// bytes after its last section, one that announces too many sounds, and
// complete banks cut short inside each of their sections.
std::vector<SeedBank> MakeSeedBanks();

} // namespace an1x::fuzz
