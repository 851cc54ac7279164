#include "bank/AtomicFile.h"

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

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// The file that will be replaced: the target itself, or what its link points to.
fs::path ResolveTarget(const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

// Refuses targets that renaming would destroy or that cannot hold a bank.
std::string CheckTarget(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status))
        return "is a folder";
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "is not a regular file";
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
std::string ReplaceTarget(const fs::path& temporary, const fs::path& target) {
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return std::system_category().message(static_cast<int>(GetLastError()));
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

} // namespace

fs::path TemporaryPathFor(const fs::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Built as a path throughout: on Windows a narrow string of the name would
    // pass through the system's code page, which cannot hold every name.
    fs::path name = ".";
    name += target.filename();
    name += ".tmp-" + std::to_string(generator() % 1'000'000'000u);
    return folder / name;
}

std::string WriteFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes) {
    const fs::path resolved = ResolveTarget(target);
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
        return SystemError(errno != 0 ? errno : EEXIST);

    std::string error = WriteAndClose(fd, bytes);
    if (error.empty()) {
        KeepPermissions(temporary, resolved);
        error = ReplaceTarget(temporary, resolved);
    }
    if (!error.empty()) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

} // namespace an1x
