#pragma once

#include <string>

class QString;
class QWidget;

namespace an1x::ui {

class PlatformServices;

// How every window shows a file that could not be read or written: the one
// box "Error Opening File", as a failed Load or Save of a bank document has
// always shown it, with the core's reason as its detailed text.
void ShowFileError(PlatformServices& services, QWidget* over, const std::string& reason);

// The same box where the user cannot tell from what they did which file it
// was or what was done to it (a bank named at start, a file being written):
// its detailed text names both, "Could not read PATH: REASON" or "Could not
// write PATH: REASON".
enum class FileAction { Read, Write };
void ShowFileError(PlatformServices& services, QWidget* over, FileAction action,
                   const QString& path, const std::string& reason);

} // namespace an1x::ui
