#pragma once

#include <functional>
#include <string>

namespace an1x {

// The one message every failed Load or Save shows.
inline constexpr const char* kErrorOpeningFile = "Error Opening File";

// Shows a file-operation failure to the user: `message` is what every such
// failure says, `detail` why this one failed (empty when there is nothing to
// add). The desktop program shows a message box with the reason as its
// detailed text, the command-line tool writes to standard error, tests record.
using ErrorReporter = std::function<void(const std::string& message, const std::string& detail)>;

// Replaces the reporter; an empty function restores the default, which
// writes the message and its detail to standard error. Returns the previous
// reporter.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

void ReportError(const std::string& message, const std::string& detail = {});

} // namespace an1x
