#pragma once

#include "cli/CommandLine.h"

#include <optional>
#include <ostream>
#include <string>

namespace an1x::cli {

enum class BankFileKind { kAn1, kSysex };

// What convert writes to `path`, from its extension (.an1 or .syx, in any
// case); nothing for any other name.
std::optional<BankFileKind> OutputKind(const std::string& path);

// Writes the bank read from the operand, of either kind, to -o as the kind
// that OutputKind gives. Returns the exit code.
int RunConvert(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace an1x::cli
