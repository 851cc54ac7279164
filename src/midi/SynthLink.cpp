/*
 * Turns requests to play or transfer sounds into queued SysEx messages, and failures into text for
 * the user. A sending call first asks Unavailable, which may open the port, then has a dump built,
 * and last hands its messages to the queue. Apply stores the settings that the retry and the dumps
 * read later, so the chosen port and device number carry over from call to call. An empty string
 * stands for success.
 */
#include "midi/SynthLink.h"

#include "sysex/SentVoices.h"
#include "sysex/VoiceDump.h"

namespace an1x::midi {

// The link and its queue both keep a reference to `output`, so it must outlive them.
SynthLink::SynthLink(MidiOutput& output, QObject* parent)
    : QObject(parent), output_(output), queue_(output) {}

QString SynthLink::Apply(const MidiSettings& settings) {
    // Unavailable passes settings_ itself, so both sides can be the same object here.
    settings_ = settings;
    queue_.SetPause(settings.pauseMs);
    if (settings.port.isEmpty()) {
        output_.Close();
        return {};
    }
    // A port already open under this name is kept, so a new pause or device takes effect without
    // reopening it.
    if (output_.OpenPort() == settings.port.toStdString())
        return {};
    return QString::fromStdString(output_.Open(settings.port.toStdString()));
}

QStringList SynthLink::Ports() {
    QStringList ports;
    for (const std::string& port : output_.ListPorts())
        ports.append(QString::fromStdString(port));
    return ports;
}

QString SynthLink::Unavailable() {
    if (!output_.OpenPort().empty())
        return {};
    if (settings_.port.isEmpty()) {
        // Ports that exist but were not chosen need another message than no ports at all.
        if (!Ports().isEmpty())
            return kNoPortChosen;
        const std::string missing = output_.Missing();
        return missing.empty()
                   ? QString(kNoMidiOutput)
                   : QString("%1 (%2)").arg(kNoMidiOutput, QString::fromStdString(missing));
    }
    // With a port chosen but not open, asking is also the retry.
    if (const QString failure = Apply(settings_); !failure.isEmpty())
        return PortCannotBeOpened(settings_.port, failure);
    return {};
}

QString SynthLink::Audition(const CAN1xEditDoc& bank, int slot) {
    if (const QString why = Unavailable(); !why.isEmpty())
        return why;
    std::string reason;
    std::optional<sysex::Dump> dump = sysex::EditBufferDump(bank, slot, settings_.device, reason);
    if (!dump)
        return CannotSendAsSysex(reason);
    // Reached only with a finished dump, so a sound that cannot be sent leaves older auditions
    // queued.
    queue_.Enqueue(SendQueue::Kind::Audition, std::move(dump->messages));
    return {};
}

QString SynthLink::CheckBank(const CAN1xEditDoc& bank, int count) {
    if (const QString why = Unavailable(); !why.isEmpty())
        return why;
    std::string reason;
    // Builds the whole dump as SendBank does, then discards it and keeps only the verdict.
    return UserVoicesDump(bank, count, settings_.device, reason) ? QString()
                                                                 : CannotSendAsSysex(reason);
}

QString SynthLink::SendBank(const CAN1xEditDoc& bank, SendQueue::BatchId& batch, int count) {
    if (const QString why = Unavailable(); !why.isEmpty())
        return why;
    std::string reason;
    std::optional<sysex::Dump> dump = UserVoicesDump(bank, count, settings_.device, reason);
    if (!dump)
        return CannotSendAsSysex(reason);
    // The only write to `batch`: on failure the caller's value stays.
    batch = queue_.Enqueue(SendQueue::Kind::Bank, std::move(dump->messages));
    return {};
}

std::optional<sysex::Dump> UserVoicesDump(const CAN1xEditDoc& bank, int count, int device,
                                          std::string& reason) {
    // The qualifier picks the sysex function, which takes a list of slots instead of a count.
    return sysex::UserVoicesDump(bank, sysex::FilledSlots(bank, count), device, reason);
}

QString CannotSendAsSysex(const std::string& reason) {
    return QString("Cannot Send As SysEx (%1)").arg(QString::fromStdString(reason));
}

QString PortCannotBeOpened(const QString& port, const QString& failure) {
    // Both texts go in with one call, so a "%2" inside the port name is not replaced.
    return QString("The MIDI output port \"%1\" cannot be opened: %2").arg(port, failure);
}

} // namespace an1x::midi
