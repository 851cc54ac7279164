#include "bank/FileOpen.h"

#ifdef _WIN32
#include <share.h>
#endif

namespace an1x {

UniqueFile OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return UniqueFile(_wfsopen(path.c_str(), L"rb", _SH_DENYRW));
#else
    return UniqueFile(std::fopen(path.c_str(), "rb"));
#endif
}

} // namespace an1x
