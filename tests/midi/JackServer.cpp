#include "JackServer.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <csignal>

namespace an1x::test {
namespace {

// A busy machine (the tests run side by side) can take long to start it.
constexpr int kStartSeconds = 30;

} // namespace

QString JackServer::Start(const QStringList& tools) {
    for (const QString& program : QStringList{"jackd", "jack_wait"} + tools)
        if (QStandardPaths::findExecutable(program).isEmpty())
            return QString("JACK cannot start: %1 is not installed").arg(program);
    const QString server = QString("an1x-test-%1").arg(QCoreApplication::applicationPid());
    qputenv("JACK_DEFAULT_SERVER", server.toUtf8());
    qputenv("JACK_NO_START_SERVER", "1");

    jackd_.setProcessChannelMode(QProcess::MergedChannels);
    // A period of 1024 frames gives each MIDI port a 4 KiB buffer, room for
    // the longest message.
    jackd_.start("jackd",
                 {"--no-realtime", "--name", server, "-d", "dummy", "-r", "48000", "-p", "1024"});
    if (!jackd_.waitForStarted())
        return "JACK cannot start: " + jackd_.errorString();
    QProcess wait;
    wait.start("jack_wait", {"--wait", "--timeout", QString::number(kStartSeconds)});
    wait.waitForFinished((kStartSeconds + 2) * 1000);
    if (jackd_.state() != QProcess::Running) {
        jackd_.waitForFinished(500);
        const QString said = QString::fromLocal8Bit(jackd_.readAll()).simplified().right(300);
        Stop();
        return "JACK cannot start here: " + said;
    }
    // A server that runs but never answers is a fault, not a machine
    // without JACK: its test fails rather than skips.
    if (wait.exitCode() != 0) {
        Stop();
        return QString("JACK started but did not answer within %1 s").arg(kStartSeconds);
    }
    return {};
}

void Interrupt(QProcess& process) {
    // Without a process the id is 0, and kill() with 0 would interrupt the test's whole process
    // group.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace an1x::test
