/*
 * Passes the bytes on as char8_t, which std::filesystem::path reads as UTF-8 whatever the code
 * page.
 */
#include "cli/Utf8Path.h"

namespace an1x::cli {

std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace an1x::cli
