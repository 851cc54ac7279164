/*
 * Drives a BankReceiver from two Qt timers and acts on the steps it returns. Start, a polled
 * message, a timed-out wait and a failed send all lead to Follow, which sends the next request and
 * restarts the wait, or ends in Finish. Slots may run inside the emits and cancel, so finished_ is
 * checked again after them. The free functions list the input ports and open the chosen one.
 */
#include "midi/BankReception.h"

#include <chrono>
#include <utility>

namespace an1x::midi {
namespace {

// How often the input is looked at: small beside an answer's 625 ms on the
// cable.
constexpr int kPollMs = 10;

} // namespace

BankReception::BankReception(MidiInput& input, MidiOutput& output, int device, int timeoutMs,
                             QObject* parent)
    : BankReception(input, output, sysex::BankReceiver(device, timeoutMs), parent) {}

BankReception::BankReception(MidiInput& input, MidiOutput& output, sysex::BankReceiver receiver,
                             QObject* parent)
    : QObject(parent), input_(input), output_(output), receiver_(std::move(receiver)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &BankReception::Poll);
    wait_.setSingleShot(true);
    wait_.setInterval(receiver_.TimeoutMs());
    connect(&wait_, &QTimer::timeout, this, [this] { Follow(receiver_.TimedOut()); });
}

void BankReception::Start() {
    // Started before the first request: if that send fails at once, Finish stops the timer, which
    // would otherwise tick on after the end.
    poll_.start();
    Follow(receiver_.Start());
}

void BankReception::Cancel() {
    Finish(false, {});
}

void BankReception::Poll() {
    // Takes whatever has arrived without waiting, until a message ends the receive.
    while (!finished_) {
        const auto message = input_.Receive(std::chrono::milliseconds(0));
        if (!message)
            return;
        Follow(receiver_.Take(*message));
    }
}

void BankReception::Follow(sysex::BankReceiver::Step step) {
    using Step = sysex::BankReceiver::Step;
    if (finished_ || step == Step::Wait)
        return;
    if (step == Step::Failed) {
        Finish(false, QString::fromStdString(receiver_.Error()));
        return;
    }
    if (receiver_.Received() > reported_) {
        reported_ = receiver_.Received();
        emit VoiceReceived(reported_);
    }
    if (step == Step::Complete) {
        Finish(true, {});
        return;
    }
    // A slot may have cancelled the receive on hearing of the last voice.
    if (finished_)
        return;
    if (const std::string reason = output_.Send(receiver_.Request()); !reason.empty()) {
        Follow(receiver_.SendFailed(reason));
        return;
    }
    // Starting a running timer restarts it, so each request gets the full timeout.
    wait_.start();
}

void BankReception::Finish(bool complete, const QString& failure) {
    if (finished_)
        return;
    // Set before the emit, so that a slot calling Cancel cannot bring a second Finished.
    finished_ = true;
    poll_.stop();
    wait_.stop();
    emit Finished(complete, failure);
}

QStringList InputPorts(MidiInput& input) {
    QStringList ports;
    for (const std::string& port : input.ListPorts())
        ports.append(QString::fromStdString(port));
    return ports;
}

QString OpenInput(MidiInput& input, const MidiSettings& settings) {
    if (settings.inPort.isEmpty())
        return input.ListPorts().empty() ? kNoMidiInput : kNoInPortChosen;
    const std::string port = settings.inPort.toStdString();
    // The port stays as it is when already open, since Open would close it first.
    if (input.OpenPort() == port)
        return {};
    if (const std::string failure = input.Open(port); !failure.empty())
        return QString("The MIDI input port \"%1\" cannot be opened: %2")
            .arg(settings.inPort, QString::fromStdString(failure));
    return {};
}

} // namespace an1x::midi
