/*
 * Sorts the words of a call into a CommandLine, converting and range-checking option values as it
 * meets them. The first word becomes the command without a check of its name; after it, words that
 * start with "-" are options and the others are operands, kept in order. The first problem ends
 * the parse with an error text and no result, and an option given twice keeps its last value.
 * BreedingOptionsOf and MutationStrengthOf turn the parsed fields into settings, with defaults for
 * what was not given.
 */
#include "cli/CommandLine.h"

#include "bank/BankFormat.h"
#include "midi/MidiTiming.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace an1x::cli {
namespace {

using namespace std::string_view_literals;

// The options that take the next word as their value. Words are compared as
// string views, so most comparisons end at the length.
constexpr std::array kValueOptions = {
    "-o"sv,      "--seed"sv,     "--disperse1"sv, "--disperse2"sv, "--device"sv, "--slot"sv,
    "--keep"sv,  "--amount"sv,   "--port"sv,      "--in"sv,        "--out"sv,    "--timeout"sv,
    "--pause"sv, "--strength"sv, "--rate"sv,      "--depth"sv};

// The whole text must be the number. from_chars skips no spaces and takes no plus sign, so " 5"
// and "+5" give nothing, and neither does a number too large for the type.
template <typename Number> std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12x" the parse succeeds but stops at the "x", short of the end, so the text is refused.
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// These words must also stand in kValueOptions, because the parser reads the next word for each.
// ParseMidiOption takes whatever it does not test for as --out, so a word added here needs a
// branch there.
bool IsMidiOption(std::string_view word) {
    return word == "--port"sv || word == "--in"sv || word == "--out"sv || word == "--timeout"sv ||
           word == "--pause"sv;
}

// A lone "-" is an operand, not an option, so it can name a standard stream. An option's value
// never gets here: in "--seed -5" the "-5" is consumed as the value and then refused as a number.
bool IsOption(std::string_view word) {
    return word.size() > 1 && word.front() == '-';
}

// Returns an empty string, or what is wrong with `value`.
std::string ParseMidiOption(std::string_view word, const std::string& value, CommandLine& line) {
    if (word == "--timeout"sv) {
        // Stored before it is checked; an out-of-range value does no harm, since the caller drops
        // the whole line on a problem.
        line.timeoutMs = ParseNumber<int>(value);
        if (!line.timeoutMs || *line.timeoutMs < kMinTimeoutMs || *line.timeoutMs > kMaxTimeoutMs)
            return "--timeout takes milliseconds from 1 to 60000";
    } else if (word == "--pause"sv) {
        line.pauseMs = ParseNumber<int>(value);
        if (!line.pauseMs || *line.pauseMs < midi::kMinPauseMs || *line.pauseMs > midi::kMaxPauseMs)
            return "--pause takes milliseconds from 0 to 1000";
    } else {
        (word == "--port"sv ? line.port : word == "--in"sv ? line.in : line.out) = value;
    }
    return {};
}

} // namespace

// "1" and "128" pass; "0", "129" and "5a" give nothing. The result still counts from 1.
std::optional<int> ParsePosition(const std::string& text) {
    const std::optional<int> position = ParseNumber<int>(text);
    if (!position || *position < 1 || *position > static_cast<int>(bankfile::kSlotCount))
        return std::nullopt;
    return position;
}

BreedingOptions BreedingOptionsOf(const CommandLine& line) {
    BreedingOptions options;
    options.SetKept(line.keep.value_or(KeptParts{}));
    options.SetAmount(line.amount.value_or(BreedingOptions::kFullAmount));
    options.SetWhole(line.whole);
    return options;
}

MutationStrength MutationStrengthOf(const CommandLine& line) {
    // With "--strength gentle --depth 40", the rate stays gentle's and the depth becomes 40. A
    // given 0 counts as well, because value_or asks whether a value is present, not whether it is
    // zero.
    MutationStrength strength = line.strength.value_or(kMedium);
    strength.rate = line.rate.value_or(strength.rate);
    strength.depth = line.depth.value_or(strength.depth);
    return strength;
}

// Go by the returned optional, not by `error`: a successful parse leaves whatever text was there,
// unless a MIDI option cleared it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    CommandLine line;
    line.command = args.front();
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& text = args[i];
        if (!IsOption(text)) {
            line.operands.push_back(text);
            continue;
        }
        const std::string_view word = text;
        // Every branch below that reads args[++i] relies on this test for the word to exist. An
        // option that takes a value must therefore be in kValueOptions, or as the last word it
        // would read past the end of args.
        const bool takesValue =
            std::find(kValueOptions.begin(), kValueOptions.end(), word) != kValueOptions.end();
        if (takesValue && i + 1 >= args.size()) {
            error = text + " needs a value";
            return std::nullopt;
        }
        if (word == "-o"sv) {
            line.output = args[++i];
        } else if (word == "--no-pitch"sv) {
            line.adjustPitch = false;
        } else if (word == "--seed"sv) {
            // The unsigned type sets the range: "-1" and anything above the largest 64-bit value
            // fail to parse.
            const auto seed = ParseNumber<std::uint64_t>(args[++i]);
            if (!seed) {
                error = "--seed takes a number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            line.seed = *seed;
        } else if (word == "--disperse1"sv || word == "--disperse2"sv) {
            const auto position = ParsePosition(args[++i]);
            if (!position) {
                error = text + " takes a list position from 1 to 128";
                return std::nullopt;
            }
            (word == "--disperse1"sv ? line.disperse1 : line.disperse2) = position;
        } else if (word == "--slot"sv) {
            line.slot = ParsePosition(args[++i]);
            if (!line.slot) {
                error = "--slot takes a list position from 1 to 128";
                return std::nullopt;
            }
        } else if (word == "--device"sv) {
            line.device = ParseNumber<int>(args[++i]);
            if (!line.device || !sysex::IsValidDevice(*line.device)) {
                error = "--device takes a device number from 1 to 16";
                return std::nullopt;
            }
        } else if (word == "--keep"sv) {
            line.keep = ParseKeepList(args[++i]);
            if (!line.keep) {
                error = "--keep takes a comma-separated list of " + KeepWords(", ");
                return std::nullopt;
            }
        } else if (word == "--amount"sv || word == "--rate"sv || word == "--depth"sv) {
            // Binds to the field the option sets, so that one parse and one range check serve all
            // three.
            std::optional<int>& percent = word == "--amount"sv ? line.amount
                                          : word == "--rate"sv ? line.rate
                                                               : line.depth;
            percent = ParseNumber<int>(args[++i]);
            if (!percent || *percent < 0 || *percent > BreedingOptions::kFullAmount) {
                error = text + " takes a whole percent from 0 to 100";
                return std::nullopt;
            }
        } else if (word == "--strength"sv) {
            line.strength = ParseStrengthName(args[++i]);
            if (!line.strength) {
                error = "--strength takes gentle, medium or wild";
                return std::nullopt;
            }
        } else if (word == "--whole"sv) {
            line.whole = true;
        } else if (word == "--diff"sv) {
            line.diff = true;
        } else if (IsMidiOption(word)) {
            // ParseMidiOption's answer goes straight into `error`; an empty one means the value
            // was taken.
            if (error = ParseMidiOption(word, args[++i], line); !error.empty())
                return std::nullopt;
        } else {
            error = "unknown option " + text;
            return std::nullopt;
        }
    }
    return line;
}

} // namespace an1x::cli
