#pragma once

#include "cli/Declarations.h"
#include "cli/ParsedCall.h"

#include <optional>
#include <string>
#include <vector>

namespace an1x::cli {

// What the words of one call ask for.
struct ParseOutcome {
    enum class Kind { Run, Help, Version, UsageError };

    Kind kind = Kind::UsageError;
    // The command named first, when there is one: the one to run, to tell
    // about (null for the help on every command), or whose words are wrong.
    const CommandSpec* command = nullptr;
    std::optional<ParsedCall> call = {}; // for kRun
    std::string problem = {};            // for kUsageError
};

// Sorts `words` (without the program's name) by the declarations of the
// command that the first names, and checks them: every option declared by
// that command and given once, each value as its declaration reads it, the
// operands as many as declared and each as its declaration reads it, the
// options it requires given, and the command's own check. "--" ends the
// options; "--name=VALUE" is "--name VALUE". "--help" or "-h" among the
// options asks for the command's help, "--help" or "--version" alone for
// the tool's.
[[nodiscard]] ParseOutcome ParseArguments(const std::vector<std::string>& words);

// Whether a word is an option's name, where options are read: it starts
// with '-' and is more than "-", which names standard input or output.
bool LooksLikeOption(std::string_view word);

} // namespace an1x::cli
