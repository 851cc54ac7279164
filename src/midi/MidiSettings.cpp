/*
 * Reads and writes the MIDI settings as four separate values of a QSettings store, each checked by
 * itself on reading, so that one bad entry leaves the others intact.
 */
#include "midi/MidiSettings.h"

#include <QSettings>
#include <algorithm>

namespace an1x::midi {
namespace {

// Clamps only what converts to a number: for the pause, 5000 reads as 1000, while "abc" or a
// missing value gives `fallback`.
int ReadNumber(QSettings& settings, const char* name, int fallback, int lowest, int highest) {
    bool ok = false;
    const int value = settings.value(QLatin1String(name)).toInt(&ok);
    return ok ? std::clamp(value, lowest, highest) : fallback;
}

QString ReadText(QSettings& settings, const char* name) {
    const QVariant text = settings.value(QLatin1String(name));
    // toString would also turn a stored number into text, so the type is checked first.
    return text.typeId() == QMetaType::QString ? text.toString() : QString();
}

} // namespace

MidiSettings ReadMidiSettings(QSettings& settings) {
    MidiSettings midi;
    midi.port = ReadText(settings, kMidiPortValue);
    midi.inPort = ReadText(settings, kMidiInPortValue);
    midi.device = ReadNumber(settings, kMidiDeviceValue, midi.device, sysex::kFirstDevice,
                             sysex::kLastDevice);
    midi.pauseMs = ReadNumber(settings, kMidiPauseValue, midi.pauseMs, kMinPauseMs, kMaxPauseMs);
    return midi;
}

bool WriteMidiSettings(QSettings& settings, const MidiSettings& midi) {
    settings.setValue(QLatin1String(kMidiPortValue), midi.port);
    settings.setValue(QLatin1String(kMidiDeviceValue), midi.device);
    settings.setValue(QLatin1String(kMidiPauseValue), midi.pauseMs);
    settings.setValue(QLatin1String(kMidiInPortValue), midi.inPort);
    // setValue may leave the writing for later; sync does it now, so that status can tell of a
    // failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace an1x::midi
