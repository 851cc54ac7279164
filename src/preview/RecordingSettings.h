#pragma once

namespace an1x::preview {

// How one note is played to record a preview. A preview is only the same
// sound's preview when these are the same, so the cache keys on them too.
struct RecordingSettings {
    // The note in MIDI numbers: 60 is C3 as the synth names notes.
    int note = 60;
    int velocity = 100;
    // How long the note is held, and how long the recording goes on after
    // it is released.
    double holdSeconds = 1.5;
    double tailSeconds = 1.0;
};

} // namespace an1x::preview
