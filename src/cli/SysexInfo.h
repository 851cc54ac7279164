#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace an1x::cli {

// Prints what a SysEx bank file holds: its size, the user voices and
// edit-buffer sets with the list positions they fill, and the messages and
// bytes skipped. Returns an empty string on success, otherwise the reason
// the file cannot be read as a bank.
std::string PrintSysexInfo(const std::filesystem::path& path, std::ostream& out);

} // namespace an1x::cli
