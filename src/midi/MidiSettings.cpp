#include "midi/MidiSettings.h"

#include <QSettings>
#include <algorithm>

namespace an1x::midi {
namespace {

int ReadNumber(QSettings& settings, const char* name, int fallback, int lowest, int highest) {
    bool ok = false;
    const int value = settings.value(QLatin1String(name)).toInt(&ok);
    return ok ? std::clamp(value, lowest, highest) : fallback;
}

} // namespace

MidiSettings ReadMidiSettings(QSettings& settings) {
    MidiSettings midi;
    const QVariant port = settings.value(QLatin1String(kMidiPortValue));
    if (port.typeId() == QMetaType::QString)
        midi.port = port.toString();
    midi.device = ReadNumber(settings, kMidiDeviceValue, midi.device, sysex::kFirstDevice,
                             sysex::kLastDevice);
    midi.pauseMs = ReadNumber(settings, kMidiPauseValue, midi.pauseMs, kMinPauseMs, kMaxPauseMs);
    return midi;
}

bool WriteMidiSettings(QSettings& settings, const MidiSettings& midi) {
    settings.setValue(QLatin1String(kMidiPortValue), midi.port);
    settings.setValue(QLatin1String(kMidiDeviceValue), midi.device);
    settings.setValue(QLatin1String(kMidiPauseValue), midi.pauseMs);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace an1x::midi
