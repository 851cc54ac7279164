#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace an1x::test {

// Interrupts `process` as a user's Ctrl+C would, so that a JACK client
// leaves the server cleanly and the server itself can stop at once.
void Interrupt(QProcess& process);

// A JACK server of the test's own, on the dummy driver, so that no other
// JACK user is disturbed: every JACK client the test process starts, in
// itself or as a child, finds this one and starts none of its own.
class JackServer {
public:
    ~JackServer() { Stop(); }

    // Starts it and waits until it takes clients. Returns an empty string,
    // or why not: why JACK cannot start here, which the tests take as a
    // reason to skip, beginning "JACK cannot start"; or that the server
    // started and never answered, a fault of its own.
    QString Start(const QStringList& tools = {});
    void Stop() { Interrupt(jackd_); }

private:
    QProcess jackd_;
};

} // namespace an1x::test

// Starts `server` (a JackServer) in a Qt test's initTestCase, in a file that
// includes QTest: the test skips where JACK cannot start here and fails
// where it started and never answered, so that a busy machine cannot pass
// it by skipping it.
#define AN1X_START_JACK(server, ...)                                                               \
    do {                                                                                           \
        const QString why = (server).Start(__VA_ARGS__);                                           \
        if (why.startsWith(QLatin1String("JACK cannot start")))                                    \
            QSKIP(qPrintable(why));                                                                \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)
