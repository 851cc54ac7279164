/*
 * Turns fuzzer bytes into words, runs them through the command line parser and judges the outcome.
 * CheckCommandLine hands an accepted line to CheckAccepted and a help or version outcome to
 * CheckHelp; of a refusal it asks only for a reason. CheckAccepted rewrites the line with
 * PlainWords and parses it a second time, so the parser is also tested against its own reading.
 * The checks return the first problem as text, an empty string meaning none, and keep no state
 * between inputs.
 */
#include "CommandLineCheck.h"

#include "cli/ArgumentParser.h"
#include "cli/Arguments.h"
#include "midi/MidiTiming.h"
#include "sound/GroupNames.h"

#include <algorithm>
#include <optional>

namespace an1x::fuzz {
namespace {

using cli::ParsedCall;
using cli::ParseOutcome;

// The line in the fewest words that say it: each option once, in the order
// its command declares them, then the operands, after "--" when one of them
// looks like an option.
std::vector<std::string> PlainWords(const ParsedCall& call) {
    std::vector<std::string> words{std::string(call.Command().name)};
    for (const cli::OptionEntry& option : call.Command().options) {
        const std::string* text = call.OptionText(option.argument.name);
        // Null means the option was not given. An option that takes no value still has a text when
        // given, so the pointer alone shows its presence.
        if (!text)
            continue;
        words.emplace_back(option.argument.name);
        if (option.argument.TakesValue())
            words.push_back(*text);
    }
    const std::vector<std::string>& operands = call.Operands();
    // Without the separator the second parse would take such an operand for an option.
    if (std::ranges::any_of(operands, cli::LooksLikeOption))
        words.emplace_back("--");
    words.insert(words.end(), operands.begin(), operands.end());
    return words;
}

// An absent value passes, since an option may be left out. Both ends belong to the range: for 1 to
// 128, 0 fails and 128 passes.
bool InRange(const std::optional<int>& value, int lowest, int highest) {
    return !value || (*value >= lowest && *value <= highest);
}

bool IsPosition(const std::optional<int>& value) {
    return InRange(value, 1, 128);
}

std::string CheckValues(const ParsedCall& call) {
    // A braced list in a range-for needs one element type, so an argument can join a list only if
    // its type matches the others there.
    for (const auto* position : {&cli::kDisperse1, &cli::kDisperse2, &cli::kSlot})
        if (!IsPosition(call.Get(*position)))
            return "a list position outside 1 to 128 was accepted";
    for (const auto* position : {&cli::kPos, &cli::kPos1, &cli::kPos2})
        if (!IsPosition(call.Get(*position)))
            return "a list position outside 1 to 128 was accepted";
    if (!InRange(call.Get(cli::kDevice), 1, 16))
        return "a device number outside 1 to 16 was accepted";
    for (const auto* percent : {&cli::kAmount, &cli::kRate, &cli::kDepth})
        if (!InRange(call.Get(*percent), 0, BreedingOptions::kFullAmount))
            return "a percent outside 0 to 100 was accepted";
    if (!InRange(call.Get(cli::kTimeoutOption), cli::kMinTimeoutMs, cli::kMaxTimeoutMs) ||
        !InRange(call.Get(cli::kPauseOption), midi::kMinPauseMs, midi::kMaxPauseMs))
        return "a time outside its range was accepted";
    const std::optional<KeptParts> keep = call.Get(cli::kKeep);
    if (keep && keep->sections.none() && keep->groups.none())
        return "an empty list of kept sections was accepted";
    // These three may be kept only as sections, so their bits among the groups must stay clear.
    if (keep && (keep->groups[static_cast<std::size_t>(sound::Group::Name)] ||
                 keep->groups[static_cast<std::size_t>(sound::Group::FreeEg)] ||
                 keep->groups[static_cast<std::size_t>(sound::Group::StepSequencer)]))
        return "a section was taken as a group";
    return {};
}

// Needs at least one word, as front() is read unchecked.
std::string CheckAccepted(const std::vector<std::string>& words, const ParsedCall& call) {
    if (call.Command().name != words.front())
        return "the command is not the first word";
    for (const cli::OptionEntry& option : call.Command().options)
        if (option.required && !call.OptionText(option.argument.name))
            return "a line without a required option was accepted";
    if (std::string problem = CheckValues(call); !problem.empty())
        return problem;
    const bool ended = std::ranges::find(words, "--") != words.end();
    if (!ended && std::ranges::any_of(call.Operands(), cli::LooksLikeOption))
        return "an option was taken as an operand";

    // Two plain forms are compared, not the plain form with the given words, which may order the
    // options differently and still mean the same.
    const std::vector<std::string> plain = PlainWords(call);
    const ParseOutcome again = cli::ParseArguments(plain);
    // Help or version counts as a failure here too. Past this point the outcome is a run, so its
    // call can be read.
    if (again.kind != ParseOutcome::Kind::Run)
        return "the plain words of an accepted line are refused: " + again.problem;
    if (PlainWords(*again.call) != plain)
        return "the plain words of an accepted line read back differently";
    return {};
}

// Help and the version are asked for alone, or the help after a command.
std::string CheckHelp(const std::vector<std::string>& words, const ParseOutcome& outcome) {
    // With a command set, the first word must be its name; without one, the line must be exactly
    // one word, so help for an empty line is reported.
    if (outcome.command ? outcome.command->name == words.front() : words.size() == 1)
        return {};
    return "help was given for words that did not ask for it";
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
    // One more than the zeros leaves room for a last word without one: "ab", zero, "c" has one
    // zero but two words.
    words.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), 0)) + 1);
    auto start = bytes.begin();
    while (start != bytes.end()) {
        const auto end = std::find(start, bytes.end(), std::uint8_t{0});
        words.emplace_back(start, end);
        // Steps over the zero only if one was found, as moving past the end is undefined. A final
        // zero adds no empty word, while two zeros in a row do.
        start = end == bytes.end() ? end : end + 1;
    }
    return words;
}

std::string CheckCommandLine(std::span<const std::uint8_t> bytes) {
    const std::vector<std::string> words = SplitWords(bytes);
    const ParseOutcome outcome = cli::ParseArguments(words);
    switch (outcome.kind) {
    case ParseOutcome::Kind::Run:
        return CheckAccepted(words, *outcome.call);
    case ParseOutcome::Kind::Help:
    case ParseOutcome::Kind::Version:
        return CheckHelp(words, outcome);
    case ParseOutcome::Kind::UsageError:
        break;
    }
    return outcome.problem.empty() ? "a refused line gives no reason" : std::string();
}

} // namespace an1x::fuzz
