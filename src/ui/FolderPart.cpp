/*
 * Cuts a path down to its folder by scanning back to the last separator or, in the Windows style,
 * drive colon.
 */
#include "ui/FolderPart.h"

namespace an1x::ui {
namespace {

QChar FolderSeparator(PathStyle style) {
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

bool IsDriveSeparator(QChar c, PathStyle style) {
    return style == PathStyle::Windows && c == QLatin1Char(':');
}

bool EndsFolder(QChar c, PathStyle style) {
    return c == FolderSeparator(style) || IsDriveSeparator(c, style);
}

} // namespace

QString FolderPart(const QString& path, PathStyle style) {
    qsizetype end = path.size();
    // A bare file name scans down to 0 and gives an empty string; "C:\a\b" stops after "C:\a\",
    // whose last backslash then goes.
    while (end > 0 && !EndsFolder(path[end - 1], style))
        --end;
    // The root keeps its separator: "C:\", "\", "/" and "//" stay whole.
    if (end > 1 && path[end - 1] == FolderSeparator(style) && !EndsFolder(path[end - 2], style))
        --end;
    return path.left(end);
}

} // namespace an1x::ui
