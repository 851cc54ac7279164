/*
 * Keeps previews as FLAC files in one folder, each named by a hash of the sound's bytes and its
 * recording settings. Find and Store stamp a file's modification time, which serves as its time of
 * last use, and after a successful write the least recently used files are removed until the total
 * fits the limit. The folder is the only record of what is held: sizes and ages are read from it
 * afresh, and files with names of another pattern are neither counted nor cleared out.
 */
#include "preview/PreviewCache.h"

#include "preview/PreviewFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace an1x::preview {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
// Part of every key: a new way of recording or storing previews changes it,
// and with it every key, so no old preview passes for a new one.
constexpr std::string_view kKeyVersion = "an1x-splicor preview 1\n";
constexpr std::size_t kKeyDigits = 16;
constexpr std::string_view kExtension = ".flac";

// 64-bit FNV-1a, xor before multiply, wrapping on overflow. The state carries on from call to
// call, so a key can be fed in pieces; changing the order of the pieces or of these two steps
// changes the keys and orphans the stored files.
void Hash(std::uint64_t& hash, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= kFnvPrime;
    }
}

void Hash(std::uint64_t& hash, std::string_view text) {
    Hash(hash, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Whole milliseconds, so that durations differing only by floating-point error share a key: 0.1 +
// 0.2 and 0.3 both give "300".
std::string Milliseconds(double seconds) {
    return std::to_string(std::llround(seconds * 1000.0));
}

// A file's name as UTF-8: another file of any name may lie in the folder,
// and on Windows a narrow string of its name may not be possible.
std::string NameOf(const fs::path& path) {
    const std::u8string wide = path.filename().u8string();
    return {wide.begin(), wide.end()};
}

// "KEY.flac": the key's 16 hex digits and the ending.
bool IsPreviewName(std::string_view name) {
    // The first character that is no lowercase hex digit must be the ending's dot, at index 16,
    // which proves that the 16 before it are digits.
    return name.size() == kKeyDigits + kExtension.size() && name.ends_with(kExtension) &&
           name.find_first_not_of("0123456789abcdef") == kKeyDigits;
}

bool IsPreviewFile(const fs::path& path) {
    return IsPreviewName(NameOf(path));
}

// A write of a preview that never ended: ".KEY.flac.tmp-N", the name a
// whole-file write gives its temporary file. A program killed while it
// wrote (or a machine that lost power) leaves one behind for good.
bool IsPreviewWrite(const fs::path& path) {
    const std::string name = NameOf(path);
    const std::size_t ending = name.find(".tmp-");
    // For ".0123456789abcdef.flac.tmp-7" the ending is found at 22, and the 21 characters from
    // index 1 are the preview's name.
    return name.starts_with('.') && ending != std::string::npos &&
           IsPreviewName(std::string_view(name).substr(1, ending - 1));
}

// A write takes seconds; one this old was left by a program that stopped.
constexpr auto kLeftoverWriteAge = std::chrono::hours(24);

struct StoredFile {
    fs::file_time_type used;
    std::uintmax_t size = 0;
    fs::path path;
};

// Reports errors through `error` instead of throwing; a folder that does not exist yet gives an
// empty list.
std::vector<StoredFile> StoredFiles(const fs::path& folder) {
    std::vector<StoredFile> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsPreviewFile(it->path()) || !it->is_regular_file(error))
            continue;
        StoredFile file{it->last_write_time(error), it->file_size(error), it->path()};
        if (!error)
            files.push_back(std::move(file));
        error.clear();
    }
    return files;
}

#ifdef _WIN32
// Reads the wide environment, so a folder name outside the narrow code page survives. Widening
// `name` character by character suits ASCII names. An empty variable counts as unset.
std::optional<fs::path> ProgramVariable(const char* name) {
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    if (value == nullptr || *value == L'\0')
        return std::nullopt;
    return fs::path(value);
}
constexpr bool kWindows = true;
#else
std::optional<fs::path> ProgramVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return fs::path(value);
}
constexpr bool kWindows = false;
#endif

} // namespace

std::string PreviewKey(std::span<const std::uint8_t> sound, const RecordingSettings& settings) {
    std::uint64_t hash = kFnvOffset;
    Hash(hash, kKeyVersion);
    Hash(hash, sound);
    // The labels keep neighbouring numbers apart: note 1 with velocity 23 and note 12 with
    // velocity 3 hash different text.
    Hash(hash, "\nnote " + std::to_string(settings.note) + " velocity " +
                   std::to_string(settings.velocity) + " hold " +
                   Milliseconds(settings.holdSeconds) + " tail " +
                   Milliseconds(settings.tailSeconds) + "\n");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key(kKeyDigits, '0');
    // Fills from the right, lowest four bits last, and keeps leading zeros: a hash of 0x1f ends in
    // "1f" after fourteen zeros. IsPreviewName relies on this fixed length.
    for (std::size_t i = 0; i < kKeyDigits; ++i)
        key[kKeyDigits - 1 - i] = kDigits[(hash >> (4 * i)) & 0xF];
    return key;
}

// With only HOME set, the result off Windows is HOME/.cache/an1x-splicor/previews. An empty path
// means that no base folder is known.
fs::path CacheFolderFrom(const EnvironmentVariable& variable, bool windows) {
    const fs::path below = fs::path("an1x-splicor") / "previews";
    if (windows) {
        const auto local = variable("LOCALAPPDATA");
        return local ? *local / below : fs::path();
    }
    if (const auto cache = variable("XDG_CACHE_HOME"))
        return *cache / below;
    const auto home = variable("HOME");
    return home ? *home / ".cache" / below : fs::path();
}

fs::path DefaultCacheFolder() {
    return CacheFolderFrom(ProgramVariable, kWindows);
}

PreviewCache::PreviewCache(fs::path folder, std::uintmax_t limitBytes, Clock now)
    : folder_(std::move(folder)), limitBytes_(limitBytes),
      now_(now ? std::move(now) : Clock([] { return fs::file_time_type::clock::now(); })) {}

fs::path PreviewCache::PathOf(const std::string& key) const {
    return folder_ / (key + std::string(kExtension));
}

// Looks for the file without decoding it or renewing its time, so Find can still return nothing
// for a key reported here.
bool PreviewCache::Contains(const std::string& key) const {
    std::error_code error;
    return fs::is_regular_file(PathOf(key), error);
}

std::optional<Preview> PreviewCache::Find(const std::string& key) const {
    const fs::path path = PathOf(key);
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::string reason;
    auto preview = ReadAudioFile(path, reason);
    if (!preview || preview->Frames() == 0) {
        // Gone, so that it no longer counts as held and is recorded again.
        fs::remove(path, error);
        return std::nullopt;
    }
    // A hit counts as use and moves the file to the back of the removal order.
    MarkUsed(path);
    return preview;
}

bool PreviewCache::Store(const std::string& key, const Preview& preview,
                         std::string& reason) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        reason = error.message();
        return false;
    }
    const fs::path path = PathOf(key);
    if (!WriteFlacFile(path, preview, reason))
        return false;
    // Past this point the preview is on disk, so trouble with stamping or clearing out does not
    // make the store fail.
    MarkUsed(path);
    KeepWithinLimit(path);
    return true;
}

std::uintmax_t PreviewCache::SizeBytes() const {
    std::uintmax_t total = 0;
    for (const StoredFile& file : StoredFiles(folder_))
        total += file.size;
    return total;
}

// A failed stamp is ignored: the preview stays readable but keeps its older time, and so may be
// removed sooner.
void PreviewCache::MarkUsed(const fs::path& file) const {
    std::error_code ignored;
    fs::last_write_time(file, now_(), ignored);
}

void PreviewCache::RemoveLeftoverWrites() const {
    const fs::file_time_type before = now_() - kLeftoverWriteAge;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        // A younger temporary file may belong to a write still under way, so it is left alone.
        if (IsPreviewWrite(it->path()) && it->is_regular_file(ignored) &&
            it->last_write_time(ignored) < before)
            fs::remove(it->path(), ignored);
    }
}

void PreviewCache::KeepWithinLimit(const fs::path& kept) const {
    RemoveLeftoverWrites();
    std::vector<StoredFile> files = StoredFiles(folder_);
    std::uintmax_t total = 0;
    for (const StoredFile& file : files)
        total += file.size;
    // Oldest first; the path settles equal times, so the order does not depend on how the folder
    // is listed.
    std::sort(files.begin(), files.end(), [](const StoredFile& a, const StoredFile& b) {
        return std::tie(a.used, a.path) < std::tie(b.used, b.path);
    });
    // With a limit of 100 and three files of 40, the total of 120 drops to 80 after the oldest
    // goes, and the loop stops.
    for (const StoredFile& file : files) {
        if (total <= limitBytes_)
            break;
        std::error_code error;
        // The preview just stored stays even if it alone exceeds the limit. A file that could not
        // be removed is not subtracted, so the next oldest is tried instead.
        if (file.path.filename() == kept.filename() || !fs::remove(file.path, error))
            continue;
        total -= file.size;
    }
}

} // namespace an1x::preview
