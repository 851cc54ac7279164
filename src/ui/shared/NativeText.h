#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace an1x::ui {

// Text from a bank (sound names are 8-bit) as the window shows it: in the
// system's 8-bit code page on Windows and as Latin-1 elsewhere, so every byte
// maps to one character and none is lost or replaced.
QString FromBankText(const std::string& bytes);
// The same for a list or a title: control characters, which a damaged name
// or one bred from an empty position may hold, show as dots, as an1x-breed's
// list shows them, rather than as boxes or line breaks. The bytes stored
// stay as they are.
QString ShownBankText(const std::string& bytes);

// A path chosen in a dialog as the file functions take it.
std::filesystem::path ToFileSystemPath(const QString& path);
// And back, for a path the program made itself.
QString FromFileSystemPath(const std::filesystem::path& path);

} // namespace an1x::ui
