#pragma once

#include "cli/Declarations.h"

#include <optional>
#include <string>

namespace an1x::cli {

enum class BankFileKind { An1, Sysex };

// What a file named `path` is written as, from its extension (.an1 or .syx,
// in any case); nothing for any other name.
[[nodiscard]] std::optional<BankFileKind> OutputKind(const std::string& path);

// The check of the commands whose OUT must name its kind: it ends in .an1
// or .syx, or is "-" for standard output, which gets a bank file.
[[nodiscard]] std::string CheckOutputNamesKind(const ParsedCall& call);

// convert IN -o OUT: the bank read from IN, of either kind, written as the
// kind that OUT's name asks for.
CommandSpec ConvertCommand();

} // namespace an1x::cli
