#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace an1x {

// Writes `bytes` to `target` so that the target is either replaced whole or
// left as it was: the bytes go to a temporary file in the target's folder,
// are flushed to disk, and only then is the temporary renamed over the
// target. A symbolic link is followed, so the file it points to is replaced.
// Returns an empty string on success, otherwise the reason; no temporary file
// is left behind either way.
std::string WriteFileAtomically(const std::filesystem::path& target,
                                std::span<const std::uint8_t> bytes);

// A fresh name for the file that WriteFileAtomically writes before renaming
// it: hidden, in the target's folder, the target's own name with a random
// ending.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

} // namespace an1x
