#pragma once

#include "preview/Preview.h"
#include "preview/RecordingSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace an1x::preview {

// The name a preview is kept under: a stable hash of the sound's bytes (the
// 1104 of its record) and of the settings it was recorded with, the same on
// every machine and in every run, 16 hex digits.
std::string PreviewKey(std::span<const std::uint8_t> sound, const RecordingSettings& settings);

// Reads an environment variable: its value, or none where it is unset or
// empty.
using EnvironmentVariable = std::function<std::optional<std::filesystem::path>(const char*)>;

// The user's preview cache folder: $XDG_CACHE_HOME/an1x-splicor/previews
// (~/.cache where it is unset) on Linux, %LOCALAPPDATA%\an1x-splicor\previews
// on Windows; empty where the variables it needs are unset.
std::filesystem::path CacheFolderFrom(const EnvironmentVariable& variable, bool windows);
// CacheFolderFrom this program's environment and system.
std::filesystem::path DefaultCacheFolder();

inline constexpr std::uintmax_t kDefaultCacheLimitBytes = 1024ull * 1024 * 1024;

// The previews recorded so far, one FLAC file each under its key, kept
// within a size limit: when a store goes over it, the previews used longest
// ago go first (a preview counts as used when stored or found). A damaged
// or unreadable file counts as no preview (Contains does not read the
// file; Find does). A store also removes the files of writes that never
// ended, left a day or more before. Safe to use from several threads
// and by several programs at once: each file is written whole or not at all.
class PreviewCache {
public:
    using Clock = std::function<std::filesystem::file_time_type()>;

    // `now` stands in for the file clock in tests.
    explicit PreviewCache(std::filesystem::path folder,
                          std::uintmax_t limitBytes = kDefaultCacheLimitBytes, Clock now = {});

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(const std::string& key) const;

    // Whether a preview is stored under `key`, without reading it.
    bool Contains(const std::string& key) const;
    // The preview stored under `key`, marked as used; none where there is
    // none or its file is damaged, which it then removes.
    std::optional<Preview> Find(const std::string& key) const;
    // Stores `preview` under `key` (making the folder where needed), then
    // lets the oldest used go until the cache is within its limit; the
    // preview just stored stays, even alone over the limit.
    [[nodiscard]] bool Store(const std::string& key, const Preview& preview,
                             std::string& reason) const;
    // The bytes the stored previews take.
    std::uintmax_t SizeBytes() const;

private:
    void MarkUsed(const std::filesystem::path& file) const;
    void KeepWithinLimit(const std::filesystem::path& kept) const;
    // Removes the temporary files of writes that a stopped program left
    // behind a day or more ago, which would otherwise stay for good.
    void RemoveLeftoverWrites() const;

    std::filesystem::path folder_;
    std::uintmax_t limitBytes_;
    Clock now_;
};

} // namespace an1x::preview
