#include "ui/app/StandardStreams.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

namespace an1x::ui {

#ifdef Q_OS_WIN
namespace {

bool Usable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A program for the desktop is given no console of its own; one started
// from a command prompt may still write to the prompt's.
HANDLE ParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

} // namespace

bool WriteToStandardStream(const QString& text, bool error) {
    HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!Usable(handle))
        handle = ParentConsole();
    if (!Usable(handle))
        return false;
    DWORD mode = 0;
    DWORD written = 0;
    // A console takes the characters themselves; a file or a pipe gets
    // UTF-8 text with Windows' line ends.
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = text.toStdWString();
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                             nullptr) != 0;
    }
    QString lines = text;
    const QByteArray bytes = lines.replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
    return WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) != 0;
}
#else
bool WriteToStandardStream(const QString& text, bool error) {
    std::FILE* stream = error ? stderr : stdout;
    const QByteArray bytes = text.toLocal8Bit();
    return std::fputs(bytes.constData(), stream) >= 0 && std::fflush(stream) == 0;
}
#endif

} // namespace an1x::ui
