/*
 * Cuts the file name off a path by walking back from its end to the nearest folder separator or
 * drive colon.
 */
#include "bank/FolderPart.h"

namespace an1x {
namespace {

char16_t FolderSeparator(PathStyle style) {
    return style == PathStyle::Windows ? u'\\' : u'/';
}

bool IsDriveSeparator(char16_t c, PathStyle style) {
    return style == PathStyle::Windows && c == u':';
}

bool EndsFolder(char16_t c, PathStyle style) {
    return c == FolderSeparator(style) || IsDriveSeparator(c, style);
}

} // namespace

std::u16string FolderPart(std::u16string_view path, PathStyle style) {
    std::size_t end = path.size();
    // For "C:\banks\a.an1" the walk stops with end at 9, and dropping the separator makes it 8,
    // which leaves "C:\banks".
    while (end > 0 && !EndsFolder(path[end - 1], style))
        --end;
    // The root keeps its separator: "C:\", "\", "/" and "//" stay whole.
    if (end > 1 && path[end - 1] == FolderSeparator(style) && !EndsFolder(path[end - 2], style))
        --end;
    return std::u16string(path.substr(0, end));
}

} // namespace an1x
