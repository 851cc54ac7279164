#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace an1x::cli {

// Prints the header facts of a bank file as it is on disk (before Load sets
// its two header bytes), its size, the size its header announces and what
// lies after the last announced section. Returns an empty string on success,
// otherwise the reason it could not read the file.
std::string PrintBankInfo(const std::filesystem::path& path, std::ostream& out);

} // namespace an1x::cli
