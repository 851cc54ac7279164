#pragma once

#include "midi/MidiTiming.h"
#include "sysex/SysexFormat.h"

#include <QString>
#include <utility>

class QSettings;

namespace an1x::midi {

// How the program reaches the synth. Stored beside the remembered folder.
struct MidiSettings {
    // The input port comes last: settings named without it have none.
    MidiSettings(QString output = {}, int deviceNumber = sysex::kDefaultDevice,
                 int pause = kDefaultPauseMs, QString input = {})
        : port(std::move(output)), device(deviceNumber), pauseMs(pause), inPort(std::move(input)) {}

    QString port; // the output; empty: none chosen
    int device;
    int pauseMs;
    QString inPort; // the input, for the synth's answers; empty: none chosen

    bool operator==(const MidiSettings&) const = default;
};

inline constexpr char kMidiPortValue[] = "MidiPort";
inline constexpr char kMidiDeviceValue[] = "MidiDevice";
inline constexpr char kMidiPauseValue[] = "MidiPauseMs";
inline constexpr char kMidiInPortValue[] = "MidiInPort";

// A missing or unreadable value reads as its default, and a number out of
// range as the nearest allowed one: MIDI settings never stop the program.
MidiSettings ReadMidiSettings(QSettings& settings);
// Returns false when the store could not be written.
[[nodiscard]] bool WriteMidiSettings(QSettings& settings, const MidiSettings& midi);

} // namespace an1x::midi
