#pragma once

#include <string>

class QWidget;

namespace an1x::ui {

class PlatformServices;

// How every window shows a file that could not be read or written: the one
// box "Error Opening File", as a failed Load or Save of a bank document has
// always shown it, with the core's reason as its detailed text.
void ShowFileError(PlatformServices& services, QWidget* over, const std::string& reason);

} // namespace an1x::ui
