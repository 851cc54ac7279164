/*
 * Sends each error through one process-wide, replaceable function that starts out writing to
 * standard error, as "message (detail)" or the message alone.
 */
#include "bank/ErrorReport.h"

#include <iostream>
#include <utility>

namespace an1x {
namespace {

void WriteToStandardError(const std::string& message, const std::string& detail) {
    std::cerr << message;
    if (!detail.empty())
        std::cerr << " (" << detail << ')';
    std::cerr << '\n';
}

ErrorReporter& CurrentReporter() {
    // Built on first use, so reporting works even during another file's static initialisation.
    static ErrorReporter reporter = WriteToStandardError;
    return reporter;
}

} // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    if (!reporter)
        reporter = WriteToStandardError;
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void ReportError(const std::string& message, const std::string& detail) {
    CurrentReporter()(message, detail);
}

} // namespace an1x
