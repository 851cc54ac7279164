#pragma once

#include "cli/Console.h"

#include <ostream>
#include <string>
#include <vector>

namespace an1x::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

// Runs one an1x-breed call from a fresh start: new documents, the random
// source in its start state, identity orders. `args` excludes the program
// name. Returns the exit code.
[[nodiscard]] int RunBreedTool(const std::vector<std::string>& args, Console& console);
// The same with nothing on standard input and standard output no terminal.
[[nodiscard]] int RunBreedTool(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err);

} // namespace an1x::cli
