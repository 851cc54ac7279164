#include "ui/app/HeldFile.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace an1x::ui {

#ifdef Q_OS_WIN
// Shared with nobody: every other opening is refused while it is held.
HeldFile::HeldFile(const QString& path) {
    const std::wstring name = path.toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        handle_ = handle;
        outcome_ = Outcome::Held;
        return;
    }
    // A file on its way out once its holder has ended counts as held a
    // moment longer.
    const DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
        (code == ERROR_ACCESS_DENIED &&
         GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES))
        outcome_ = Outcome::HeldElsewhere;
}

HeldFile::~HeldFile() {
    if (handle_ != nullptr)
        CloseHandle(handle_);
}
#else
// flock: a lock of the open file itself, which a second opening in the same
// process does not share, and which the system drops with the last
// descriptor.
HeldFile::HeldFile(const QString& path) {
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    int locked = -1;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        fd_ = fd;
        outcome_ = Outcome::Held;
        return;
    }
    if (errno == EWOULDBLOCK)
        outcome_ = Outcome::HeldElsewhere;
    ::close(fd);
}

HeldFile::~HeldFile() {
    if (fd_ >= 0)
        ::close(fd_);
}
#endif

} // namespace an1x::ui
