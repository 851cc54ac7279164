#include "bank/FileOpen.h"

#include "bank/FileInUse.h"
#include "bank/Reason.h"

#include <cerrno>
#include <sys/stat.h>

#ifdef _WIN32
#include <share.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace an1x {
namespace {

namespace fs = std::filesystem;

enum class FileKind { Regular, Pipe, Folder, Device, Socket, Other, Unknown };

FileKind KindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::regular:
        return FileKind::Regular;
    case fs::file_type::fifo:
        return FileKind::Pipe;
    case fs::file_type::directory:
        return FileKind::Folder;
    case fs::file_type::character:
    case fs::file_type::block:
        return FileKind::Device;
    case fs::file_type::socket:
        return FileKind::Socket;
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::unknown:
        return FileKind::Unknown; // the open says what is wrong
    default:
        return FileKind::Other;
    }
}

FileKind KindOf(unsigned mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        return FileKind::Regular;
    case S_IFIFO:
        return FileKind::Pipe;
    case S_IFDIR:
        return FileKind::Folder;
    case S_IFCHR:
#ifdef S_IFBLK
    case S_IFBLK:
#endif
        return FileKind::Device;
#ifdef S_IFSOCK
    case S_IFSOCK:
        return FileKind::Socket;
#endif
    default:
        return FileKind::Other;
    }
}

std::string Refusal(FileKind kind, PipeUse pipes) {
    switch (kind) {
    case FileKind::Regular:
    case FileKind::Unknown:
        return {};
    case FileKind::Pipe:
        return pipes == PipeUse::Read ? std::string() : "is a pipe, not a regular file";
    case FileKind::Folder:
        return "is a folder";
    case FileKind::Device:
        return "is a device, not a file";
    case FileKind::Socket:
        return "is a socket, not a file";
    case FileKind::Other:
        break;
    }
    return "is not a regular file";
}

OpenedFile Refused(std::string& reason, std::string why) {
    reason = std::move(why);
    return {};
}

// A file that another program keeps to itself is refused as if access were
// denied: say who holds it.
std::string OpenFailure(const fs::path& path, int code) {
    if (code == EACCES && UsedByAnotherProgram(path, false))
        return kFileInUse;
    return SystemReason(code, "cannot open the file");
}

// Sets errno on failure.
UniqueFile OpenReadOnly(const std::filesystem::path& path) {
#ifdef _WIN32
    // No other program may change the file while it is read, but others may
    // read it at the same time: two copies of the program look at their
    // keepers at once.
    for (int attempt = 1;; ++attempt) {
        UniqueFile file(_wfsopen(path.c_str(), L"rb", _SH_DENYWR));
        const int refusal = errno;
        if (file || refusal != EACCES)
            return file;
        // Windows refuses a folder as if access were denied: say what it is.
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            errno = EISDIR;
            return file;
        }
        // A file being replaced is refused as well, for a moment.
        if (attempt == kRefusedAttempts) {
            errno = refusal;
            return file;
        }
        Sleep(kRefusedPauseMs);
    }
#else
    return UniqueFile(std::fopen(path.c_str(), "rb"));
#endif
}

#ifdef _WIN32
// Windows has no named pipes among files; what a handle stands for is told
// by the runtime's fstat.
bool StatOpened(std::FILE* file, unsigned& mode, std::uintmax_t& size) {
    struct _stat64 status {};
    if (_fstat64(_fileno(file), &status) != 0)
        return false;
    mode = status.st_mode;
    size = static_cast<std::uintmax_t>(status.st_size);
    return true;
}

UniqueFile OpenChecked(const fs::path& path, PipeUse) {
    return OpenReadOnly(path);
}
#else
bool StatOpened(std::FILE* file, unsigned& mode, std::uintmax_t& size) {
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0)
        return false;
    mode = status.st_mode;
    size = static_cast<std::uintmax_t>(status.st_size);
    return true;
}

// Where pipes are refused, the open does not wait for a writer: a file that
// became a pipe after it was looked at is then refused, not waited on.
UniqueFile OpenChecked(const fs::path& path, PipeUse pipes) {
    const int noWait = pipes == PipeUse::Refuse ? O_NONBLOCK : 0;
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | noWait);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    if (noWait != 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    UniqueFile file(::fdopen(fd, "rb"));
    if (!file) {
        const int reason = errno;
        ::close(fd);
        errno = reason;
    }
    return file;
}
#endif

} // namespace

UniqueFile OpenForReading(const std::filesystem::path& path, std::string& reason) {
    errno = 0;
    UniqueFile file = OpenReadOnly(path);
    if (!file)
        reason = OpenFailure(path, errno);
    return file;
}

OpenedFile OpenFileOrPipe(const std::filesystem::path& path, PipeUse pipes, std::string& reason) {
    // Looked at first, so that a device is never opened and a pipe that is
    // refused never waited on.
    std::error_code error;
    if (std::string refusal = Refusal(KindOf(fs::status(path, error).type()), pipes);
        !refusal.empty())
        return Refused(reason, std::move(refusal));
    errno = 0;
    OpenedFile opened{OpenChecked(path, pipes), std::nullopt};
    if (!opened.file)
        return Refused(reason, OpenFailure(path, errno));
    // What was opened may not be what was looked at.
    unsigned mode = 0;
    std::uintmax_t size = 0;
    if (!StatOpened(opened.file.get(), mode, size))
        return Refused(reason, OpenFailure(path, errno));
    if (std::string refusal = Refusal(KindOf(mode), pipes); !refusal.empty())
        return Refused(reason, std::move(refusal));
    if (KindOf(mode) == FileKind::Regular)
        opened.size = size;
    return opened;
}

} // namespace an1x
