#pragma once

#include "midi/MidiPortsModule.h"

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace an1x::midi {

// Where the desktop program looks for its MIDI module: its own folder, then
// the folder an installation puts the module in, both as absolute paths.
// Needs the application object; without one there is nowhere to look.
QStringList MidiPortsFolders();

// The module's two factories, or why they cannot be had.
struct MidiPortsFactories {
    NewMidiOutput newOutput = nullptr;
    NewMidiInput newInput = nullptr;
    // Empty when both factories are there.
    QString failure;
};

// Loads the module from the first of `folders` that holds it. A relative
// folder is passed over: the module is only taken from a known place, never
// from the working folder or through the library search path. A module once
// loaded stays loaded for the rest of the run, so the objects it makes may
// live as long as their owners like.
MidiPortsFactories LoadMidiPorts(const QStringList& folders);

// Another entry point of the module (the audio ports it also carries),
// loaded as LoadMidiPorts loads it; null with why in `failure`.
QFunctionPointer ResolveInMidiPorts(const QStringList& folders, const char* symbol,
                                    QString& failure);

} // namespace an1x::midi
