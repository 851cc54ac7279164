#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace an1x {

// Writes `bytes` to `target` so that the target is either replaced whole or
// left as it was: the bytes go to a temporary file in the target's folder,
// are flushed to disk, and only then is the temporary renamed over the
// target. A symbolic link is followed and kept, so the file it points to is
// replaced, or made where the link names a file that does not exist yet in
// a folder that does. A file the user may not write is refused, as cp
// refuses it; one the user may write, in a folder where no file may be
// made, is refused saying that the folder does not let it be replaced
// safely, and what to do. Returns false on failure, with why in `reason` (Reason.h); no
// temporary file is left behind either way, nor when SIGINT or SIGTERM ends
// the program during the write (RemovedOnSignal).
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target,
                                       std::span<const std::uint8_t> bytes, std::string& reason);

// A fresh name for the file that WriteFileAtomically writes before renaming
// it: hidden, in the target's folder, the target's own name with a random
// ending, the name shortened where the whole would be longer than a folder
// takes.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

} // namespace an1x
