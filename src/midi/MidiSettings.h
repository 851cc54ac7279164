#pragma once

#include "midi/MidiTiming.h"
#include "sysex/SysexFormat.h"

#include <QString>

class QSettings;

namespace an1x::midi {

// How the program reaches the synth. Stored beside the remembered folder.
struct MidiSettings {
    QString port; // empty: none chosen
    int device = sysex::kDefaultDevice;
    int pauseMs = kDefaultPauseMs;

    bool operator==(const MidiSettings&) const = default;
};

inline constexpr char kMidiPortValue[] = "MidiPort";
inline constexpr char kMidiDeviceValue[] = "MidiDevice";
inline constexpr char kMidiPauseValue[] = "MidiPauseMs";

// A missing or unreadable value reads as its default, and a number out of
// range as the nearest allowed one: MIDI settings never stop the program.
MidiSettings ReadMidiSettings(QSettings& settings);
// Returns false when the store could not be written.
bool WriteMidiSettings(QSettings& settings, const MidiSettings& midi);

} // namespace an1x::midi
