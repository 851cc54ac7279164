#pragma once

#include "audio/SoundPlayer.h"
#include "preview/Preview.h"
#include "preview/RecordingSettings.h"
#include "sysex/VoiceMessage.h"

#include <cstdint>
#include <random>

namespace an1x::test {

// What the stand-in synth makes of a voice: its first scene's VCO1 wave and
// coarse pitch, VCF cutoff and resonance, amp EG and VCA volume. Nothing of
// a real synth's sound, but every one of them heard, and the same samples
// every time.
struct StandInTone {
    int wave = 0;
    int coarse = 64;
    int cutoff = 127;
    int resonance = 13;
    int attack = 0;
    int decay = 0;
    int sustain = 127;
    int release = 0;
    int volume = 100;

    static StandInTone Of(const sysex::Voice& voice);
    // A tone drawn at random over the ranges the tests and benchmarks use:
    // either wave, any cutoff, a resonance below self-oscillation, attacks
    // and releases short enough to be heard within a short note.
    static StandInTone Drawn(std::mt19937& draws);
    // Writes the tone's values into a sound's first scene.
    void WriteTo(SoundRecord& sound, SupplementRecord& supplement) const;
};

// One note of a tone, sample by sample from its start: the same samples for
// the same tone, note, velocity and release frame, at any rate.
class StandInNote {
public:
    StandInNote(const StandInTone& tone, int note, int velocity, int sampleRate);

    // The next sample, clipped to full scale as an input clips it.
    float Next();
    // The key is let go: the release starts with the next sample.
    void Release();

private:
    double Envelope();

    StandInTone tone_;
    double rate_;
    double hz_;
    double gain_;
    std::int64_t frame_ = 0;
    std::int64_t releasedAt_ = -1;
    double releasedLevel_ = 0.0;
    double level_ = 0.0;
    // The filter: a resonant low pass (a biquad) and its state.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// How long after a note-on the stand-in's sound starts, and how loud its
// noise is while nothing plays (a real input is never exactly quiet).
inline constexpr int kStandInLatencyFrames = 240;
inline constexpr float kStandInNoise = 3e-5f;

// A note of `voice` as the stand-in plays it: held for the hold, then
// released for the tail, from the note's start, without noise or latency.
preview::Preview RenderStandIn(const sysex::Voice& voice,
                               const preview::RecordingSettings& settings, int sampleRate = 48000);

// The stand-in played directly, with no device between: a SoundPlayer that
// takes no time.
class StandInRenderer : public audio::SoundPlayer {
public:
    [[nodiscard]] bool Ready(std::string&) override { return true; }
    [[nodiscard]] bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
                            preview::Preview& heard, std::string&) override {
        heard = RenderStandIn(voice, settings);
        ++played;
        return true;
    }
    double SecondsPerSound(const preview::RecordingSettings& settings) const override {
        return settings.holdSeconds + settings.tailSeconds;
    }

    int played = 0;
};

// A deterministic noise, uniform within +-1.
class StandInNoise {
public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(static_cast<double>(state_ >> 11) / (1ull << 52) - 1.0);
    }

private:
    std::uint64_t state_ = 1;
};

} // namespace an1x::test
