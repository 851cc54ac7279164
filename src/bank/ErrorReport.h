#pragma once

#include <functional>
#include <string>

namespace an1x {

// The one message every failed Load or Save shows.
inline constexpr const char* kErrorOpeningFile = "Error Opening File";

// Shows a file-operation failure to the user. The desktop program shows a
// message box, the command-line tool writes to standard error, tests record.
using ErrorReporter = std::function<void(const std::string& message)>;

// Replaces the reporter; an empty function restores the default, which
// writes the message to standard error. Returns the previous reporter.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

void ReportError(const std::string& message);

} // namespace an1x
