#pragma once

#include <string>
#include <string_view>

namespace an1x {

// Which characters end a folder in a path: "\" and the drive's ":" on
// Windows, "/" elsewhere.
enum class PathStyle { Windows, Posix };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// The folder that holds the file at `path`, the folder a program remembers
// after opening or saving it: everything up to its last separator, without
// that final folder separator unless it is the first character or follows ":"
// or another separator, so C:\banks\a.an1 gives C:\banks and C:\a.an1 gives
// C:\. A bare file name gives an empty folder.
//
// In UTF-16, the form of Windows' own names and of the window's texts, where
// no separator can be part of another character.
std::u16string FolderPart(std::u16string_view path, PathStyle style = kNativePathStyle);

} // namespace an1x
