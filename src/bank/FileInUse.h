#pragma once

#include <filesystem>
#include <string>

namespace an1x {

// What a user is told when a file cannot be read or replaced because another
// program holds it open without sharing it (an editor, a synth librarian):
// the system's "permission denied" would send them to the file's
// permissions instead.
inline constexpr char kFileInUse[] = "another program is using the file";

// Whether another program holds `path` open in a way that keeps this one
// from reading it (`forReplacing` false) or from replacing it (true). Only
// Windows lets a program lock others out of a file so; elsewhere this is
// always false.
[[nodiscard]] bool UsedByAnotherProgram(const std::filesystem::path& path, bool forReplacing);

} // namespace an1x
