#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::cli {

class Console;
class ParsedCall;

// What the shell offers to complete a value with.
enum class Completion {
    Nothing,   // a number, or a name the shell cannot know
    BankFiles, // folders and files ending in .an1 or .syx
    Files,     // folders and any file
    Words,     // one of the value type's words
    WordList,  // a comma-separated list of its words
};

// How the text of a value is read and checked. `read` gives nothing for a
// text it refuses; `expects` says what it takes, for the errors and the
// help ("a list position from 1 to 128"), and is followed by the words
// where there are words to choose from. Where a refused text can be told
// more precisely than by all it may be, `refusal` says what is wrong with it
// ("no group or section named filtre").
template <typename T> struct ValueType {
    std::string_view expects;
    std::optional<T> (*read)(std::string_view text);
    Completion completion = Completion::Nothing;
    std::vector<std::string> (*words)() = nullptr;
    std::string (*refusal)(std::string_view text) = nullptr;
};

// An option that takes a value: "--seed N".
template <typename T> struct Option {
    std::string_view name;      // "--seed"
    std::string_view valueName; // "N"
    const ValueType<T>& type;
    std::string_view help; // one line
};

// An option without a value: "--no-pitch".
struct Flag {
    std::string_view name;
    std::string_view help;
};

// An operand: "POS1".
template <typename T> struct Operand {
    std::string_view name;
    const ValueType<T>& type;
    std::string_view help;
};

// One option or operand as the parser, the help and the shell completion
// see it, whatever the type of its value.
struct Argument {
    std::string_view name;
    std::string_view valueName = {}; // an option's; empty for a flag and an operand
    std::string_view help = {};
    // What a value must be, and the check; both empty for a flag.
    std::string_view expects = {};
    std::function<bool(std::string_view)> accepts = {};
    Completion completion = Completion::Nothing;
    std::vector<std::string> (*words)() = nullptr;
    std::string (*refusal)(std::string_view text) = nullptr;

    bool TakesValue() const { return static_cast<bool>(accepts); }
    // What a value must be, with the words to choose from: "a list position
    // from 1 to 128", "gentle, medium or wild".
    std::string Expects() const;
};

template <typename T>
Argument ArgumentOf(std::string_view name, std::string_view valueName, const ValueType<T>& type,
                    std::string_view help) {
    return {name,
            valueName,
            help,
            type.expects,
            [read = type.read](std::string_view text) { return read(text).has_value(); },
            type.completion,
            type.words,
            type.refusal};
}

struct OptionEntry {
    Argument argument;
    bool required = false;
};

enum class Count { One, Optional, OneOrMore };

struct OperandEntry {
    Argument argument;
    Count count = Count::One;
    // The flag that an optional operand comes with, as "--diff" brings BANK2
    // and POS2 in "show BANK POS [--diff BANK2 POS2]"; empty for most.
    std::string_view flag = {};
};

// How a command lists what it takes: Accept(kSeed), Require(kOutput),
// One(kBank), Optional(kBank2), OptionalWith(kDiff, kBank2), OneOrMore(kBank). A command may give
// its own line of help for one whose use differs there.
template <typename T> OptionEntry Accept(const Option<T>& option, std::string_view help = {}) {
    return {
        ArgumentOf(option.name, option.valueName, option.type, help.empty() ? option.help : help)};
}
template <typename T> OptionEntry Require(const Option<T>& option, std::string_view help = {}) {
    OptionEntry entry = Accept(option, help);
    entry.required = true;
    return entry;
}
inline OptionEntry Accept(const Flag& flag, std::string_view help = {}) {
    return {Argument{.name = flag.name, .help = help.empty() ? flag.help : help}};
}
template <typename T> OperandEntry One(const Operand<T>& operand, std::string_view help = {}) {
    return {ArgumentOf(operand.name, {}, operand.type, help.empty() ? operand.help : help),
            Count::One};
}
template <typename T> OperandEntry Optional(const Operand<T>& operand, std::string_view help = {}) {
    OperandEntry entry = One(operand, help);
    entry.count = Count::Optional;
    return entry;
}
template <typename T>
OperandEntry OptionalWith(const Flag& flag, const Operand<T>& operand, std::string_view help = {}) {
    OperandEntry entry = Optional(operand, help);
    entry.flag = flag.name;
    return entry;
}
template <typename T>
OperandEntry OneOrMore(const Operand<T>& operand, std::string_view help = {}) {
    OperandEntry entry = One(operand, help);
    entry.count = Count::OneOrMore;
    return entry;
}

// Everything about one command: the parser, its errors, the help and the
// shell completion are all made from this.
struct CommandSpec {
    std::string_view name;
    std::string_view summary = {}; // one line: what it does
    std::vector<OperandEntry> operands = {};
    std::vector<OptionEntry> options = {};
    // More about it for its help, in paragraphs separated by an empty line.
    std::string_view about = {};
    // The rules across its values that no single declaration states.
    // Returns the problem, or an empty string.
    std::string (*check)(const ParsedCall& call) = nullptr;
    // Runs it once the words are checked; returns the exit code.
    int (*run)(const ParsedCall& call, Console& console) = nullptr;
    // The exit code for trouble of its own, standard output that could not
    // all be written among it, where its other codes give 1 another meaning
    // (check, diff); kExitFileError when null.
    int (*troubleExit)(const ParsedCall& call) = nullptr;
};

} // namespace an1x::cli
