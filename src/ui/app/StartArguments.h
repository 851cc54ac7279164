#pragma once

#include <QString>
#include <QStringList>

namespace an1x::ui {

// What the desktop program was started to do: "an1x-splicor [FIRST [SECOND]]"
// opens the window with FIRST loaded into the first list and SECOND into the
// second; "--help" and "--version" only tell.
struct StartRequest {
    enum class Kind { Open, Help, Version, UsageError };

    Kind kind = Kind::Open;
    QStringList banks; // Open: every bank named, each an absolute path
    QString text;      // what kHelp and kVersion tell, or what is wrong
};

// Reads the arguments that Qt has left, the program's name first.
StartRequest ReadStartArguments(const QStringList& arguments);

// Tells what a request that opens no window says: on standard output, or on
// standard error for a usage error, where the program has them (a console it
// was started from, a file, a pipe); in a message box where it has none, as
// a Windows program started from its icon. Returns the exit code: 0, or 2
// for a usage error.
int TellStartRequest(const StartRequest& request);

} // namespace an1x::ui
