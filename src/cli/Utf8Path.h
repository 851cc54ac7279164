#pragma once

#include <filesystem>
#include <string>

namespace an1x::cli {

// The words of the command line are UTF-8 on every system. On Windows main
// makes them so from the wide-character command line, since no narrow code
// page holds every file name; a narrow string must never become a path
// through that code page either.
std::filesystem::path PathFromUtf8(const std::string& text);

} // namespace an1x::cli
