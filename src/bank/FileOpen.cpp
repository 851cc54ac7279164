#include "bank/FileOpen.h"

#ifdef _WIN32
#include <cerrno>
#include <share.h>
#endif

namespace an1x {

UniqueFile OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    UniqueFile file(_wfsopen(path.c_str(), L"rb", _SH_DENYRW));
    // Windows refuses a folder as if access were denied: say what it is.
    if (const int refusal = errno; !file && refusal == EACCES) {
        std::error_code error;
        errno = std::filesystem::is_directory(path, error) ? EISDIR : refusal;
    }
    return file;
#else
    return UniqueFile(std::fopen(path.c_str(), "rb"));
#endif
}

} // namespace an1x
