#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>

namespace an1x::cli {

// Reads the bank file `file` from where it stands to its end and prints its
// header facts as they are in the file (before Load sets its two header
// bytes), its size, the size its header announces and what lies after the
// last announced section. Prints nothing and returns the reason when the file
// is not a bank that Load takes; otherwise returns an empty string.
[[nodiscard]] std::string PrintBankInfo(std::FILE* file, std::ostream& out);
// The same of a file read whole.
[[nodiscard]] std::string PrintBankInfo(std::span<const std::uint8_t> file, std::ostream& out);

} // namespace an1x::cli
