#include "CommandLineCheck.h"

#include "cli/CommandLine.h"
#include "midi/MidiTiming.h"
#include "sound/GroupNames.h"

#include <algorithm>
#include <optional>

namespace an1x::fuzz {
namespace {

using cli::CommandLine;

void AddOption(std::vector<std::string>& words, const char* name, const std::optional<int>& value) {
    if (value)
        words.insert(words.end(), {name, std::to_string(*value)});
}

void AddOption(std::vector<std::string>& words, const char* name,
               const std::optional<std::string>& value) {
    if (value)
        words.insert(words.end(), {name, *value});
}

// The kept sections and groups as --keep takes them, in their own order.
std::string KeepList(const KeptParts& kept) {
    std::string list;
    for (const SoundSection section : kSoundSections)
        if (kept.sections[BreedingOptions::Index(section)])
            list += (list.empty() ? "" : ",") + std::string(SectionName(section));
    for (std::size_t group = 0; group < sound::kGroupCount; ++group)
        if (kept.groups[group])
            list += (list.empty() ? "" : ",") +
                    std::string(sound::GroupWord(static_cast<sound::Group>(group)));
    return list;
}

// The line in the fewest words that say it: each option once, after the
// operands.
std::vector<std::string> PlainWords(const CommandLine& line) {
    std::vector<std::string> words{line.command};
    words.insert(words.end(), line.operands.begin(), line.operands.end());
    if (line.output)
        words.insert(words.end(), {"-o", *line.output});
    if (!line.adjustPitch)
        words.push_back("--no-pitch");
    words.insert(words.end(), {"--seed", std::to_string(line.seed)});
    AddOption(words, "--disperse1", line.disperse1);
    AddOption(words, "--disperse2", line.disperse2);
    AddOption(words, "--device", line.device);
    AddOption(words, "--slot", line.slot);
    if (line.keep)
        words.insert(words.end(), {"--keep", KeepList(*line.keep)});
    AddOption(words, "--amount", line.amount);
    if (line.whole)
        words.push_back("--whole");
    if (line.diff)
        words.push_back("--diff");
    if (line.strength)
        words.insert(words.end(), {"--strength", std::string(*StrengthName(*line.strength))});
    AddOption(words, "--rate", line.rate);
    AddOption(words, "--depth", line.depth);
    AddOption(words, "--port", line.port);
    AddOption(words, "--in", line.in);
    AddOption(words, "--out", line.out);
    AddOption(words, "--timeout", line.timeoutMs);
    AddOption(words, "--pause", line.pauseMs);
    return words;
}

bool InRange(const std::optional<int>& value, int lowest, int highest) {
    return !value || (*value >= lowest && *value <= highest);
}

bool IsPosition(const std::optional<int>& value) {
    return InRange(value, 1, 128);
}

bool LooksLikeOption(const std::string& word) {
    return word.size() > 1 && word.front() == '-';
}

std::string CheckAccepted(const std::vector<std::string>& words, const CommandLine& line) {
    if (line.command != words.front())
        return "the command is not the first word";
    if (!IsPosition(line.disperse1) || !IsPosition(line.disperse2) || !IsPosition(line.slot))
        return "a list position outside 1 to 128 was accepted";
    if (!InRange(line.device, 1, 16))
        return "a device number outside 1 to 16 was accepted";
    if (!InRange(line.amount, 0, BreedingOptions::kFullAmount) ||
        !InRange(line.rate, 0, BreedingOptions::kFullAmount) ||
        !InRange(line.depth, 0, BreedingOptions::kFullAmount))
        return "a percent outside 0 to 100 was accepted";
    if (!InRange(line.timeoutMs, cli::kMinTimeoutMs, cli::kMaxTimeoutMs) ||
        !InRange(line.pauseMs, midi::kMinPauseMs, midi::kMaxPauseMs))
        return "a time outside its range was accepted";
    if (line.keep && line.keep->sections.none() && line.keep->groups.none())
        return "an empty list of kept sections was accepted";
    if (line.keep && (line.keep->groups[static_cast<std::size_t>(sound::Group::Name)] ||
                      line.keep->groups[static_cast<std::size_t>(sound::Group::FreeEg)] ||
                      line.keep->groups[static_cast<std::size_t>(sound::Group::StepSequencer)]))
        return "a section was taken as a group";
    if (std::any_of(line.operands.begin(), line.operands.end(), LooksLikeOption))
        return "an option was taken as an operand";

    const std::vector<std::string> plain = PlainWords(line);
    std::string error;
    const std::optional<CommandLine> again = cli::ParseCommandLine(plain, error);
    if (!again)
        return "the plain words of an accepted line are refused: " + error;
    if (PlainWords(*again) != plain)
        return "the plain words of an accepted line read back differently";
    return {};
}

} // namespace

std::vector<std::uint8_t> JoinWords(const std::vector<std::string>& words) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& word : words) {
        bytes.insert(bytes.end(), word.begin(), word.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::vector<std::string> SplitWords(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), 0)) + 1);
    auto start = bytes.begin();
    while (start != bytes.end()) {
        const auto end = std::find(start, bytes.end(), std::uint8_t{0});
        words.emplace_back(start, end);
        start = end == bytes.end() ? end : end + 1;
    }
    return words;
}

std::string CheckCommandLine(std::span<const std::uint8_t> bytes) {
    const std::vector<std::string> words = SplitWords(bytes);
    std::string error;
    const std::optional<CommandLine> line = cli::ParseCommandLine(words, error);
    if (!line)
        return error.empty() ? "a refused line gives no reason" : std::string();
    return CheckAccepted(words, *line);
}

} // namespace an1x::fuzz
