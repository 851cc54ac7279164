#pragma once

#include "bank/BankFormat.h"
#include "sound/Parameter.h"

#include <array>
#include <cstddef>
#include <string_view>

// Every parameter of one sound, in record order, as the synth's MIDI
// parameter tables and its owner's manual give them. Scene parameters are
// listed once, for the first scene, and repeated 116 bytes on for the
// second.
namespace an1x::sound {

// A sound as the parameters see it: the sound record, then the supplement.
inline constexpr std::size_t kSupplementOffset = bankfile::kSoundSize;
inline constexpr std::size_t kParameterRecordSize =
    bankfile::kSoundSize + bankfile::kSupplementSize;
// The first scene's parameters, and the distance to the second's.
inline constexpr std::size_t kSceneOffset = 872;
inline constexpr std::size_t kSceneSize = 116;
// Bytes that hold no parameter.
inline constexpr std::array<std::size_t, 5> kReservedBytes = {27, 939, 1055, 1108, 1109};
// A two-byte value is stored as hi * 128 + lo, seven bits in each byte.
inline constexpr int kPairRadix = 128;

namespace items {

using namespace std::string_view_literals;

inline constexpr std::array kCategories = {
    "--"sv, "Pf"sv, "Cp"sv, "Or"sv, "Gt"sv, "Ba"sv, "St"sv, "En"sv, "Br"sv, "Rd"sv, "Pi"sv, "Ld"sv,
    "Pd"sv, "Fx"sv, "Et"sv, "Pc"sv, "Se"sv, "Dr"sv, "Sc"sv, "Vo"sv, "Co"sv, "Wv"sv, "Sq"sv};
inline constexpr std::array kScenes = {"scene 1"sv, "scene 2"sv, "both"sv};
inline constexpr std::array kLayerModes = {"single"sv,      "unison"sv, "dual"sv,
                                           "dual unison"sv, "split"sv,  "split unison"sv};
inline constexpr std::array kLayerPans = {"off"sv, "alternate"sv, "random"sv};
inline constexpr std::array kOffOn = {"off"sv, "on"sv};
inline constexpr std::array kCommonMatrixParams = {"off"sv,     "volume"sv, "pan"sv,
                                                   "vari FX"sv, "delay"sv,  "reverb"sv};
inline constexpr std::array kVariFxTypes = {
    "chorus 1"sv, "chorus 2"sv,   "flanger"sv,      "symphonic"sv,     "phaser"sv,
    "auto pan"sv, "rotary"sv,     "pitch change"sv, "aural exciter"sv, "compressor"sv,
    "wah"sv,      "distortion"sv, "overdrive"sv,    "amp sim"sv};
inline constexpr std::array kConnections = {"parallel"sv, "serial"sv};
inline constexpr std::array kDelayTypes = {"LCR"sv, "L-R"sv, "echo"sv, "cross"sv, "tempo delay"sv};
inline constexpr std::array kReverbTypes = {"hall 1"sv, "hall 2"sv,  "room 1"sv,  "room 2"sv,
                                            "room 3"sv, "stage 1"sv, "stage 2"sv, "plate"sv};
inline constexpr std::array kArpSeqSelects = {"arpeggio"sv, "step sequencer"sv};
inline constexpr std::array kSubdivisions = {"3/8"sv,  "1/4"sv,  "3/16"sv, "1/6"sv,  "1/8"sv,
                                             "3/32"sv, "1/12"sv, "1/16"sv, "1/24"sv, "1/32"sv};
inline constexpr std::array kFreeEgTriggers = {"free"sv, "keyboard+MIDI"sv, "all"sv};
inline constexpr std::array kFreeEgLoops = {"off"sv, "forward"sv, "forward half"sv, "alternate"sv,
                                            "alternate half"sv};
inline constexpr std::array kFreeEgScenes = {"off"sv, "scene 1"sv, "scene 2"sv, "both"sv};
inline constexpr std::array kPolyModes = {"poly"sv, "mono"sv, "legato"sv};
inline constexpr std::array kVcoSwitches = {"VCO1"sv, "VCO2"sv, "both"sv};
inline constexpr std::array kLfoResets = {"off"sv, "key on"sv};
inline constexpr std::array kAlgorithms = {"FM"sv, "sync+FM both"sv, "sync+FM master"sv,
                                           "sync+FM slave"sv};
inline constexpr std::array kModSources = {"fixed"sv, "PEG"sv, "FEG"sv, "LFO1"sv, "LFO2"sv};
inline constexpr std::array kSyncSwitches = {"master"sv, "slave"sv, "both"sv};
inline constexpr std::array kFmSources2 = {"VCO2"sv, "VCO1"sv, "VCO1 sub"sv, "PEG"sv,
                                           "FEG"sv,  "LFO1"sv, "LFO2"sv};
inline constexpr std::array kVco2Waves = {"saw"sv, "pulse"sv, "saw 2"sv, "mix"sv};
inline constexpr std::array kPwmSources = {"fixed"sv, "PEG"sv,        "FEG"sv,      "LFO1"sv,
                                           "LFO2"sv,  "LFO2 phase"sv, "LFO2 fast"sv};
inline constexpr std::array kFilterTypes = {"LPF24"sv, "LPF18"sv, "LPF12"sv,
                                            "BPF"sv,   "HPF12"sv, "BEF"sv};
inline constexpr std::array kSeqLoops = {"forward"sv, "backward"sv, "alternate A"sv,
                                         "alternate B"sv};
// The matrix sources from 96 on that are not MIDI controller numbers.
inline constexpr std::array kMatrixSources = {
    "aftertouch"sv,  "pitch bend"sv,   "key track"sv,   "velocity"sv, "key random"sv, "mod wheel"sv,
    "foot volume"sv, "foot control"sv, "foot switch"sv, "ribbon X"sv, "ribbon Z"sv};

} // namespace items

namespace detail {

constexpr Display Number(int base = 0, std::string_view unit = {}) {
    return {ShowAs::Number, static_cast<std::int16_t>(base), unit, {}};
}
constexpr Display Signed(int centre, std::string_view unit = {}) {
    return {ShowAs::Signed, static_cast<std::int16_t>(centre), unit, {}};
}
constexpr Display Tenths(int base, bool withSign) {
    return {
        withSign ? ShowAs::SignedTenths : ShowAs::Tenths, static_cast<std::int16_t>(base), {}, {}};
}
template <std::size_t N> constexpr Display Items(const std::array<std::string_view, N>& list) {
    return {ShowAs::Items, 0, {}, list};
}
constexpr Display Tempo() {
    return {ShowAs::Tempo, 0, "BPM", {}};
}
constexpr Display FreeEgLength() {
    return {ShowAs::FreeEgLength, 0, {}, {}};
}
constexpr Display MatrixSource() {
    return {ShowAs::MatrixSource, 0, {}, items::kMatrixSources};
}
constexpr Display OffOrNumber() {
    return {ShowAs::OffOrNumber, 0, {}, {}};
}

// Marks a parameter that a player relies on (Parameter::playing).
constexpr Parameter Playing(Parameter parameter) {
    parameter.playing = true;
    return parameter;
}

using namespace items;

inline constexpr Parameter kCommon[] = {
    {0, 10, "Voice Name", 32, 127, Kind::Name, Group::Name, Number()},
    Playing({10, 1, "Voice Category", 0, 22, Kind::List, Group::Voice, Items(kCategories)}),
    Playing({11, 1, "Scene Select", 1, 3, Kind::List, Group::Voice, Items(kScenes)}),
    Playing({12, 1, "Layer Mode", 0, 5, Kind::List, Group::Voice, Items(kLayerModes)}),
    {13, 1, "Layer Pan", 0, 2, Kind::List, Group::Voice, Items(kLayerPans)},
    {14, 1, "Layer Separation", 0, 32, Kind::Number, Group::Voice, Number()},
    {15, 1, "Unison Detune", 0, 32, Kind::Number, Group::Voice, Number()},
    Playing({16, 2, "Tempo", 39, 240, Kind::Number, Group::ArpSeq, Tempo()}),
    Playing({18, 1, "Split Point", 0, 127, Kind::Number, Group::Voice, Number()}),
    Playing({19, 1, "Portamento Switch", 0, 1, Kind::List, Group::Pitch, Items(kOffOn)}),
    Playing(
        {20, 1, "Common Ctrl Matrix 1 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({21, 1, "Common Ctrl Matrix 1 Param", 0, 5, Kind::List, Group::Matrix,
             Items(kCommonMatrixParams)}),
    {22, 1, "Common Ctrl Matrix 1 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing(
        {23, 1, "Common Ctrl Matrix 2 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({24, 1, "Common Ctrl Matrix 2 Param", 0, 5, Kind::List, Group::Matrix,
             Items(kCommonMatrixParams)}),
    {25, 1, "Common Ctrl Matrix 2 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    {26, 1, "Vari FX Type", 0, 13, Kind::List, Group::Effects, Items(kVariFxTypes)},
    {28, 2, "Vari FX Param 1", 0, 159, Kind::Number, Group::Effects, Number()},
    {30, 2, "Vari FX Param 2", 0, 100, Kind::Number, Group::Effects, Number()},
    {32, 2, "Vari FX Param 3", 0, 450, Kind::Number, Group::Effects, Number()},
    {34, 2, "Vari FX Param 4", 0, 500, Kind::Number, Group::Effects, Number()},
    {36, 2, "Vari FX Param 5", 0, 127, Kind::Number, Group::Effects, Number()},
    {38, 2, "Vari FX Param 6", 0, 100, Kind::Number, Group::Effects, Number()},
    {40, 1, "EQ Low Freq", 4, 40, Kind::Number, Group::Eq, Number()},
    {41, 1, "EQ Low Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {42, 1, "EQ Mid Freq", 14, 54, Kind::Number, Group::Eq, Number()},
    {43, 1, "EQ Mid Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {44, 1, "EQ Mid Q", 10, 120, Kind::Number, Group::Eq, Tenths(0, false)},
    {45, 1, "EQ High Freq", 28, 56, Kind::Number, Group::Eq, Number()},
    {46, 1, "EQ High Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {47, 1, "Delay-Reverb Connection", 0, 1, Kind::List, Group::Effects, Items(kConnections)},
    {48, 1, "Delay Type", 0, 4, Kind::List, Group::Effects, Items(kDelayTypes)},
    {49, 1, "Delay Return", 0, 127, Kind::Number, Group::Effects, Number()},
    {50, 2, "Delay Param 1", 0, 6599, Kind::Number, Group::Effects, Number()},
    {52, 2, "Delay Param 2", 0, 6599, Kind::Number, Group::Effects, Number()},
    {54, 2, "Delay Param 3", 0, 6599, Kind::Number, Group::Effects, Number()},
    {56, 2, "Delay Param 4", 0, 6599, Kind::Number, Group::Effects, Number()},
    {58, 2, "Delay Param 5", 0, 198, Kind::Number, Group::Effects, Number()},
    {60, 2, "Delay Param 6", 0, 60, Kind::Number, Group::Effects, Number()},
    {62, 2, "Delay Param 7", 34, 60, Kind::Number, Group::Effects, Number()},
    {64, 1, "Reverb Type", 0, 7, Kind::List, Group::Effects, Items(kReverbTypes)},
    {65, 1, "Reverb Return", 0, 127, Kind::Number, Group::Effects, Number()},
    {66, 2, "Reverb Param 1", 0, 69, Kind::Number, Group::Effects, Number()},
    {68, 2, "Reverb Param 2", 0, 14, Kind::Number, Group::Effects, Number()},
    {70, 2, "Reverb Param 3", 0, 10, Kind::Number, Group::Effects, Number()},
    {72, 2, "Reverb Param 4", 0, 999, Kind::Number, Group::Effects, Number()},
    {74, 2, "Reverb Param 5", 0, 127, Kind::Number, Group::Effects, Number()},
    {76, 2, "Reverb Param 6", 0, 50, Kind::Number, Group::Effects, Number()},
    {78, 2, "Reverb Param 7", 34, 60, Kind::Number, Group::Effects, Number()},
    Playing({80, 1, "Arp/Seq Switch", 0, 1, Kind::List, Group::ArpSeq, Items(kOffOn)}),
    Playing({81, 1, "Arp/Seq Select", 0, 1, Kind::List, Group::ArpSeq, Items(kArpSeqSelects)}),
    {82, 1, "Arp Type / Seq Pattern No", 0, 127, Kind::List, Group::ArpSeq, Number(1)},
    Playing({83, 1, "Arp/Seq Keyboard Mode", 0, 3, Kind::List, Group::ArpSeq, Number()}),
    Playing({84, 1, "Arp/Seq Hold", 0, 2, Kind::List, Group::ArpSeq, Number()}),
    {85, 1, "Arp/Seq Scene", 1, 3, Kind::List, Group::ArpSeq, Items(kScenes)},
    {86, 1, "Arp Subdivide", 0, 9, Kind::List, Group::ArpSeq, Items(kSubdivisions)},
    {87, 1, "Seq Swing", 50, 83, Kind::Number, Group::ArpSeq, Number()},
    {88, 2, "Arp/Seq Velocity", 0, 200, Kind::Number, Group::ArpSeq, Number(0, "%")},
    {90, 2, "Seq Gate Time", 1, 200, Kind::Number, Group::ArpSeq, Number(0, "%")},
    {92, 1, "Free EG Trigger", 0, 2, Kind::List, Group::FreeEg, Items(kFreeEgTriggers)},
    {93, 1, "Free EG Loop Type", 0, 4, Kind::List, Group::FreeEg, Items(kFreeEgLoops)},
    {94, 1, "Free EG Length", 2, 96, Kind::Number, Group::FreeEg, FreeEgLength()},
    {95, 1, "Free EG Keyboard Track", 0, 127, Kind::Number, Group::FreeEg, Signed(64)},
    Playing({96, 1, "Free EG Track 1 Param", 0, 56, Kind::List, Group::FreeEg, Number()}),
    Playing({97, 1, "Free EG Track 1 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({98, 1, "Free EG Track 2 Param", 0, 56, Kind::List, Group::FreeEg, Number()}),
    Playing({99, 1, "Free EG Track 2 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({100, 1, "Free EG Track 3 Param", 0, 56, Kind::List, Group::FreeEg, Number()}),
    Playing({101, 1, "Free EG Track 3 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({102, 1, "Free EG Track 4 Param", 0, 56, Kind::List, Group::FreeEg, Number()}),
    Playing({103, 1, "Free EG Track 4 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
};

// The four free EG tracks, each 192 points of one byte, 128 being 0.
inline constexpr Parameter kFreeEg[] = {
    {104, 192, "Free EG Track 1 Data (192 points)", 0, 255, Kind::Points, Group::FreeEg,
     Signed(128)},
    {296, 192, "Free EG Track 2 Data (192 points)", 0, 255, Kind::Points, Group::FreeEg,
     Signed(128)},
    {488, 192, "Free EG Track 3 Data (192 points)", 0, 255, Kind::Points, Group::FreeEg,
     Signed(128)},
    {680, 192, "Free EG Track 4 Data (192 points)", 0, 255, Kind::Points, Group::FreeEg,
     Signed(128)},
};

// One scene, at offsets from its start.
inline constexpr Parameter kSceneParameters[] = {
    Playing({0, 1, "Poly Mode", 0, 2, Kind::List, Group::Voice, Items(kPolyModes)}),
    Playing(
        {1, 1, "Pitch Bend Range Up", 44, 84, Kind::Number, Group::Pitch, Signed(64, "semitones")}),
    Playing({2, 1, "Pitch Bend Range Down", 44, 84, Kind::Number, Group::Pitch,
             Signed(64, "semitones")}),
    {3, 1, "PEG Decay", 0, 127, Kind::Number, Group::PitchEg, Signed(64)},
    {4, 1, "PEG Depth", 0, 127, Kind::Number, Group::PitchEg, Signed(64, "semitones")},
    {5, 1, "PEG Switch", 1, 3, Kind::List, Group::PitchEg, Items(kVcoSwitches)},
    {6, 1, "Portamento Mode", 0, 1, Kind::List, Group::Pitch, Number()},
    {7, 1, "Portamento Time", 0, 127, Kind::Number, Group::Pitch, Number()},
    {8, 1, "LFO Reset Mode", 0, 1, Kind::List, Group::Lfo, Items(kLfoResets)},
    {9, 1, "LFO1 Wave", 0, 20, Kind::List, Group::Lfo, Number()},
    {10, 2, "LFO1 Speed", 0, 255, Kind::Number, Group::Lfo, Number(1)},
    {12, 1, "LFO1 Delay", 0, 127, Kind::Number, Group::Lfo, Number()},
    {13, 2, "LFO2 Speed", 0, 255, Kind::Number, Group::Lfo, Number(1)},
    {15, 1, "VCO Algorithm (Sync/FM)", 0, 3, Kind::List, Group::Oscillators, Items(kAlgorithms)},
    {16, 1, "Sync Pitch", 0, 127, Kind::Number, Group::Oscillators, Signed(64)},
    {17, 1, "Sync Pitch Depth", 0, 127, Kind::Number, Group::Oscillators, Signed(64)},
    {18, 1, "Sync Pitch Source", 0, 4, Kind::List, Group::Oscillators, Items(kModSources)},
    {19, 1, "Sync Pitch Mod Switch", 1, 3, Kind::List, Group::Oscillators, Items(kSyncSwitches)},
    {20, 1, "FM Depth", 0, 127, Kind::Number, Group::Oscillators, Signed(64)},
    {21, 1, "FM Source 1", 0, 4, Kind::List, Group::Oscillators, Items(kModSources)},
    {22, 1, "FM Source 2", 0, 6, Kind::List, Group::Oscillators, Items(kFmSources2)},
    {23, 1, "VCO1 Wave", 0, 4, Kind::List, Group::Oscillators, Number()},
    {24, 1, "VCO1 Pitch Coarse", 0, 127, Kind::Number, Group::Oscillators, Signed(64, "semitones")},
    {25, 1, "VCO1 Pitch Fine", 14, 114, Kind::Number, Group::Oscillators, Signed(64, "cents")},
    {26, 1, "VCO1 Edge", 0, 127, Kind::Number, Group::Oscillators, Number()},
    {27, 1, "VCO1 Pulse Width", 0, 127, Kind::Number, Group::Oscillators, Number()},
    {28, 1, "VCO1 PWM Depth", 0, 127, Kind::Number, Group::Oscillators, Signed(64)},
    {29, 1, "VCO1 PWM Source", 0, 6, Kind::List, Group::Oscillators, Items(kPwmSources)},
    {30, 2, "VCO1 Pitch Mod Depth", 1, 255, Kind::Number, Group::Lfo, Signed(128)},
    {32, 1, "VCO2 Wave", 0, 3, Kind::List, Group::Oscillators, Items(kVco2Waves)},
    {33, 1, "VCO2 Pitch Coarse", 0, 127, Kind::Number, Group::Oscillators, Signed(64, "semitones")},
    {34, 1, "VCO2 Pitch Fine", 14, 114, Kind::Number, Group::Oscillators, Signed(64, "cents")},
    {35, 1, "VCO2 Edge", 0, 127, Kind::Number, Group::Oscillators, Number()},
    {36, 1, "VCO2 Pulse Width", 0, 127, Kind::Number, Group::Oscillators, Number()},
    {37, 1, "VCO2 PWM Depth", 0, 127, Kind::Number, Group::Oscillators, Signed(64)},
    {38, 1, "VCO2 PWM Source", 0, 6, Kind::List, Group::Oscillators, Items(kPwmSources)},
    {39, 2, "VCO2 Pitch Mod Depth", 1, 255, Kind::Number, Group::Lfo, Signed(128)},
    {41, 1, "Mixer VCO1 Level", 0, 127, Kind::Number, Group::Mixer, Number()},
    {42, 1, "Mixer VCO2 Level", 0, 127, Kind::Number, Group::Mixer, Number()},
    {43, 1, "Mixer Ring Mod Level", 0, 127, Kind::Number, Group::Mixer, Number()},
    {44, 1, "Mixer Noise Level", 0, 127, Kind::Number, Group::Mixer, Number()},
    {45, 1, "FEG Attack", 0, 127, Kind::Number, Group::FilterEg, Number()},
    {46, 1, "FEG Decay", 0, 127, Kind::Number, Group::FilterEg, Number()},
    {47, 1, "FEG Sustain", 0, 127, Kind::Number, Group::FilterEg, Number()},
    {48, 1, "FEG Release", 0, 127, Kind::Number, Group::FilterEg, Number()},
    {49, 1, "HPF Cutoff", 0, 127, Kind::Number, Group::Filter, Number()},
    {50, 1, "VCF Type", 0, 5, Kind::List, Group::Filter, Items(kFilterTypes)},
    {51, 1, "VCF Cutoff", 0, 127, Kind::Number, Group::Filter, Number()},
    {52, 1, "VCF Resonance", 13, 127, Kind::Number, Group::Filter, Tenths(25, true)},
    {53, 2, "FEG Depth", 0, 255, Kind::Number, Group::FilterEg, Signed(128)},
    {55, 1, "FEG Velocity Sens", 0, 127, Kind::Number, Group::FilterEg, Signed(64)},
    {56, 1, "VCF Key Track", 0, 96, Kind::Number, Group::Filter, Signed(32)},
    {57, 1, "VCF LFO Mod Depth", 0, 127, Kind::Number, Group::Lfo, Signed(64)},
    {58, 1, "AEG Attack", 0, 127, Kind::Number, Group::AmpEg, Number()},
    {59, 1, "AEG Decay", 0, 127, Kind::Number, Group::AmpEg, Number()},
    {60, 1, "AEG Sustain", 0, 127, Kind::Number, Group::AmpEg, Number()},
    {61, 1, "AEG Release", 0, 127, Kind::Number, Group::AmpEg, Number()},
    {62, 1, "VCA Feedback", 0, 127, Kind::Number, Group::Amp, Number()},
    {63, 1, "VCA Volume", 0, 127, Kind::Number, Group::Amp, Number()},
    {64, 1, "AEG Velocity Sens", 0, 127, Kind::Number, Group::AmpEg, Signed(64)},
    {65, 1, "VCA LFO Mod Depth", 0, 127, Kind::Number, Group::Lfo, Signed(64)},
    {66, 1, "Vari FX Dry:Wet", 1, 127, Kind::Number, Group::Effects, Number()},
    Playing({68, 1, "Ctrl Matrix 1 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({69, 1, "Ctrl Matrix 1 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {70, 1, "Ctrl Matrix 1 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({71, 1, "Ctrl Matrix 2 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({72, 1, "Ctrl Matrix 2 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {73, 1, "Ctrl Matrix 2 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({74, 1, "Ctrl Matrix 3 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({75, 1, "Ctrl Matrix 3 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {76, 1, "Ctrl Matrix 3 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({77, 1, "Ctrl Matrix 4 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({78, 1, "Ctrl Matrix 4 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {79, 1, "Ctrl Matrix 4 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({80, 1, "Ctrl Matrix 5 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({81, 1, "Ctrl Matrix 5 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {82, 1, "Ctrl Matrix 5 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({83, 1, "Ctrl Matrix 6 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({84, 1, "Ctrl Matrix 6 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {85, 1, "Ctrl Matrix 6 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({86, 1, "Ctrl Matrix 7 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({87, 1, "Ctrl Matrix 7 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {88, 1, "Ctrl Matrix 7 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({89, 1, "Ctrl Matrix 8 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({90, 1, "Ctrl Matrix 8 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {91, 1, "Ctrl Matrix 8 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({92, 1, "Ctrl Matrix 9 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({93, 1, "Ctrl Matrix 9 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {94, 1, "Ctrl Matrix 9 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({95, 1, "Ctrl Matrix 10 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({96, 1, "Ctrl Matrix 10 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {97, 1, "Ctrl Matrix 10 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({98, 1, "Ctrl Matrix 11 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({99, 1, "Ctrl Matrix 11 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {100, 1, "Ctrl Matrix 11 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({101, 1, "Ctrl Matrix 12 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({102, 1, "Ctrl Matrix 12 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {103, 1, "Ctrl Matrix 12 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({104, 1, "Ctrl Matrix 13 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({105, 1, "Ctrl Matrix 13 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {106, 1, "Ctrl Matrix 13 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({107, 1, "Ctrl Matrix 14 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({108, 1, "Ctrl Matrix 14 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {109, 1, "Ctrl Matrix 14 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({110, 1, "Ctrl Matrix 15 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({111, 1, "Ctrl Matrix 15 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {112, 1, "Ctrl Matrix 15 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({113, 1, "Ctrl Matrix 16 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({114, 1, "Ctrl Matrix 16 Param", 0, 45, Kind::List, Group::Matrix, Number()}),
    {115, 1, "Ctrl Matrix 16 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
};

inline constexpr Parameter kStepSequence[] = {
    {1104, 1, "Step Seq Base Unit", 0, 9, Kind::List, Group::StepSequencer, Items(kSubdivisions)},
    {1105, 1, "Step Seq Length", 1, 16, Kind::Number, Group::StepSequencer, Number()},
    {1106, 1, "Step Seq Loop Type", 0, 3, Kind::List, Group::StepSequencer, Items(kSeqLoops)},
    Playing({1107, 1, "Step Seq Control Change No", 0, 96, Kind::List, Group::StepSequencer,
             OffOrNumber()}),
    {1110, 1, "Step Seq Note 1", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1111, 1, "Step Seq Note 2", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1112, 1, "Step Seq Note 3", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1113, 1, "Step Seq Note 4", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1114, 1, "Step Seq Note 5", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1115, 1, "Step Seq Note 6", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1116, 1, "Step Seq Note 7", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1117, 1, "Step Seq Note 8", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1118, 1, "Step Seq Note 9", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1119, 1, "Step Seq Note 10", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1120, 1, "Step Seq Note 11", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1121, 1, "Step Seq Note 12", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1122, 1, "Step Seq Note 13", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1123, 1, "Step Seq Note 14", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1124, 1, "Step Seq Note 15", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1125, 1, "Step Seq Note 16", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1126, 1, "Step Seq Velocity 1", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1127, 1, "Step Seq Velocity 2", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1128, 1, "Step Seq Velocity 3", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1129, 1, "Step Seq Velocity 4", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1130, 1, "Step Seq Velocity 5", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1131, 1, "Step Seq Velocity 6", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1132, 1, "Step Seq Velocity 7", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1133, 1, "Step Seq Velocity 8", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1134, 1, "Step Seq Velocity 9", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1135, 1, "Step Seq Velocity 10", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1136, 1, "Step Seq Velocity 11", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1137, 1, "Step Seq Velocity 12", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1138, 1, "Step Seq Velocity 13", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1139, 1, "Step Seq Velocity 14", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1140, 1, "Step Seq Velocity 15", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1141, 1, "Step Seq Velocity 16", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1142, 1, "Step Seq Gate Time 1", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1143, 1, "Step Seq Gate Time 2", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1144, 1, "Step Seq Gate Time 3", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1145, 1, "Step Seq Gate Time 4", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1146, 1, "Step Seq Gate Time 5", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1147, 1, "Step Seq Gate Time 6", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1148, 1, "Step Seq Gate Time 7", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1149, 1, "Step Seq Gate Time 8", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1150, 1, "Step Seq Gate Time 9", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1151, 1, "Step Seq Gate Time 10", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1152, 1, "Step Seq Gate Time 11", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1153, 1, "Step Seq Gate Time 12", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1154, 1, "Step Seq Gate Time 13", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1155, 1, "Step Seq Gate Time 14", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1156, 1, "Step Seq Gate Time 15", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1157, 1, "Step Seq Gate Time 16", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1158, 1, "Step Seq Ctrl Change Value 1", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1159, 1, "Step Seq Ctrl Change Value 2", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1160, 1, "Step Seq Ctrl Change Value 3", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1161, 1, "Step Seq Ctrl Change Value 4", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1162, 1, "Step Seq Ctrl Change Value 5", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1163, 1, "Step Seq Ctrl Change Value 6", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1164, 1, "Step Seq Ctrl Change Value 7", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1165, 1, "Step Seq Ctrl Change Value 8", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1166, 1, "Step Seq Ctrl Change Value 9", 0, 127, Kind::Number, Group::StepSequencer, Number()},
    {1167, 1, "Step Seq Ctrl Change Value 10", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1168, 1, "Step Seq Ctrl Change Value 11", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1169, 1, "Step Seq Ctrl Change Value 12", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1170, 1, "Step Seq Ctrl Change Value 13", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1171, 1, "Step Seq Ctrl Change Value 14", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1172, 1, "Step Seq Ctrl Change Value 15", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
    {1173, 1, "Step Seq Ctrl Change Value 16", 0, 127, Kind::Number, Group::StepSequencer,
     Number()},
};

constexpr Parameter InScene(Parameter parameter, Scene scene) {
    parameter.scene = scene;
    parameter.offset = static_cast<std::uint16_t>(parameter.offset + kSceneOffset +
                                                  (scene == Scene::Second ? kSceneSize : 0));
    return parameter;
}

inline constexpr std::size_t kParameterCount = std::size(kCommon) + std::size(kFreeEg) +
                                               2 * std::size(kSceneParameters) +
                                               std::size(kStepSequence);

constexpr std::array<Parameter, kParameterCount> AllParameters() {
    std::array<Parameter, kParameterCount> all{};
    std::size_t n = 0;
    for (const Parameter& parameter : kCommon)
        all[n++] = parameter;
    for (const Parameter& parameter : kFreeEg)
        all[n++] = parameter;
    for (const Scene scene : {Scene::First, Scene::Second})
        for (const Parameter& parameter : kSceneParameters)
            all[n++] = InScene(parameter, scene);
    for (const Parameter& parameter : kStepSequence)
        all[n++] = parameter;
    return all;
}

} // namespace detail

// Every parameter, in record order.
inline constexpr std::array<Parameter, detail::kParameterCount> kParameters =
    detail::AllParameters();

namespace detail {

constexpr std::array<std::int16_t, kParameterRecordSize> ParameterIndexes() {
    std::array<std::int16_t, kParameterRecordSize> indexes{};
    indexes.fill(-1);
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        for (std::size_t k = kParameters[i].offset; k < kParameters[i].End(); ++k)
            indexes[k] = static_cast<std::int16_t>(i);
    return indexes;
}

inline constexpr std::array<std::int16_t, kParameterRecordSize> kParameterIndexes =
    ParameterIndexes();

// Indexes rather than pointers: the sanitizers' checks keep a comparison
// of pointers out of constant expressions.
inline constexpr int kNoIndex = -1;

constexpr int IndexNamed(std::string_view name) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].name == name)
            return static_cast<int>(i);
    return kNoIndex;
}

constexpr bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

} // namespace detail

// The parameter that holds the byte at a record offset, or none for a
// reserved byte.
constexpr const Parameter* ParameterAt(std::size_t offset) {
    const std::int16_t index =
        offset < kParameterRecordSize ? detail::kParameterIndexes[offset] : -1;
    return index < 0 ? nullptr : &kParameters[static_cast<std::size_t>(index)];
}

// The index in kParameters of the list whose value decides what a parameter
// means, or kNoIndex: each effect's parameters mean what its type makes them
// mean (the Vari FX's dry:wet too), and the arpeggio type and the sequence
// pattern share one byte that the arp/seq select decides. A scene's dry:wet
// follows the common Vari FX type.
constexpr int LeaderIndexOf(const Parameter& parameter) {
    using detail::IndexNamed;
    using detail::StartsWith;
    if (StartsWith(parameter.name, "Vari FX Param") || parameter.name == "Vari FX Dry:Wet")
        return IndexNamed("Vari FX Type");
    if (StartsWith(parameter.name, "Delay Param"))
        return IndexNamed("Delay Type");
    if (StartsWith(parameter.name, "Reverb Param"))
        return IndexNamed("Reverb Type");
    if (parameter.name == "Arp Type / Seq Pattern No")
        return IndexNamed("Arp/Seq Select");
    return detail::kNoIndex;
}

// The same list itself, or none.
inline const Parameter* LeaderOf(const Parameter& parameter) {
    const int index = LeaderIndexOf(parameter);
    return index == detail::kNoIndex ? nullptr : &kParameters[static_cast<std::size_t>(index)];
}

namespace detail {

// Each byte of the sound belongs to exactly one parameter or is reserved,
// and the table runs in record order.
constexpr bool CoversEveryByteOnce() {
    std::array<int, kParameterRecordSize> owners{};
    std::size_t previous = 0;
    for (const Parameter& parameter : kParameters) {
        if (parameter.offset < previous || parameter.End() > kParameterRecordSize)
            return false;
        previous = parameter.End();
        for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
            ++owners[k];
    }
    for (const std::size_t reserved : kReservedBytes)
        ++owners[reserved];
    for (const int count : owners)
        if (count != 1)
            return false;
    return true;
}
static_assert(CoversEveryByteOnce());

// A list's items, where named, are exactly its legal values.
constexpr bool ItemsMatchRanges() {
    for (const Parameter& parameter : kParameters)
        if (parameter.display.as == ShowAs::Items &&
            parameter.display.items.size() != std::size_t{parameter.max} - parameter.min + 1u)
            return false;
    return true;
}
static_assert(ItemsMatchRanges());

// A leader is a list that comes before the parameters that follow it.
constexpr bool LeadersComeFirst() {
    int leaders = 0;
    for (const Parameter& parameter : kParameters) {
        const int index = LeaderIndexOf(parameter);
        if (index == kNoIndex)
            continue;
        const Parameter& leader = kParameters[static_cast<std::size_t>(index)];
        if (leader.kind != Kind::List || leader.offset >= parameter.offset)
            return false;
        ++leaders;
    }
    return leaders == 6 + 7 + 7 + 1 + 2;
}
static_assert(LeadersComeFirst());

} // namespace detail

} // namespace an1x::sound
