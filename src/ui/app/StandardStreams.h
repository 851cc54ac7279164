#pragma once

#include <QString>

namespace an1x::ui {

// Writes `text` where a command-line program's standard output (or, with
// `error`, standard error) goes: the file or pipe the program was started
// with, or else the console of the program that started it. Returns false
// where there is neither, as for a Windows program started from its icon.
bool WriteToStandardStream(const QString& text, bool error);

} // namespace an1x::ui
