#pragma once

#include <QString>

namespace an1x::ui {

// Which characters end a folder in a path: "\" and the drive's ":" on
// Windows, "/" elsewhere.
enum class PathStyle { Windows, Posix };

#ifdef Q_OS_WIN
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// The folder that holds the file at `path`: everything up to its last
// separator, without that final folder separator unless it is the first
// character or follows ":" or another separator, so C:\banks\a.an1 gives
// C:\banks and C:\a.an1 gives C:\. A bare file name gives an empty folder.
QString FolderPart(const QString& path, PathStyle style = kNativePathStyle);

} // namespace an1x::ui
