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
    // or why JACK cannot start here, which the tests take as a reason to
    // skip; each such reason begins "JACK cannot start".
    QString Start(const QStringList& tools = {});
    void Stop() { Interrupt(jackd_); }

private:
    QProcess jackd_;
};

} // namespace an1x::test
