#pragma once

#include "breeding/Keepers.h"

#include <filesystem>
#include <string>

// The file that keeps the user's keepers between runs:
//
//   magic "AN1xKEEP" (8) | version (1) | count (1)
//   when count > 0: the bank the first keeper came from, as a complete bank
//   file (128 sounds with the extension sections), then `count` records of
//   sound, supplement, extensionA, extensionB and extensionC (1697 bytes).
//
// It is written whole at every change, atomically, so a crash leaves either
// the old keepers or the new ones.
namespace an1x {

struct KeepersRead {
    Keepers keepers;
    bool found = false; // false: no file yet, which is no error
    std::string error;  // why a file that is there cannot be read
};

KeepersRead ReadKeepersFile(const std::filesystem::path& path);

// Returns an empty string on success, otherwise the reason.
std::string WriteKeepersFile(const std::filesystem::path& path, const Keepers& keepers);

// Moves an unreadable keepers file out of the way under a name that nothing
// uses yet ("<name>.unreadable", "<name>.unreadable-2", ...), so that it is
// never overwritten. Returns the new path, or an empty one on failure.
std::filesystem::path SetKeepersFileAside(const std::filesystem::path& path);

} // namespace an1x
