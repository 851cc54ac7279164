#pragma once

#include "audio/AudioCapture.h"
#include "audio/SoundPlayer.h"
#include "midi/MidiOutput.h"

#include <chrono>
#include <functional>
#include <memory>

namespace an1x {
class CAN1xEditDoc;
}

namespace an1x::audio {

// How the synth is reached: its device number for SysEx, the channel it
// plays notes on, and the pause it gets after each message.
struct SynthAddress {
    int device = 1;
    int noteChannel = 1;
    int pauseMs = 100;
};

// The synth itself: sends a sound to its edit buffer, waits until the last
// message has crossed the cable and the synth has had its pause, holds the
// note, and keeps what the audio input heard for the hold and the tail from
// the note's onset; a note the input lost part of is played again. The MIDI
// output and the capture are open already (Open's of each); both stay the
// caller's.
class SynthPlayer : public SoundPlayer {
public:
    SynthPlayer(midi::MidiOutput& output, AudioCapture& capture, SynthAddress address);
    ~SynthPlayer() override;

    // The input gives sound (anything but exact zeros) and MIDI is open.
    [[nodiscard]] bool Ready(std::string& reason) override;
    [[nodiscard]] bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
                            preview::Preview& heard, std::string& reason) override;
    // The edit buffer on the cable with a pause after each message, the
    // hold and the tail.
    double SecondsPerSound(const preview::RecordingSettings& settings) const override;
    // The same for a synth at `address`, before any player is made.
    static double SecondsFor(const preview::RecordingSettings& settings,
                             const SynthAddress& address);

private:
    // All Sound Off, then the sound into the edit buffer.
    [[nodiscard]] bool SendSound(const sysex::Voice& voice, std::string& reason);
    // One note of the sound in the edit buffer, heard from its onset.
    [[nodiscard]] bool PlayNote(const preview::RecordingSettings& settings, preview::Preview& heard,
                                std::string& reason);

    midi::MidiOutput& output_;
    AudioCapture& capture_;
    SynthAddress address_;
    // A bank of one sound, which the edit-buffer dump is made from.
    std::unique_ptr<CAN1xEditDoc> scratch_;
    // The loudest sample of the input's noise while no note plays, from
    // Ready; the onset is the first frame well above it.
    float noisePeak_ = 0.0f;
};

} // namespace an1x::audio
