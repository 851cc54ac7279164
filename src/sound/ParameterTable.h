/*
 * Joins the rows of four hand-written lists into one flat array, kParameters, while compiling. Two
 * index tables are then derived from it: one leads from a byte's offset to the parameter that
 * holds it, the other from a parameter to its leader. The lookup functions only read these tables,
 * so they search nothing when the program runs. Static assertions check the rows for gaps,
 * overlaps, item counts and leaders, so a row that breaks one of these rules stops the build. Each
 * stage needs the one above it, which fixes the order of the declarations.
 */
#pragma once

#include "bank/BankFormat.h"
#include "sound/DependentMeanings.h"
#include "sound/Parameter.h"
#include "sound/ShownItems.h"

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
// One past the last offset a parameter can hold: 1104 + 70 = 1174, and the last row below, at 1173
// with one byte, ends exactly there.
inline constexpr std::size_t kParameterRecordSize =
    bankfile::kSoundSize + bankfile::kSupplementSize;
// The first scene's parameters, and the distance to the second's.
inline constexpr std::size_t kSceneOffset = 872;
// The second scene therefore starts at 872 + 116 = 988. VCF Cutoff, at 51 within a scene, lies at
// 923 in the first and at 1039 in the second.
inline constexpr std::size_t kSceneSize = 116;
// Bytes that hold no parameter.
inline constexpr std::array<std::size_t, 5> kReservedBytes = {27, 939, 1055, 1108, 1109};

namespace detail {

// Marks a parameter that a player relies on (Parameter::playing).
constexpr Parameter Playing(Parameter parameter) {
    // The row comes in by value, so this marks a copy that goes straight into the list, with the
    // other fields as the row gave them.
    parameter.playing = true;
    return parameter;
}

using namespace items;
using namespace shown;
using namespace meanings;

// Offsets here count from the start of the sound and are used as they stand. A row of size 2 and
// kind Number is a pair, high byte first: 6599, the top of Delay Param 1, is stored as 51 and 71,
// since 51 * 128 + 71 = 6599. A row with a leader gives the widest range of its meanings, and
// FollowsItsLeader compares the two. The step from 26 to 28 leaves out reserved byte 27. The names
// are also keys: NameOf finds the leaders by them, so renaming one means changing it there too.
inline constexpr Parameter kCommon[] = {
    {0, 10, "Voice Name", 32, 127, Kind::Name, Group::Name, Number()},
    Playing({10, 1, "Voice Category", 0, 22, Kind::List, Group::Voice, Items(kCategories)}),
    Playing({11, 1, "Scene Select", 1, 3, Kind::List, Group::Voice, Items(kScenes)}),
    Playing({12, 1, "Layer Mode", 0, 5, Kind::List, Group::Voice, Items(kLayerModes)}),
    {13, 1, "Layer Pan", 0, 2, Kind::List, Group::Voice, Items(kLayerPans)},
    {14, 1, "Layer Separation", 0, 32, Kind::Number, Group::Voice, Number()},
    {15, 1, "Unison Detune", 0, 32, Kind::Number, Group::Voice, Number()},
    Playing({16, 2, "Tempo", 39, 240, Kind::Number, Group::ArpSeq, Tempo()}),
    Playing({18, 1, "Split Point", 0, 127, Kind::Number, Group::Voice, Note()}),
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
    {28, 2, "Vari FX Param 1", 0, 159, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<0>},
    {30, 2, "Vari FX Param 2", 0, 100, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<1>},
    {32, 2, "Vari FX Param 3", 0, 450, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<2>},
    {34, 2, "Vari FX Param 4", 0, 500, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<3>},
    {36, 2, "Vari FX Param 5", 0, 127, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<4>},
    {38, 2, "Vari FX Param 6", 0, 100, Kind::Number, Group::Effects, Number(), Leader::VariFxType,
     kVariFxParam<5>},
    {40, 1, "EQ Low Freq", 4, 40, Kind::Number, Group::Eq, ItemsFrom(kFrequencies, 4, 40)},
    {41, 1, "EQ Low Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {42, 1, "EQ Mid Freq", 14, 54, Kind::Number, Group::Eq, ItemsFrom(kFrequencies, 14, 54)},
    {43, 1, "EQ Mid Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {44, 1, "EQ Mid Q", 10, 120, Kind::Number, Group::Eq, Tenths(0, false)},
    {45, 1, "EQ High Freq", 28, 56, Kind::Number, Group::Eq, ItemsFrom(kFrequencies, 28, 56)},
    {46, 1, "EQ High Gain", 52, 76, Kind::Number, Group::Eq, Signed(64, "dB")},
    {47, 1, "Delay-Reverb Connection", 0, 1, Kind::List, Group::Effects, Items(kConnections)},
    {48, 1, "Delay Type", 0, 4, Kind::List, Group::Effects, Items(kDelayTypes)},
    {49, 1, "Delay Return", 0, 127, Kind::Number, Group::Effects, Number()},
    {50, 2, "Delay Param 1", 0, 6599, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<0>},
    {52, 2, "Delay Param 2", 0, 6599, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<1>},
    {54, 2, "Delay Param 3", 0, 6599, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<2>},
    {56, 2, "Delay Param 4", 0, 6599, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<3>},
    {58, 2, "Delay Param 5", 0, 198, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<4>},
    {60, 2, "Delay Param 6", 0, 60, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<5>},
    {62, 2, "Delay Param 7", 34, 60, Kind::Number, Group::Effects, Number(), Leader::DelayType,
     kDelayParam<6>},
    {64, 1, "Reverb Type", 0, 7, Kind::List, Group::Effects, Items(kReverbTypes)},
    {65, 1, "Reverb Return", 0, 127, Kind::Number, Group::Effects, Number()},
    {66, 2, "Reverb Param 1", 0, 69, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<0>},
    {68, 2, "Reverb Param 2", 0, 14, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<1>},
    {70, 2, "Reverb Param 3", 0, 10, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<2>},
    {72, 2, "Reverb Param 4", 0, 999, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<3>},
    {74, 2, "Reverb Param 5", 0, 127, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<4>},
    {76, 2, "Reverb Param 6", 0, 50, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<5>},
    {78, 2, "Reverb Param 7", 34, 60, Kind::Number, Group::Effects, Number(), Leader::ReverbType,
     kReverbParam<6>},
    Playing({80, 1, "Arp/Seq Switch", 0, 1, Kind::List, Group::ArpSeq, Items(kOffOn)}),
    Playing({81, 1, "Arp/Seq Select", 0, 1, Kind::List, Group::ArpSeq, Items(kArpSeqSelects)}),
    {82, 1, "Arp Type / Seq Pattern No", 0, 127, Kind::List, Group::ArpSeq, Number(),
     Leader::ArpSeqSelect, kArpType},
    Playing({83, 1, "Arp/Seq Keyboard Mode", 0, 3, Kind::List, Group::ArpSeq, Number(),
             Leader::ArpSeqSelect, kKeyboardMode}),
    Playing({84, 1, "Arp/Seq Hold", 0, 2, Kind::List, Group::ArpSeq, Number(), Leader::ArpSeqSelect,
             kHold}),
    {85, 1, "Arp/Seq Scene", 1, 3, Kind::List, Group::ArpSeq, Items(kScenes)},
    {86, 1, "Arp Subdivide", 0, 9, Kind::List, Group::ArpSeq, Items(kSubdivisions)},
    {87, 1, "Seq Swing", 50, 83, Kind::Number, Group::ArpSeq, Number(0, "%")},
    {88, 2, "Arp/Seq Velocity", 0, 200, Kind::Number, Group::ArpSeq, Number(0, "%")},
    {90, 2, "Seq Gate Time", 1, 200, Kind::Number, Group::ArpSeq, Number(0, "%")},
    {92, 1, "Free EG Trigger", 0, 2, Kind::List, Group::FreeEg, Items(kFreeEgTriggers)},
    {93, 1, "Free EG Loop Type", 0, 4, Kind::List, Group::FreeEg, Items(kFreeEgLoops)},
    {94, 1, "Free EG Length", 2, 96, Kind::Number, Group::FreeEg, FreeEgLength()},
    {95, 1, "Free EG Keyboard Track", 0, 127, Kind::Number, Group::FreeEg, Signed(64)},
    Playing({96, 1, "Free EG Track 1 Param", 0, 56, Kind::List, Group::FreeEg,
             Items(kFreeEgDestinations)}),
    Playing({97, 1, "Free EG Track 1 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({98, 1, "Free EG Track 2 Param", 0, 56, Kind::List, Group::FreeEg,
             Items(kFreeEgDestinations)}),
    Playing({99, 1, "Free EG Track 2 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({100, 1, "Free EG Track 3 Param", 0, 56, Kind::List, Group::FreeEg,
             Items(kFreeEgDestinations)}),
    Playing({101, 1, "Free EG Track 3 Scene Switch", 0, 3, Kind::List, Group::FreeEg,
             Items(kFreeEgScenes)}),
    Playing({102, 1, "Free EG Track 4 Param", 0, 56, Kind::List, Group::FreeEg,
             Items(kFreeEgDestinations)}),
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
    {6, 1, "Portamento Mode", 0, 1, Kind::List, Group::Pitch, Number(), Leader::PolyMode,
     kPortamentoMode},
    {7, 1, "Portamento Time", 0, 127, Kind::Number, Group::Pitch, Number()},
    {8, 1, "LFO Reset Mode", 0, 1, Kind::List, Group::Lfo, Items(kLfoResets)},
    {9, 1, "LFO1 Wave", 0, 20, Kind::List, Group::Lfo, Items(kLfoWaves)},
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
    {23, 1, "VCO1 Wave", 0, 4, Kind::List, Group::Oscillators, Number(), Leader::Algorithm,
     kVco1Wave},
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
    {52, 1, "VCF Resonance", 13, 127, Kind::Number, Group::Filter, Signed(25)},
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
    {66, 1, "Vari FX Dry:Wet", 1, 127, Kind::Number, Group::Effects, DryWet(), Leader::VariFxType},
    Playing({68, 1, "Ctrl Matrix 1 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({69, 1, "Ctrl Matrix 1 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {70, 1, "Ctrl Matrix 1 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({71, 1, "Ctrl Matrix 2 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({72, 1, "Ctrl Matrix 2 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {73, 1, "Ctrl Matrix 2 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({74, 1, "Ctrl Matrix 3 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({75, 1, "Ctrl Matrix 3 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {76, 1, "Ctrl Matrix 3 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({77, 1, "Ctrl Matrix 4 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({78, 1, "Ctrl Matrix 4 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {79, 1, "Ctrl Matrix 4 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({80, 1, "Ctrl Matrix 5 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({81, 1, "Ctrl Matrix 5 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {82, 1, "Ctrl Matrix 5 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({83, 1, "Ctrl Matrix 6 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({84, 1, "Ctrl Matrix 6 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {85, 1, "Ctrl Matrix 6 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({86, 1, "Ctrl Matrix 7 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({87, 1, "Ctrl Matrix 7 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {88, 1, "Ctrl Matrix 7 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({89, 1, "Ctrl Matrix 8 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({90, 1, "Ctrl Matrix 8 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {91, 1, "Ctrl Matrix 8 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({92, 1, "Ctrl Matrix 9 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({93, 1, "Ctrl Matrix 9 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {94, 1, "Ctrl Matrix 9 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({95, 1, "Ctrl Matrix 10 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({96, 1, "Ctrl Matrix 10 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {97, 1, "Ctrl Matrix 10 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({98, 1, "Ctrl Matrix 11 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({99, 1, "Ctrl Matrix 11 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {100, 1, "Ctrl Matrix 11 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({101, 1, "Ctrl Matrix 12 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({102, 1, "Ctrl Matrix 12 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {103, 1, "Ctrl Matrix 12 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({104, 1, "Ctrl Matrix 13 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({105, 1, "Ctrl Matrix 13 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {106, 1, "Ctrl Matrix 13 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({107, 1, "Ctrl Matrix 14 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({108, 1, "Ctrl Matrix 14 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {109, 1, "Ctrl Matrix 14 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({110, 1, "Ctrl Matrix 15 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({111, 1, "Ctrl Matrix 15 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {112, 1, "Ctrl Matrix 15 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
    Playing({113, 1, "Ctrl Matrix 16 Source", 0, 114, Kind::List, Group::Matrix, MatrixSource()}),
    Playing({114, 1, "Ctrl Matrix 16 Param", 0, 45, Kind::List, Group::Matrix,
             Items(kSceneMatrixParams)}),
    {115, 1, "Ctrl Matrix 16 Depth", 0, 127, Kind::Number, Group::Matrix, Signed(64)},
};

// These offsets count from the start of the sound as well, so the rows lie in the supplement,
// which begins at 1104; 1108 and 1109 are reserved. The sixteen steps are stored by property and
// not by step: notes from 1110, velocities from 1126, gate times from 1142 and control values from
// 1158. Step 5 is thus spread over 1114, 1130, 1146 and 1162.
inline constexpr Parameter kStepSequence[] = {
    {1104, 1, "Step Seq Base Unit", 0, 9, Kind::List, Group::StepSequencer, Items(kSubdivisions)},
    {1105, 1, "Step Seq Length", 1, 16, Kind::Number, Group::StepSequencer, Number()},
    {1106, 1, "Step Seq Loop Type", 0, 3, Kind::List, Group::StepSequencer, Items(kSeqLoops)},
    Playing({1107, 1, "Step Seq Control Change No", 0, 96, Kind::List, Group::StepSequencer,
             Items(kSeqControllers)}),
    {1110, 1, "Step Seq Note 1", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1111, 1, "Step Seq Note 2", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1112, 1, "Step Seq Note 3", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1113, 1, "Step Seq Note 4", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1114, 1, "Step Seq Note 5", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1115, 1, "Step Seq Note 6", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1116, 1, "Step Seq Note 7", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1117, 1, "Step Seq Note 8", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1118, 1, "Step Seq Note 9", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1119, 1, "Step Seq Note 10", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1120, 1, "Step Seq Note 11", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1121, 1, "Step Seq Note 12", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1122, 1, "Step Seq Note 13", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1123, 1, "Step Seq Note 14", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1124, 1, "Step Seq Note 15", 0, 127, Kind::Number, Group::StepSequencer, Note()},
    {1125, 1, "Step Seq Note 16", 0, 127, Kind::Number, Group::StepSequencer, Note()},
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

// The scenes follow the free EG's tracks, one scene's parameters fill its
// bytes, and the second scene ends the sound record.
static_assert(std::end(kFreeEg)[-1].End() == kSceneOffset);
// The last row starts at 115 and has one byte, so it ends at 116. Only the end is compared here; a
// gap or an overlap between the rows is found by CoversEveryByteOnce.
static_assert(std::end(kSceneParameters)[-1].End() == kSceneSize);
// In numbers, 872 + 2 * 116 = 1104.
static_assert(kSceneOffset + 2 * kSceneSize == bankfile::kSoundSize);

// Turns a row of kSceneParameters into the parameter of one scene by changing its scene and moving
// its offset. Portamento Mode, at 6, becomes 878 in the first scene and 994 in the second. The
// scene must be First or Second; anything but Second is placed in the first scene's bytes. Name,
// range and leader stay the same, so two parameters share each scene name and only the scene tells
// them apart.
constexpr Parameter InScene(Parameter parameter, Scene scene) {
    parameter.scene = scene;
    // The sum is worked out as a std::size_t and has to be narrowed by hand. It fits with ease, as
    // the highest offset it gives is 115 + 988 = 1103.
    parameter.offset = static_cast<std::uint16_t>(parameter.offset + kSceneOffset +
                                                  (scene == Scene::Second ? kSceneSize : 0));
    return parameter;
}

// The scene rows count twice, as AllParameters writes them once for each scene. A list added there
// must be added here too: with too small a count the constant expression would write past the
// array and not compile.
inline constexpr std::size_t kParameterCount = std::size(kCommon) + std::size(kFreeEg) +
                                               2 * std::size(kSceneParameters) +
                                               std::size(kStepSequence);

// Copies the lists one after the other, with `n` running on across them. The order of the loops is
// the order of the bytes in the sound, and CoversEveryByteOnce refuses any other.
constexpr std::array<Parameter, kParameterCount> AllParameters() {
    std::array<Parameter, kParameterCount> all{};
    std::size_t n = 0;
    for (const Parameter& parameter : kCommon)
        all[n++] = parameter;
    for (const Parameter& parameter : kFreeEg)
        all[n++] = parameter;
    // The scene is the outer loop, so that the whole first scene comes before the second. With the
    // loops the other way round, offset 988 would follow 872 and the table would no longer run in
    // record order.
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

// Maps each byte of the sound to the index of the parameter that holds it. A parameter is entered
// at all of its bytes, not just its first: Tempo is the eighth row, so bytes 16 and 17 both hold
// 7, and the ten bytes of the name all hold 0.
constexpr std::array<std::int16_t, kParameterRecordSize> ParameterIndexes() {
    std::array<std::int16_t, kParameterRecordSize> indexes{};
    // Zero is a real index, that of the name, so the bytes without a parameter need another mark.
    // The reserved bytes keep this -1, as the loop below never reaches them.
    indexes.fill(-1);
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        for (std::size_t k = kParameters[i].offset; k < kParameters[i].End(); ++k)
            indexes[k] = static_cast<std::int16_t>(i);
    return indexes;
}

// Worked out once while compiling. It must come after kParameters, which it is made from, and
// before the lookup functions that read it.
inline constexpr std::array<std::int16_t, kParameterRecordSize> kParameterIndexes =
    ParameterIndexes();

// Indexes rather than pointers: the sanitizers' checks keep a comparison
// of pointers out of constant expressions.
inline constexpr int kNoIndex = -1;

// The leading list's name, and whether it leads within its follower's scene.
struct LeaderName {
    std::string_view name;
    // True makes the search use the follower's own scene, so that a parameter of the second scene
    // is led by the second scene's Poly Mode. False makes it look among the common parameters,
    // which a scene parameter can need as well: Vari FX Dry:Wet belongs to a scene, but its
    // leader, Vari FX Type, is common.
    bool inScene;
};

// Each name must match the leader's row letter for letter. One that does not leaves its followers
// without a leader index, and LeadersComeFirst then stops the build. A new Leader needs a case
// here and, if it is the last, a new end for kLeaderKinds.
constexpr LeaderName NameOf(Leader leader) {
    switch (leader) {
    case Leader::VariFxType:
        return {"Vari FX Type", false};
    case Leader::DelayType:
        return {"Delay Type", false};
    case Leader::ReverbType:
        return {"Reverb Type", false};
    case Leader::ArpSeqSelect:
        return {"Arp/Seq Select", false};
    case Leader::Algorithm:
        return {"VCO Algorithm (Sync/FM)", true};
    case Leader::PolyMode:
        return {"Poly Mode", true};
    case Leader::None:
        break;
    }
    // For None the name stays empty; LeaderIndexes does not look it up.
    return {};
}

// Compares the scene along with the name, since each scene parameter is in the table twice under
// one name. The search is linear, which costs nothing at run time where LeaderIndexes calls it, as
// that table is built while compiling.
constexpr int IndexOf(std::string_view name, Scene scene) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].name == name && kParameters[i].scene == scene)
            return static_cast<int>(i);
    return kNoIndex;
}

// Gives each parameter, by its own index, the index of its leader, or kNoIndex. Vari FX Type has
// index 16 and its six parameters follow it, so entries 17 to 22 all hold 16. In the second scene,
// Portamento Mode at 994 gets the index of the Poly Mode at 988, not of the one at 872.
constexpr std::array<std::int16_t, kParameters.size()> LeaderIndexes() {
    std::array<std::int16_t, kParameters.size()> indexes{};
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        const Parameter& parameter = kParameters[i];
        const LeaderName leader = NameOf(parameter.leader);
        // A leader that is named but not found gives kNoIndex too, the same as no leader at all.
        // The two are told apart later, in LeadersComeFirst, which looks at the row's `leader` as
        // well.
        indexes[i] = static_cast<std::int16_t>(
            parameter.leader == Leader::None
                ? kNoIndex
                : IndexOf(leader.name, leader.inScene ? parameter.scene : Scene::Common));
    }
    return indexes;
}

// Runs parallel to kParameters: the same index serves both arrays.
inline constexpr std::array<std::int16_t, kParameters.size()> kLeaderIndexes = LeaderIndexes();

} // namespace detail

// The parameter that holds the byte at a record offset, or none for a
// reserved byte.
constexpr const Parameter* ParameterAt(std::size_t offset) {
    // The range is tested before the table is read, so an offset of 1174 or more gives no
    // parameter, just as a reserved byte does. Any byte of a parameter will do: 16 and 17 both
    // lead to Tempo.
    const std::int16_t index =
        offset < kParameterRecordSize ? detail::kParameterIndexes[offset] : -1;
    // The pointer leads into the constant table, so it stays valid and nobody has to free it.
    return index < 0 ? nullptr : &kParameters[static_cast<std::size_t>(index)];
}

// The index in kParameters of a parameter of the table.
constexpr std::size_t ParameterIndex(const Parameter& parameter) {
    // Goes by the offset and not by the address, so a copy of a row gives the same index as the
    // row itself. The offset must be one that a row has, because neither the range nor the mark
    // for a reserved byte is tested here.
    return static_cast<std::size_t>(detail::kParameterIndexes[parameter.offset]);
}

// The index in kParameters of the list whose value decides what a parameter
// means, or kNoIndex: the table names it (Parameter::leader).
constexpr int LeaderIndexOf(const Parameter& parameter) {
    // Two steps: the offset gives the parameter's own index, and that gives its leader's. An
    // offset outside the sound or on a reserved byte ends at kNoIndex. The answer comes from the
    // table's row at that offset, so a changed `leader` in a copy of the row has no effect on it.
    const int index = parameter.offset < kParameterRecordSize
                          ? detail::kParameterIndexes[parameter.offset]
                          : detail::kNoIndex;
    return index < 0 ? detail::kNoIndex : detail::kLeaderIndexes[static_cast<std::size_t>(index)];
}

// The same list itself, or none.
inline const Parameter* LeaderOf(const Parameter& parameter) {
    // Null is the usual answer, as few parameters have a leader, and callers have to test for it.
    // The leader found is already the one of the right scene.
    const int index = LeaderIndexOf(parameter);
    return index == detail::kNoIndex ? nullptr : &kParameters[static_cast<std::size_t>(index)];
}

namespace detail {

// Each byte of the sound belongs to exactly one parameter or is reserved,
// and the table runs in record order.
constexpr bool CoversEveryByteOnce() {
    // Counts how many times each byte is claimed, by a parameter or by the reserved list.
    std::array<int, kParameterRecordSize> owners{};
    std::size_t previous = 0;
    for (const Parameter& parameter : kParameters) {
        // `previous` is the end of the row before, so a lower offset means that two rows overlap
        // or stand in the wrong order. A higher one is let through here, as it may only step over
        // a reserved byte: Vari FX Type ends at 27 and the next row starts at 28. The test of the
        // end keeps the counting below inside `owners`.
        if (parameter.offset < previous || parameter.End() > kParameterRecordSize)
            return false;
        previous = parameter.End();
        for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
            ++owners[k];
    }
    // Reserved bytes are counted like the others, so one that a parameter also claims comes to 2
    // and is refused below.
    for (const std::size_t reserved : kReservedBytes)
        ++owners[reserved];
    // A count of 0 is a byte that was forgotten, and 2 or more is one claimed twice.
    for (const int count : owners)
        if (count != 1)
            return false;
    return true;
}
// Moving, adding or resizing a row thus goes together with its neighbours and kReservedBytes, or
// the build stops.
static_assert(CoversEveryByteOnce());

// A list's items, where named, are exactly its legal values, under every
// value of its leader too.
constexpr bool ItemsMatch(const Display& display, int min, int max) {
    // Both ends of the range count, hence the 1: a range of 1 to 3 needs three items. An item is
    // picked by value - min, so with one too few the highest value would have no item. Displays of
    // other kinds have no such list and pass.
    return display.as != ShowAs::Items ||
           display.items.size() == static_cast<std::size_t>(max - min) + 1;
}

// Checks each parameter's own display against its own range, then each of its meanings against the
// range of that meaning.
constexpr bool ItemsMatchRanges() {
    for (const Parameter& parameter : kParameters) {
        if (!ItemsMatch(parameter.display, parameter.min, parameter.max))
            return false;
        // Unused meanings are passed over: they take any value, so their range and items say
        // nothing.
        for (const Meaning& meaning : parameter.meanings)
            if (meaning.used && !ItemsMatch(meaning.display, meaning.min, meaning.max))
                return false;
    }
    return true;
}
// An item added to a list needs the `max` of each row that shows it raised as well, and the other
// way round.
static_assert(ItemsMatchRanges());

// A leader is a list that comes before the parameters that follow it, and a
// follower has a meaning for each of its leader's values or the same under
// all of them. Its own range is the widest its meanings give.
constexpr bool FollowsItsLeader(const Parameter& parameter, const Parameter& leader) {
    // Since the table runs by offset, going through it in order meets the leader before any
    // parameter that depends on it.
    if (leader.kind != Kind::List || leader.offset >= parameter.offset)
        return false;
    // A row may name a leader and list no meanings, as Vari FX Dry:Wet does. MeaningIndex then
    // gives -1, and the row's own meaning holds whatever the leader's value is.
    if (parameter.meanings.empty())
        return true;
    // One meaning for each leader value, both ends included: Delay Type runs from 0 to 4, so its
    // followers need five. MeaningIndex counts on this, as it tests the leader's value against its
    // range but not the index against the number of meanings.
    if (parameter.meanings.size() != std::size_t{leader.max} - leader.min + 1u)
        return false;
    // The search starts from the opposite ends, so that the meanings alone can move the bounds
    // apart. For a row of 0 to 100 with meanings of 0 to 50 and 10 to 100, `low` goes from 100 to
    // 0 and stays there, while `high` goes from 0 to 50 and then to 100.
    int low = parameter.max;
    int high = parameter.min;
    for (const Meaning& meaning : parameter.meanings) {
        // An unused meaning left at its default range of 0 to 0 would pull `low` down to 0. A row
        // that starts at 34, as Delay Param 7 does, could then not pass.
        if (!meaning.used)
            continue;
        low = meaning.min < low ? meaning.min : low;
        high = meaning.max > high ? meaning.max : high;
    }
    // Equal on both sides, so a row that is wider than its meanings is refused as well as one that
    // is too narrow. If no meaning is used, the bounds never move and the row passes only when its
    // `min` and `max` are the same.
    return low == parameter.min && high == parameter.max;
}

// Checks every row that has a leader with FollowsItsLeader and makes sure that the rows without
// one are plain.
constexpr bool LeadersComeFirst() {
    // Each kind of leader is followed by some parameter: a Leader that no
    // row names is a row that lost its leader.
    std::array<bool, kLeaderKinds> followed{};
    // Marked by hand, because the loop goes on to the next row before it could mark None.
    followed[static_cast<std::size_t>(Leader::None)] = true;
    for (const Parameter& parameter : kParameters) {
        const int index = LeaderIndexOf(parameter);
        if (index == kNoIndex) {
            // Without a leader index the row must name no leader and list no meanings. A leader
            // named here is one whose name IndexOf did not find, and meanings without a leader
            // would never be read, as MeaningIndex gives -1 for such a row.
            if (parameter.leader != Leader::None || !parameter.meanings.empty())
                return false;
            continue;
        }
        if (!FollowsItsLeader(parameter, kParameters[static_cast<std::size_t>(index)]))
            return false;
        // One follower is enough to mark a kind of leader, so its other followers change nothing.
        followed[static_cast<std::size_t>(parameter.leader)] = true;
    }
    // A kind added to Leader before any row uses it is refused here, as long as kLeaderKinds
    // counts it.
    for (const bool each : followed)
        if (!each)
            return false;
    return true;
}
// This comes last because it needs kParameters, both index tables and LeaderIndexOf.
static_assert(LeadersComeFirst());

} // namespace detail

} // namespace an1x::sound
