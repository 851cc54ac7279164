#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace an1x::test {

// Starts `program` in `process` (interrupting what ran there before) and
// waits until it prints "ready", as the stand-in synths do once their
// ports are there. Returns an empty string, or what went wrong.
QString StartWhenReady(QProcess& process, const QString& program, const QStringList& arguments);

// Runs `program` to its end, within `waitMs`; keeps what it said on
// standard error in `said`. Its exit code, or -1 when it crashed or did not
// end in time.
int RunToEnd(const QString& program, const QStringList& arguments, int waitMs, QString& said);

} // namespace an1x::test
