/*
 * Reads a tone from a voice's first scene, or writes one into it, and synthesizes a note of it.
 * The note's constructor fixes pitch, gain and filter coefficients; each Next then runs one
 * oscillator sample through the filter and scales it by envelope and gain. Time is a frame count,
 * so a note is repeatable and must be pulled sample by sample in order. RenderStandIn drives a
 * whole note this way, releasing it after the hold.
 */
#include "StandInTone.h"

#include "sound/ParameterLookup.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace an1x::test {
namespace {

using sound::KnownParameter;
using sound::Scene;

constexpr double kTop = 127.0;

// An EG time from its 0-127 value: a millisecond to `longest` seconds.
double Seconds(int value, double longest) {
    const double share = value / kTop;
    // The cube gives fine steps at the short end: 64 with a longest of 5 is about 0.641 seconds.
    // The added millisecond keeps Envelope from dividing by zero at value 0.
    return 0.001 + share * share * share * longest;
}

double Wave(int wave, double phase) {
    switch (wave) {
    case 0:
        return 2.0 * phase - 1.0;
    case 1:
        return phase < 0.5 ? 1.0 : -1.0;
    case 2:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case 3:
        return std::sin(2.0 * std::numbers::pi * phase);
    default:
        // Other wave values give a quarter-width pulse; its low level of -1/3 over three quarters
        // of the cycle balances the high one, so the mean is zero.
        return phase < 0.25 ? 1.0 : -1.0 / 3.0;
    }
}

} // namespace

// The order of the draws is part of the result: reordering them changes the tones a seed gives.
// Coarse pitch and volume keep their defaults.
StandInTone StandInTone::Drawn(std::mt19937& draws) {
    StandInTone tone;
    tone.wave = static_cast<int>(draws() % 2);
    tone.cutoff = static_cast<int>(draws() % 128);
    tone.resonance = static_cast<int>(draws() % 100);
    tone.attack = static_cast<int>(draws() % 80);
    tone.decay = static_cast<int>(draws() % 127);
    tone.sustain = static_cast<int>(draws() % 128);
    tone.release = static_cast<int>(draws() % 60);
    return tone;
}

StandInTone StandInTone::Of(const sysex::Voice& voice) {
    const sound::SoundView view(voice.sound, voice.supplement);
    const auto value = [&view](const char* name) {
        return view.Value(KnownParameter(name, Scene::First));
    };
    return {.wave = value("VCO1 Wave"),
            .coarse = value("VCO1 Pitch Coarse"),
            .cutoff = value("VCF Cutoff"),
            .resonance = value("VCF Resonance"),
            .attack = value("AEG Attack"),
            .decay = value("AEG Decay"),
            .sustain = value("AEG Sustain"),
            .release = value("AEG Release"),
            .volume = value("VCA Volume")};
}

// These names must match those in Of, or a written tone would not be read back the same.
void StandInTone::WriteTo(SoundRecord& sound, SupplementRecord& supplement) const {
    sound::MutableSoundView view(sound, supplement);
    for (const auto& [name, value] :
         {std::pair{"VCO1 Wave", wave}, std::pair{"VCO1 Pitch Coarse", coarse},
          std::pair{"VCF Cutoff", cutoff}, std::pair{"VCF Resonance", resonance},
          std::pair{"AEG Attack", attack}, std::pair{"AEG Decay", decay},
          std::pair{"AEG Sustain", sustain}, std::pair{"AEG Release", release},
          std::pair{"VCA Volume", volume}})
        view.SetValue(KnownParameter(name, Scene::First), value);
}

StandInNote::StandInNote(const StandInTone& tone, int note, int velocity, int sampleRate)
    : tone_(tone), rate_(sampleRate),
      hz_(440.0 * std::pow(2.0, (note - 69 + tone.coarse - 64) / 12.0)),
      // Volume 90 at full velocity peaks at half of full scale; 127 drives
      // it past full scale.
      gain_(0.5 * std::pow(tone.volume / 90.0, 4.0) * velocity / kTop) {
    // Ten octaves up from 20 Hz: 127 gives 20480 Hz. The cap keeps the cutoff below half the
    // sample rate; at 44100 it holds 127 to 19845 Hz.
    const double cutoffHz = std::min(20.0 * std::pow(2.0, tone.cutoff / kTop * 10.0), 0.45 * rate_);
    // Resonance up to 13 gives no peak; 127 gives a q of about 8.7.
    const double q = 0.707 + std::max(0, tone.resonance - 13) / (kTop - 13) * 8.0;
    const double w = 2.0 * std::numbers::pi * cutoffHz / rate_;
    const double alpha = std::sin(w) / (2.0 * q);
    // The coefficients are divided by a0 so that Next needs no such term; a steady input passes at
    // its own level.
    const double a0 = 1.0 + alpha;
    b0_ = (1.0 - std::cos(w)) / 2.0 / a0;
    b1_ = (1.0 - std::cos(w)) / a0;
    b2_ = b0_;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
}

double StandInNote::Envelope() {
    const double t = static_cast<double>(frame_) / rate_;
    if (releasedAt_ >= 0) {
        const double since = static_cast<double>(frame_ - releasedAt_) / rate_;
        // Falls in a straight line from the level at release, so a key let go during the attack
        // makes no jump. The floor of 0 keeps the finished note silent.
        return std::max(0.0, releasedLevel_ * (1.0 - since / Seconds(tone_.release, 10.0)));
    }
    const double attack = Seconds(tone_.attack, 5.0);
    if (t < attack)
        return t / attack;
    const double sustain = tone_.sustain / kTop;
    const double decay = Seconds(tone_.decay, 5.0);
    return t < attack + decay ? 1.0 - (1.0 - sustain) * (t - attack) / decay : sustain;
}

float StandInNote::Next() {
    // Stored in a member because Release takes its starting level from the last sample's envelope.
    level_ = Envelope();
    // Worked out from the frame count, not summed step by step, so rounding errors do not build
    // up.
    const double phase = std::fmod(static_cast<double>(frame_) * hz_ / rate_, 1.0);
    const double x = Wave(tone_.wave, phase);
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    ++frame_;
    return static_cast<float>(std::clamp(y * level_ * gain_, -1.0, 1.0));
}

void StandInNote::Release() {
    // A second release must not restart the fall.
    if (releasedAt_ >= 0)
        return;
    releasedAt_ = frame_;
    releasedLevel_ = level_;
}

preview::Preview RenderStandIn(const sysex::Voice& voice,
                               const preview::RecordingSettings& settings, int sampleRate) {
    StandInNote note(StandInTone::Of(voice), settings.note, settings.velocity, sampleRate);
    const auto hold = static_cast<std::int64_t>(std::llround(settings.holdSeconds * sampleRate));
    const auto length = static_cast<std::int64_t>(
        std::llround((settings.holdSeconds + settings.tailSeconds) * sampleRate));
    preview::Preview heard{.sampleRate = sampleRate, .channels = 1, .samples = {}};
    heard.samples.reserve(static_cast<std::size_t>(length));
    for (std::int64_t frame = 0; frame < length; ++frame) {
        // Released before the sample is pulled: with a 0.2 second hold at 48000, frame 9600 is the
        // first of the release. A hold of 0 releases at level 0, so the whole note is silent.
        if (frame == hold)
            note.Release();
        heard.samples.push_back(note.Next());
    }
    return heard;
}

} // namespace an1x::test
