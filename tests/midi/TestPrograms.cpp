/*
 * Runs helper programs for the tests, either left running once they report "ready" or run to their
 * end for an exit code.
 */
#include "TestPrograms.h"

#include "JackServer.h"

#include <QElapsedTimer>

namespace an1x::test {
namespace {

constexpr int kReadyMs = 5000;

} // namespace

QString StartWhenReady(QProcess& process, const QString& program, const QStringList& arguments) {
    Interrupt(process);
    // Standard error stays apart from the output searched for "ready", and is left unread for the
    // failure text.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return program + " does not start: " + process.errorString();
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("ready") && process.state() == QProcess::Running &&
           waited.elapsed() < kReadyMs) {
        process.waitForReadyRead(100);
        // Gathered over the reads, since the word may arrive in pieces.
        said += process.readAllStandardOutput();
    }
    if (process.state() != QProcess::Running || !said.contains("ready"))
        return program + " is not ready: " + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

int RunToEnd(const QString& program, const QStringList& arguments, int waitMs, QString& said) {
    QProcess run;
    run.start(program, arguments);
    // Also false when the program never started; `said` is then left as it was.
    if (!run.waitForFinished(waitMs)) {
        run.kill();
        run.waitForFinished();
        return -1;
    }
    said = QString::fromLocal8Bit(run.readAllStandardError());
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

} // namespace an1x::test
