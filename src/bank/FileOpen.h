#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace an1x {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens an existing file for binary reading. On Windows no other program may
// open it while we read; elsewhere this is the ordinary open. Returns null
// with errno set on failure.
UniqueFile OpenForReading(const std::filesystem::path& path);

} // namespace an1x
