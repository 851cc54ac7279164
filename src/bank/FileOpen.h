#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace an1x {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

#ifdef _WIN32
// Windows refuses to open a file that another program is replacing, and to
// replace one that another program has open, even for reading, until it
// lets go, which takes a moment only: each is tried again as often as this,
// with this pause in between.
inline constexpr int kRefusedAttempts = 50;
inline constexpr int kRefusedPauseMs = 20;
#endif

// Opens an existing file for binary reading. On Windows no other program may
// write it while we read, though others may read it, and an open refused
// while another program replaces the file is tried again for a moment
// (kRefusedAttempts); elsewhere this is the ordinary open. Returns null on
// failure, with the system's words in `reason` (Reason.h).
[[nodiscard]] UniqueFile OpenForReading(const std::filesystem::path& path, std::string& reason);

// Whether a pipe (a named one, or standard input handed over as a path) is
// read like a file: the command line reads them, while the window, which
// must never wait for a writer that may not come, refuses them.
enum class PipeUse { Read, Refuse };

struct OpenedFile {
    UniqueFile file; // null when refused
    // The size of a regular file; nothing for a pipe, whose end is known
    // only once it has been read.
    std::optional<std::uintmax_t> size;
};

// Opens a regular file, or a pipe as `pipes` says, for binary reading as
// OpenForReading does. Folders, devices and sockets are refused with what
// they are, before they are opened where the system tells; a refused pipe is
// never waited on. A refused file has no `file`, and why is in `reason`.
[[nodiscard]] OpenedFile OpenFileOrPipe(const std::filesystem::path& path, PipeUse pipes,
                                        std::string& reason);

} // namespace an1x
