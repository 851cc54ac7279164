#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/Mutation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace an1x::cli {

// What --timeout takes, in milliseconds.
inline constexpr int kMinTimeoutMs = 1;
inline constexpr int kMaxTimeoutMs = 60000;

// The words of one an1x-breed call, sorted into operands and options.
struct CommandLine {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> output;
    bool adjustPitch = true;
    std::uint64_t seed = 1;
    std::optional<int> disperse1; // list positions, 1 to 128
    std::optional<int> disperse2;
    std::optional<int> device; // synth device number, 1 to 16
    std::optional<int> slot;   // list position, 1 to 128
    std::optional<KeptParts> keep;
    std::optional<int> amount; // whole percent, 0 to 100
    bool whole = false;        // cross whole parameters
    bool diff = false;         // show: two sounds' differences
    std::optional<MutationStrength> strength;
    std::optional<int> rate;  // mutation: whole percent, 0 to 100
    std::optional<int> depth; // mutation: whole percent, 0 to 100
    // MIDI ports, each by a part of its name: --port for both ways.
    std::optional<std::string> port;
    std::optional<std::string> in;
    std::optional<std::string> out;
    std::optional<int> timeoutMs; // wait for the synth's answer
    std::optional<int> pauseMs;   // after each message sent
};

// Sorts `args` (without the program name). Returns nothing and sets `error`
// for an unknown option, a missing option value or a value out of range.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// A list position as the user writes it, "1" to "128".
std::optional<int> ParsePosition(const std::string& text);

// The breeding options that --keep, --amount and --whole ask for.
BreedingOptions BreedingOptionsOf(const CommandLine& line);
// The mutation strength that --strength, --rate and --depth ask for:
// --rate and --depth replace the strength's own.
MutationStrength MutationStrengthOf(const CommandLine& line);

} // namespace an1x::cli
