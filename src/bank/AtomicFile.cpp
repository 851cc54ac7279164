#include "bank/AtomicFile.h"

#include "bank/FileInUse.h"
#include "bank/FileOpen.h"
#include "bank/Reason.h"
#include "bank/RemovedOnSignal.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace an1x {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameAttempts = 16;
// The longest name a folder holds: bytes on POSIX systems, UTF-16 units on
// Windows. Counted in UTF-8 bytes, a name fits both, as no character takes
// more UTF-16 units than UTF-8 bytes (and Wine keeps Windows names as UTF-8).
constexpr std::size_t kMaxNameLength = 255;
// Links followed from the target before giving up, as the system does.
constexpr int kMaxLinks = 40;

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// The file that will be replaced: the target itself, or the file at the end
// of its chain of links, which need not exist yet. Returns an empty string,
// or why there is no such file.
std::string ResolveTarget(const fs::path& target, fs::path& resolved) {
    resolved = target;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(resolved, error)))
            return {};
        if (links == kMaxLinks)
            return SystemError(ELOOP);
        const fs::path next = fs::read_symlink(resolved, error);
        if (error)
            return error.message();
        resolved = next.is_absolute() ? next : resolved.parent_path() / next;
    }
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A file that the user may not write is refused, as cp refuses it, rather
// than replaced by renaming, which only the folder's permissions govern.
// (A file the user may write in a folder that lets no file be made cannot
// be replaced safely, which CreateFailure says.)
std::string CheckWritable(const fs::path& target) {
#ifdef _WIN32
    const bool refused = _waccess(target.c_str(), 2) != 0;
#else
    const bool refused = ::access(target.c_str(), W_OK) != 0;
#endif
    if (refused && (errno == EACCES || errno == EPERM || errno == EROFS))
        return SystemError(errno);
    return {};
}

// Refuses targets that renaming would destroy or that cannot hold a bank.
std::string CheckTarget(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status))
        return "is a folder";
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "is not a regular file";
    if (fs::exists(status))
        return CheckWritable(target);
    return {};
}

#ifdef _WIN32
int CreateExclusive(const fs::path& path) {
    int fd = -1;
    _wsopen_s(&fd, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYRW,
              _S_IREAD | _S_IWRITE);
    return fd;
}
int WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int FlushToDisk(int fd) {
    return _commit(fd);
}
int CloseFile(int fd) {
    return _close(fd);
}
// Windows replaces no file that is open, even for reading, until it is
// closed: a reader (another copy looking at its keepers, a virus scanner)
// holds it for a moment only.
bool ReplacementRefused(DWORD code) {
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION;
}
std::string ReplaceTarget(const fs::path& temporary, const fs::path& target) {
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kRefusedAttempts; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        code = GetLastError();
        if (!ReplacementRefused(code))
            break;
        Sleep(kRefusedPauseMs);
    }
    // The target is left as it was; what kept it is worth naming.
    if (ReplacementRefused(code) && UsedByAnotherProgram(target, true))
        return kFileInUse;
    return std::system_category().message(static_cast<int>(code));
}
#else
int CreateExclusive(const fs::path& path) {
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}
ssize_t WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FlushToDisk(int fd) {
    return ::fsync(fd);
}
int CloseFile(int fd) {
    return ::close(fd);
}
std::string ReplaceTarget(const fs::path& temporary, const fs::path& target) {
    if (::rename(temporary.c_str(), target.c_str()) == 0)
        return {};
    return SystemError(errno);
}
#endif

std::string WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto written = WriteSome(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return SystemError(written < 0 ? errno : ENOSPC);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

// Writes and flushes the whole file; closes it in every case.
std::string WriteAndClose(int fd, std::span<const std::uint8_t> bytes) {
    std::string error = WriteAll(fd, bytes);
    if (error.empty() && FlushToDisk(fd) != 0)
        error = SystemError(errno);
    if (CloseFile(fd) != 0 && error.empty())
        error = SystemError(errno);
    return error;
}

// Gives the new file the permissions of the one it replaces.
void KeepPermissions(const fs::path& temporary, const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!error && fs::exists(status))
        fs::permissions(temporary, status.permissions(), error);
}

// `name` cut to at most `length` bytes, at the end of a whole character.
std::u8string ShortenedName(std::u8string name, std::size_t length) {
    if (name.size() <= length)
        return name;
    std::size_t cut = length;
    // Not inside a UTF-8 sequence: the first byte dropped must start one.
    while (cut > 0 && (name[cut] & 0xC0) == 0x80)
        --cut;
    name.resize(cut);
    return name;
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A file the user may write, in a folder that lets no file be made: the
// file is replaced by one made beside it, so that it is replaced whole or
// not at all, and the folder refuses that one.
std::string CreateFailure(int code, const fs::path& target) {
    std::error_code error;
    const bool refused = code == EACCES || code == EPERM || code == EROFS;
    if (!refused || !fs::exists(target, error))
        return SystemError(code);
    return SystemError(code) +
           ": the folder does not let the program make the new file beside this one, "
           "which it writes first so that the file is replaced whole or not at all; allow "
           "writing in the folder, or save to another folder";
}

} // namespace

fs::path TemporaryPathFor(const fs::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    // Built as UTF-8 throughout: on Windows a narrow string of the name would
    // pass through the system's code page, which cannot hold every name.
    const std::string ending = ".tmp-" + std::to_string(generator() % 1'000'000'000u);
    const std::u8string name = u8"." + target.filename().u8string();
    return FolderOf(target) / fs::path(ShortenedName(name, kMaxNameLength - ending.size()) +
                                       std::u8string(ending.begin(), ending.end()));
}

namespace {

// WriteFileAtomically's steps: an empty string, or why they failed.
std::string WriteAtomically(const fs::path& target, std::span<const std::uint8_t> bytes) {
    fs::path resolved;
    if (std::string refusal = ResolveTarget(target, resolved); !refusal.empty())
        return refusal;
    std::error_code error;
    if (resolved != target && !fs::is_directory(FolderOf(resolved), error))
        return "is a link to " + Utf8(resolved) + ", in a folder that does not exist";
    if (std::string refusal = CheckTarget(resolved); !refusal.empty())
        return refusal;

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporary = TemporaryPathFor(resolved);
        errno = 0;
        fd = CreateExclusive(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return CreateFailure(errno != 0 ? errno : EEXIST, resolved);

    const RemovedOnSignal removedIfStopped(temporary);
    std::string failure = WriteAndClose(fd, bytes);
    if (failure.empty()) {
        KeepPermissions(temporary, resolved);
        failure = ReplaceTarget(temporary, resolved);
    }
    if (!failure.empty())
        fs::remove(temporary, error);
    return failure;
}

} // namespace

bool WriteFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                         std::string& reason) {
    std::string failure = WriteAtomically(target, bytes);
    return failure.empty() || Fail(reason, std::move(failure));
}

} // namespace an1x
