#pragma once

#include "preview/Preview.h"
#include "preview/RecordingSettings.h"
#include "sysex/VoiceMessage.h"

#include <string>

namespace an1x::audio {

// Whatever plays one sound and hears it: the synth through MIDI and an
// audio input (SynthPlayer), or a renderer in its place, for tests and for
// searching without a synth.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Whether sounds can be played and heard now, checked before the first
    // note: nothing reaches the synth. False with why in `reason`.
    [[nodiscard]] virtual bool Ready(std::string& reason) = 0;
    // Plays `voice` once as `settings` say and puts what was heard into
    // `heard`, from the note's onset, hold and tail long. False with why in
    // `reason` when it could not be played or heard (the device went away).
    [[nodiscard]] virtual bool Play(const sysex::Voice& voice,
                                    const preview::RecordingSettings& settings,
                                    preview::Preview& heard, std::string& reason) = 0;
    // How long one Play takes at the least, in seconds: what the synth needs
    // for it. The progress's time left counts with it.
    virtual double SecondsPerSound(const preview::RecordingSettings& settings) const = 0;
};

} // namespace an1x::audio
