#pragma once

#include "bank/FileOpen.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace an1x::sysex {

// More than any AN1x data could fill: 128 user voices take 250 KB, and a
// file of edit-buffer sets and other messages not many times that. A larger
// file is refused before it is read whole.
inline constexpr std::size_t kMaxSysexFileSize = std::size_t{4} << 20;

// Why SysEx data larger than kMaxSysexFileSize is refused.
std::string TooLargeForSysex();

// Whether a name asks for SysEx: it ends in ".syx", in any case.
bool HasSysexName(const std::filesystem::path& path);

// A bank file of either kind, opened once: its first byte tells SysEx (F0)
// from a bank file, and the rest is read from the same opening, so that a
// pipe gives all it holds.
class OpenedBankFile {
public:
    // Both return false on failure, with why in `reason` (Reason.h).

    // Opens `path` as OpenFileOrPipe does and looks at its first byte.
    // Refuses what OpenFileOrPipe refuses, and a name ending in ".syx" that
    // does not start with F0 (naming the byte found there).
    [[nodiscard]] bool Open(const std::filesystem::path& path, PipeUse pipes, std::string& reason);

    bool IsSysex() const { return sysex_; }

    // A SysEx file's bytes, every one. A file of more than
    // kMaxSysexFileSize bytes is refused, a regular file before any of it is
    // read.
    [[nodiscard]] bool ReadSysex(std::vector<std::uint8_t>& bytes, std::string& reason);

    // A bank file's stream, standing at its first byte.
    std::FILE* Stream() const { return file_.get(); }

private:
    UniqueFile file_;
    std::optional<std::uintmax_t> size_;
    bool sysex_ = false;
};

} // namespace an1x::sysex
