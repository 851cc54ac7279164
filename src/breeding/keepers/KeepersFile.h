#pragma once

#include "breeding/keepers/Keepers.h"

#include <filesystem>
#include <optional>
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

// Each fails as Reason.h says, with why in `reason`.

struct KeepersRead {
    Keepers keepers;
    bool found = false; // false: no file yet, which is no error
};

// Why a keepers file that is there was not read: it could not be opened
// (no permission, or held by another program), which says nothing about
// what it holds, or what it holds is no keepers file.
enum class KeepersFault { CannotOpen, Damaged };

// Nothing when a file that is there cannot be read; `fault`, when given,
// then says which way.
[[nodiscard]] std::optional<KeepersRead> ReadKeepersFile(const std::filesystem::path& path,
                                                         std::string& reason,
                                                         KeepersFault* fault = nullptr);

[[nodiscard]] bool WriteKeepersFile(const std::filesystem::path& path, const Keepers& keepers,
                                    std::string& reason);

// How an unreadable keepers file is set aside: moved, or copied, where the
// keepers are to be written in its place at once, so that the file is never
// missing for a moment (another copy would take that for a deletion).
enum class Aside { Move, Copy };

// Moves (or copies) an unreadable keepers file out of the way under a name
// that nothing uses yet ("<name>.unreadable", "<name>.unreadable-2", ...),
// so that it is never overwritten. Returns the new path, or an empty one on
// failure.
[[nodiscard]] std::filesystem::path SetKeepersFileAside(const std::filesystem::path& path,
                                                        std::string& reason,
                                                        Aside how = Aside::Move);

} // namespace an1x
