#pragma once

#include "sound/Parameter.h"
#include "sound/ShownItems.h"

#include <array>
#include <cstddef>
#include <string_view>

// What the parameters that depend on another mean under each of its values:
// the effect parameters under their effect's type, the VCO1 wave under the
// algorithm, the portamento mode under the poly mode, and the arpeggio's or
// sequence's type, keyboard mode and hold under the arp/seq select. The
// parameter table points each of them at its row here.
namespace an1x::sound::meanings {

using namespace items;
using namespace shown;

// A meaning with a name of its own, as an effect type names its parameters.
constexpr Meaning Named(std::string_view name, int min, int max, Display display = Number()) {
    return {name, static_cast<std::uint16_t>(min), static_cast<std::uint16_t>(max), display};
}
// The same under the parameter's own name.
constexpr Meaning Own(int min, int max, Display display) {
    return Named({}, min, max, display);
}
constexpr Meaning Unused() {
    return {{}, 0, 0, {}, false};
}

// The same meaning under every one of a leader's N values.
template <std::size_t N> constexpr std::array<Meaning, N> Alike(const Meaning& meaning) {
    std::array<Meaning, N> all{};
    all.fill(meaning);
    return all;
}

// Column `k` of a table by leader value: parameter k under each value.
template <std::size_t Values, std::size_t Params>
constexpr std::array<Meaning, Values>
Column(const std::array<std::array<Meaning, Params>, Values>& table, std::size_t k) {
    std::array<Meaning, Values> column{};
    for (std::size_t v = 0; v < Values; ++v)
        column[v] = table[v][k];
    return column;
}

inline constexpr Display kPercent = Number(0, "%");
// Effect delay offsets in tenths of a millisecond; delay and reverb times
// count from a tenth.
inline constexpr Display kOffsetMs = Tenths(0, false, "ms");
inline constexpr Display kTimeMs = Tenths(-1, false, "ms");
// Feedback from -99 % to +99 %.
inline constexpr Display kFeedback = Signed(99, "%");
inline constexpr Display kGain = Signed(64, "dB");

constexpr Meaning Frequency(std::string_view name) {
    return Named(name, 0, 159, EffectLfo());
}
constexpr Meaning Filter(std::string_view name, int min, int max) {
    return Named(name, min, max, ItemsFrom(kFrequencies, std::size_t(min), std::size_t(max)));
}
constexpr Meaning Hpf() {
    return Filter("HPF", 0, 52);
}
constexpr Meaning Lpf() {
    return Filter("LPF", 34, 60);
}

inline constexpr std::size_t kVariFxParams = 6;
inline constexpr std::size_t kDelayParams = 7;
inline constexpr std::size_t kReverbParams = 7;

// Vari FX Param 1-6, by Vari FX Type in its items' order.
inline constexpr std::array<std::array<Meaning, kVariFxParams>, kVariFxTypes.size()> kVariFx = {{
    // chorus 1, chorus 2
    {Frequency("Frequency"), Named("PM Depth", 0, 100, kPercent),
     Named("Amplitude", 0, 15, Items(kChorusAmplitudes)), Named("Delay Offset", 0, 500, kOffsetMs),
     Unused(), Unused()},
    {Frequency("Frequency"), Named("PM Depth", 0, 100, kPercent),
     Named("Amplitude", 0, 15, Items(kChorusAmplitudes)), Named("Delay Offset", 0, 500, kOffsetMs),
     Unused(), Unused()},
    // flanger
    {Frequency("Frequency"), Named("Mod Depth", 0, 100, kPercent),
     Named("Delay Offset", 0, 155, kOffsetMs), Named("Feedback", 0, 198, kFeedback), Unused(),
     Unused()},
    // symphonic
    {Frequency("Frequency"), Named("Mod Depth", 0, 100, kPercent),
     Named("Delay Offset", 0, 450, kOffsetMs), Unused(), Unused(), Unused()},
    // phaser
    {Frequency("Frequency"), Named("Mod Depth", 0, 100), Named("Phase Offset", 0, 100),
     Named("Feedback", 0, 198, kFeedback), Named("Stage", 0, 2, Items(kPhaserStages)),
     Named("Diffusion", 0, 1, Items(kPhaserDiffusions))},
    // auto pan
    {Frequency("Speed"), Named("Depth", 0, 100), Named("Delay Offset", 0, 100),
     Named("Direction", 0, 4, Items(kPanDirections)), Unused(), Unused()},
    // rotary
    {Frequency("Speed"), Named("Depth", 0, 100, kPercent), Hpf(), Lpf(), Unused(), Unused()},
    // pitch change
    {Named("Pitch", 0, 48, Signed(24, "semitones")), Named("Fine 1", 0, 100, Signed(50)),
     Named("Pan 1", 1, 127, Signed(64)), Named("Fine 2", 0, 100, Signed(50)),
     Named("Pan 2", 1, 127, Signed(64)), Unused()},
    // aural exciter
    {Filter("HPF", 28, 58), Named("Drive", 0, 100), Named("Mix", 0, 100), Unused(), Unused(),
     Unused()},
    // compressor
    {Named("Attack", 0, 19, Items(kCompressorAttacks)),
     Named("Release", 0, 15, Items(kCompressorReleases)),
     Named("Threshold", 0, 42, Signed(48, "dB")), Named("Ratio", 0, 7, Items(kCompressorRatios)),
     Named("Out Level", 1, 100), Unused()},
    // wah
    {Named("Sensitivity", 0, 100), Named("Cutoff", 0, 39, Items(kWahCutoffs)),
     Named("Resonance", 0, 90, Tenths(-10, false)), Unused(), Unused(), Unused()},
    // distortion, overdrive
    {Named("Drive", 0, 100), Filter("Mid Freq", 14, 54), Named("Mid Gain", 52, 76, kGain),
     Filter("High Freq", 28, 58), Named("High Gain", 52, 76, kGain), Named("Out Level", 0, 100)},
    {Named("Drive", 0, 100), Filter("Mid Freq", 14, 54), Named("Mid Gain", 52, 76, kGain),
     Filter("High Freq", 28, 58), Named("High Gain", 52, 76, kGain), Named("Out Level", 0, 100)},
    // amp simulator
    {Named("Drive", 1, 100), Named("Amp Type", 0, 3, Items(kAmpTypes)), Filter("LPF", 34, 60),
     Named("Out Level", 0, 100), Unused(), Unused()},
}};

// Delay Param 1-7, by Delay Type.
inline constexpr std::array<std::array<Meaning, kDelayParams>, kDelayTypes.size()> kDelay = {{
    // LCR
    {Named("Left", 0, 6599, kTimeMs), Named("Right", 0, 6599, kTimeMs),
     Named("Center", 0, 6599, kTimeMs), Named("Center Level", 0, 100),
     Named("Feedback", 0, 198, kFeedback), Hpf(), Lpf()},
    // L-R
    {Named("Left", 0, 6599, kTimeMs), Named("Right", 0, 6599, kTimeMs),
     Named("Feedback Delay 1", 0, 6599, kTimeMs), Named("Feedback Delay 2", 0, 6599, kTimeMs),
     Named("Feedback", 0, 198, kFeedback), Hpf(), Lpf()},
    // echo
    {Named("Left", 0, 3299, kTimeMs), Named("Left Feedback", 0, 198, kFeedback),
     Named("Right", 0, 3299, kTimeMs), Named("Right Feedback", 0, 198, kFeedback), Hpf(), Lpf(),
     Unused()},
    // cross
    {Named("L->R", 0, 3299, kTimeMs), Named("L->R Feedback", 0, 198, kFeedback),
     Named("R->L", 0, 3299, kTimeMs), Named("R->L Feedback", 0, 198, kFeedback),
     Named("Input", 0, 2, Items(kCrossInputs)), Hpf(), Lpf()},
    // tempo delay
    {Named("Subdivision", 0, 10, Items(kDelaySubdivisions)),
     Named("L Diffusion", 44, 84, Signed(64, "%")), Named("R Diffusion", 44, 84, Signed(64, "%")),
     Named("Feedback", 0, 198, kFeedback), Hpf(), Lpf(), Unused()},
}};

// Reverb Param 1-7 mean the same under every reverb type.
inline constexpr std::array<Meaning, kReverbParams> kReverbParamsOfEveryType = {
    Named("Time", 0, 69, ReverbTime()),
    Named("High Damp", 0, 14, Tenths(-1, false)),
    Named("Diffusion", 0, 10),
    Named("Initial Delay", 0, 999, kTimeMs),
    Named("E/R Balance", 0, 127, Signed(64)),
    Filter("HPF", 0, 50),
    Lpf()};

template <std::size_t K> inline constexpr auto kVariFxParam = Column(kVariFx, K);
template <std::size_t K> inline constexpr auto kDelayParam = Column(kDelay, K);
template <std::size_t K>
inline constexpr auto kReverbParam = Alike<kReverbTypes.size()>(kReverbParamsOfEveryType[K]);

// VCO1 Wave by algorithm: FM, then the three sync algorithms.
inline constexpr std::array<Meaning, kAlgorithms.size()> kVco1Wave = {
    Own(0, 3, Items(kFmWaves)), Own(0, 4, Items(kSyncWaves)), Own(0, 4, Items(kSyncWaves)),
    Own(0, 4, Items(kSyncWaves))};
// Portamento Mode by poly mode: poly, mono, legato.
inline constexpr std::array<Meaning, kPolyModes.size()> kPortamentoMode = {
    Own(0, 1, Items(kPolyPortamentos)), Own(0, 1, Items(kMonoPortamentos)),
    Own(0, 1, Items(kMonoPortamentos))};
// By arp/seq select: arpeggio, step sequencer.
inline constexpr std::array<Meaning, kArpSeqSelects.size()> kArpType = {
    Named("Arp Type", 0, 29, Items(kArpTypes)), Named("Seq Pattern", 0, 127, Number(1))};
inline constexpr std::array<Meaning, kArpSeqSelects.size()> kKeyboardMode = {
    Own(0, 1, Items(kArpKeyboardModes)), Own(0, 3, Items(kSeqKeyboardModes))};
inline constexpr std::array<Meaning, kArpSeqSelects.size()> kHold = {Own(0, 1, Items(kOffOn)),
                                                                     Own(0, 2, Items(kSeqHolds))};

} // namespace an1x::sound::meanings
