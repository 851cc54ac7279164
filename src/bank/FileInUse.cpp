#include "bank/FileInUse.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace an1x {

#ifdef _WIN32
// Asked of the system by opening the file again, sharing everything this
// program allows others: only someone else's sharing can refuse it then.
bool UsedByAnotherProgram(const std::filesystem::path& path, bool forReplacing) {
    const DWORD access = forReplacing ? DELETE : GENERIC_READ;
    const HANDLE handle =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    const DWORD code = GetLastError();
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}
#else
bool UsedByAnotherProgram(const std::filesystem::path&, bool) {
    return false;
}
#endif

} // namespace an1x
