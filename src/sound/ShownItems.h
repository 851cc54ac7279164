/*
 * Holds the texts that stand for stored values, and small constexpr builders that describe how a
 * value is to be shown. In the tables the position is the link to the sound data: an entry's index
 * decides which value it names, so reordering or inserting entries changes the text of existing
 * sounds. The builders format nothing; they fill a Display with a kind, a base, a unit and a list
 * of items for the code that does the formatting. Lists are taken by reference from the tables,
 * which last as long as the program.
 */
#pragma once

#include "sound/Parameter.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The names and tables the synth's display shows values by, and the ways of
// showing that the parameter table gives each parameter.
namespace an1x::sound {

namespace items {

using namespace std::string_view_literals;

// The sv suffix gives every entry the type string_view, so std::array can deduce both its element
// type and its length, and the result fits the parameter of Items. There are 23 entries here, from
// "--" at 0 to "Sq" at 22; adding one lengthens the list without a count to keep in step.
inline constexpr std::array kCategories = {
    "--"sv, "Pf"sv, "Cp"sv, "Or"sv, "Gt"sv, "Ba"sv, "St"sv, "En"sv, "Br"sv, "Rd"sv, "Pi"sv, "Ld"sv,
    "Pd"sv, "Fx"sv, "Et"sv, "Pc"sv, "Se"sv, "Dr"sv, "Sc"sv, "Vo"sv, "Co"sv, "Wv"sv, "Sq"sv};
// There is no "off" here, so 0 is already a scene. kFreeEgScenes puts "off" first, which moves the
// rest by one: value 1 is "scene 2" in this table and "scene 1" in that one.
inline constexpr std::array kScenes = {"scene 1"sv, "scene 2"sv, "both"sv};
// The entries come in pairs, plain then unison. Half the index picks the layout and an odd index
// means unison: 3 / 2 = 1 is dual, and 3 is odd, so value 3 reads "dual unison".
inline constexpr std::array kLayerModes = {"single"sv,      "unison"sv, "dual"sv,
                                           "dual unison"sv, "split"sv,  "split unison"sv};
inline constexpr std::array kLayerPans = {"off"sv, "alternate"sv, "random"sv};
// "off" must stay at 0 and "on" at 1, as the index is the switch's own value.
inline constexpr std::array kOffOn = {"off"sv, "on"sv};
// "off" takes a place of its own, so the first real target is 1 and "reverb" is 5. The scene
// matrix has its own, longer list in kSceneMatrixParams, and the two share no entry but the first.
inline constexpr std::array kCommonMatrixParams = {"off"sv,     "volume"sv, "pan"sv,
                                                   "vari FX"sv, "delay"sv,  "reverb"sv};
// Fourteen types, 0 to 13. Variants of one effect have separate entries, so "chorus 2" is 1 and
// pushes "flanger" to 2, and "amp sim" ends the list at 13.
inline constexpr std::array kVariFxTypes = {
    "chorus 1"sv, "chorus 2"sv,   "flanger"sv,      "symphonic"sv,     "phaser"sv,
    "auto pan"sv, "rotary"sv,     "pitch change"sv, "aural exciter"sv, "compressor"sv,
    "wah"sv,      "distortion"sv, "overdrive"sv,    "amp sim"sv};
inline constexpr std::array kConnections = {"parallel"sv, "serial"sv};
inline constexpr std::array kDelayTypes = {"LCR"sv, "L-R"sv, "echo"sv, "cross"sv, "tempo delay"sv};
// The groups are uneven: two halls, three rooms, two stages and a plate. The rooms therefore start
// at 2, the stages at 5, and "plate" is 7; the group can't be worked out by dividing the index.
inline constexpr std::array kReverbTypes = {"hall 1"sv, "hall 2"sv,  "room 1"sv,  "room 2"sv,
                                            "room 3"sv, "stage 1"sv, "stage 2"sv, "plate"sv};
inline constexpr std::array kArpSeqSelects = {"arpeggio"sv, "step sequencer"sv};
// Runs from the longest note to the shortest, so a higher value means a shorter step.
// kDelaySubdivisions has one more entry, "1/2", at its front, which shifts the rest: value 4 is
// "1/8" here but "1/6" there.
inline constexpr std::array kSubdivisions = {"3/8"sv,  "1/4"sv,  "3/16"sv, "1/6"sv,  "1/8"sv,
                                             "3/32"sv, "1/12"sv, "1/16"sv, "1/24"sv, "1/32"sv};
inline constexpr std::array kFreeEgTriggers = {"free"sv, "keyboard+MIDI"sv, "all"sv};
// After "off", each direction is followed by its half form: 1 and 2 are forward, 3 and 4
// alternate. Because of the "off" in front, the half forms sit at the even values.
inline constexpr std::array kFreeEgLoops = {"off"sv, "forward"sv, "forward half"sv, "alternate"sv,
                                            "alternate half"sv};
// Not interchangeable with kScenes: the "off" at 0 puts "both" at 3, a value that table does not
// have.
inline constexpr std::array kFreeEgScenes = {"off"sv, "scene 1"sv, "scene 2"sv, "both"sv};
inline constexpr std::array kPolyModes = {"poly"sv, "mono"sv, "legato"sv};
// The single choices come first and "both" is last, at 2. kSyncSwitches follows the same pattern
// with other words for 0 and 1.
inline constexpr std::array kVcoSwitches = {"VCO1"sv, "VCO2"sv, "both"sv};
// Kept apart from kOffOn because value 1 says when the reset happens and not merely that it is on.
inline constexpr std::array kLfoResets = {"off"sv, "key on"sv};
// Value 0 is the one entry without sync. The three sync forms run both, master, slave, which is
// not the order of kSyncSwitches: value 1 means both here and slave there.
inline constexpr std::array kAlgorithms = {"FM"sv, "sync+FM both"sv, "sync+FM master"sv,
                                           "sync+FM slave"sv};
// These five also open kPwmSources at the same positions. kFmSources2 does not line up with them:
// there the oscillators come first and "PEG" is 3, not 1.
inline constexpr std::array kModSources = {"fixed"sv, "PEG"sv, "FEG"sv, "LFO1"sv, "LFO2"sv};
inline constexpr std::array kSyncSwitches = {"master"sv, "slave"sv, "both"sv};
// Three oscillator sources fill 0 to 2, so the envelopes and LFOs each stand two places later than
// in kModSources: "LFO2" is 6 here and 4 there. Using the wrong table would give a plausible but
// false name.
inline constexpr std::array kFmSources2 = {"VCO2"sv, "VCO1"sv, "VCO1 sub"sv, "PEG"sv,
                                           "FEG"sv,  "LFO1"sv, "LFO2"sv};
// The same four texts as kFmWaves in the same order, but a separate table: an edit to one does not
// reach the other.
inline constexpr std::array kVco2Waves = {"saw"sv, "pulse"sv, "saw 2"sv, "mix"sv};
// Agrees with kModSources up to 4. The two further LFO2 forms follow at 5 and 6, so the shared
// positions hold; putting them beside "LFO2" in any other order would break that only from 5 on.
inline constexpr std::array kPwmSources = {"fixed"sv, "PEG"sv,        "FEG"sv,      "LFO1"sv,
                                           "LFO2"sv,  "LFO2 phase"sv, "LFO2 fast"sv};
// The low-pass types come first with falling numbers, 24, 18, 12 at 0, 1 and 2. "BPF" at 3 stands
// between them and "HPF12" at 4.
inline constexpr std::array kFilterTypes = {"LPF24"sv, "LPF18"sv, "LPF12"sv,
                                            "BPF"sv,   "HPF12"sv, "BEF"sv};
// No "off" entry, unlike kFreeEgLoops, so "forward" is 0 here and 1 there.
inline constexpr std::array kSeqLoops = {"forward"sv, "backward"sv, "alternate A"sv,
                                         "alternate B"sv};
// The matrix sources from 96 on that are not MIDI controller numbers.
inline constexpr std::array kMatrixSources = {
    "aftertouch"sv,  "pitch bend"sv,   "key track"sv,   "velocity"sv, "key random"sv, "mod wheel"sv,
    "foot volume"sv, "foot control"sv, "foot switch"sv, "ribbon X"sv, "ribbon Z"sv};

// The 21 waves form families of unequal size: five sines from 0, five triangles from 5, three
// squares from 10, then pairs for saw down, saw up, S/H and S/H2. No formula gives the shape from
// the value, so a new entry anywhere but the end would rename all waves after it.
inline constexpr std::array kLfoWaves = {
    "sine"sv,     "sine+"sv,     "sine++"sv,      "sine 180+"sv,     "sine 180++"sv,
    "triangle"sv, "triangle+"sv, "triangle++"sv,  "triangle 180+"sv, "triangle 180++"sv,
    "square"sv,   "square+"sv,   "square 180+"sv, "saw down"sv,      "saw down+"sv,
    "saw up"sv,   "saw up+"sv,   "S/H"sv,         "S/H++"sv,         "S/H2"sv,
    "S/H2++"sv};
inline constexpr std::array kFmWaves = {"saw"sv, "pulse"sv, "saw 2"sv, "mix"sv};
// Only the first two agree with kFmWaves. From 2 on the tables part: value 2 is "inner 1" here and
// "saw 2" there, and this one has a fifth entry.
inline constexpr std::array kSyncWaves = {"saw"sv, "pulse"sv, "inner 1"sv, "inner 2"sv,
                                          "inner 3"sv};
// Value 1 reads "sustain-key" here and "fingered" in kMonoPortamentos, so the two need separate
// tables although both have two entries.
inline constexpr std::array kPolyPortamentos = {"normal"sv, "sustain-key"sv};
inline constexpr std::array kMonoPortamentos = {"full-time"sv, "fingered"sv};
// The first twelve are a grid of four patterns by 1, 2 and 4 octaves: index / 3 is the pattern and
// index % 3 the octave step. Value 7 gives pattern 2 and step 1, "up&down A 2 oct". The random
// group at 12 to 14 breaks the rule, as its third step is 3 octaves, and from 15 on the entries
// are single phrases. The last of the thirty is 29.
inline constexpr std::array kArpTypes = {"up 1 oct"sv,
                                         "up 2 oct"sv,
                                         "up 4 oct"sv,
                                         "down 1 oct"sv,
                                         "down 2 oct"sv,
                                         "down 4 oct"sv,
                                         "up&down A 1 oct"sv,
                                         "up&down A 2 oct"sv,
                                         "up&down A 4 oct"sv,
                                         "up&down B 1 oct"sv,
                                         "up&down B 2 oct"sv,
                                         "up&down B 4 oct"sv,
                                         "random 1 oct"sv,
                                         "random 2 oct"sv,
                                         "random 3 oct"sv,
                                         "techno A"sv,
                                         "techno B"sv,
                                         "techno C"sv,
                                         "techno D"sv,
                                         "house"sv,
                                         "syncopation A"sv,
                                         "syncopation B"sv,
                                         "syncopated echo"sv,
                                         "echo with moving filter A"sv,
                                         "echo with moving filter B"sv,
                                         "pulse bass & sequence"sv,
                                         "bass line A"sv,
                                         "bass line B"sv,
                                         "bass line C"sv,
                                         "bass line D"sv};
inline constexpr std::array kArpKeyboardModes = {"chord"sv, "chord & normal"sv};
// Here 0 is the plain "normal" and the combined modes follow, while kArpKeyboardModes has no plain
// "normal" at all. The same stored value thus needs the table that belongs to its own parameter.
inline constexpr std::array kSeqKeyboardModes = {"normal"sv, "note shift & normal"sv,
                                                 "pattern select & normal"sv,
                                                 "pattern select & note shift"sv};
inline constexpr std::array kSeqHolds = {"off"sv, "mode 1"sv, "mode 2"sv};
// What a free EG track moves: the scene's parameters in record order,
// without the portamento mode and the LFO reset.
inline constexpr std::array kFreeEgDestinations = {"off"sv,
                                                   "PEG Decay"sv,
                                                   "PEG Depth"sv,
                                                   "PEG Switch"sv,
                                                   "Portamento Time"sv,
                                                   "LFO1 Wave"sv,
                                                   "LFO1 Speed"sv,
                                                   "LFO1 Delay"sv,
                                                   "LFO2 Speed"sv,
                                                   "Sync Algorithm"sv,
                                                   "Sync Pitch"sv,
                                                   "Sync Pitch Depth"sv,
                                                   "Sync Pitch Source"sv,
                                                   "Sync Pitch Mod"sv,
                                                   "FM Depth"sv,
                                                   "FM Source 1"sv,
                                                   "FM Source 2"sv,
                                                   "VCO1 Wave"sv,
                                                   "VCO1 Pitch"sv,
                                                   "VCO1 Fine"sv,
                                                   "VCO1 Edge"sv,
                                                   "VCO1 Pulse Width"sv,
                                                   "VCO1 PW Mod Depth"sv,
                                                   "VCO1 PW Mod Source"sv,
                                                   "VCO1 LFO Mod Depth"sv,
                                                   "VCO2 Wave"sv,
                                                   "VCO2 Pitch"sv,
                                                   "VCO2 Fine"sv,
                                                   "VCO2 Edge"sv,
                                                   "VCO2 Pulse Width"sv,
                                                   "VCO2 PW Mod Depth"sv,
                                                   "VCO2 PW Mod Source"sv,
                                                   "VCO2 LFO Mod Depth"sv,
                                                   "VCO1 Level"sv,
                                                   "VCO2 Level"sv,
                                                   "Ring Mod"sv,
                                                   "Noise Level"sv,
                                                   "FEG Attack"sv,
                                                   "FEG Decay"sv,
                                                   "FEG Sustain"sv,
                                                   "FEG Release"sv,
                                                   "HPF Cutoff"sv,
                                                   "VCF Type"sv,
                                                   "VCF Cutoff"sv,
                                                   "Resonance"sv,
                                                   "FEG Depth"sv,
                                                   "FEG Velocity Sens"sv,
                                                   "VCF Key Track"sv,
                                                   "VCF LFO Mod Depth"sv,
                                                   "AEG Attack"sv,
                                                   "AEG Decay"sv,
                                                   "AEG Sustain"sv,
                                                   "AEG Release"sv,
                                                   "VCA Feedback"sv,
                                                   "VCA Volume"sv,
                                                   "AEG Velocity Sens"sv,
                                                   "VCA LFO Mod Depth"sv};
// What a scene's controller matrix moves.
inline constexpr std::array kSceneMatrixParams = {"off"sv,
                                                  "Scene Tune"sv,
                                                  "Pitch Up"sv,
                                                  "Pitch Down"sv,
                                                  "PEG Decay"sv,
                                                  "PEG Depth"sv,
                                                  "Portamento Time"sv,
                                                  "LFO1 Speed"sv,
                                                  "LFO1 Delay"sv,
                                                  "LFO2 Speed"sv,
                                                  "Sync Pitch"sv,
                                                  "Sync Depth"sv,
                                                  "FM Depth"sv,
                                                  "VCO1 Pitch"sv,
                                                  "VCO1 Fine"sv,
                                                  "VCO1 Edge"sv,
                                                  "VCO1 Pulse Width"sv,
                                                  "VCO1 PW Depth"sv,
                                                  "VCO1 LFO Mod Depth"sv,
                                                  "VCO2 Pitch"sv,
                                                  "VCO2 Fine"sv,
                                                  "VCO2 Edge"sv,
                                                  "VCO2 Pulse Width"sv,
                                                  "VCO2 PW Depth"sv,
                                                  "VCO2 LFO Mod Depth"sv,
                                                  "VCO1 Level"sv,
                                                  "VCO2 Level"sv,
                                                  "Ring Mod"sv,
                                                  "Noise Level"sv,
                                                  "FEG Attack"sv,
                                                  "FEG Decay"sv,
                                                  "FEG Sustain"sv,
                                                  "FEG Release"sv,
                                                  "HPF Cutoff"sv,
                                                  "VCF Cutoff"sv,
                                                  "Resonance"sv,
                                                  "FEG Depth"sv,
                                                  "VCF LFO Mod Depth"sv,
                                                  "AEG Attack"sv,
                                                  "AEG Decay"sv,
                                                  "AEG Sustain"sv,
                                                  "AEG Release"sv,
                                                  "VCA Feedback"sv,
                                                  "VCA Volume"sv,
                                                  "VCA LFO Mod Depth"sv,
                                                  "Vari FX Dry:Wet"sv};
// The controllers the step sequencer can send, by number; "--" is one the
// synth does not name.
inline constexpr std::array kSeqControllers = {"off"sv,
                                               "Mod Depth"sv,
                                               "Breath"sv,
                                               "Scene Select"sv,
                                               "Foot"sv,
                                               "Portamento Time"sv,
                                               "Data MSB"sv,
                                               "Volume"sv,
                                               "Layer"sv,
                                               "Poly/Mono"sv,
                                               "Pan"sv,
                                               "Expression"sv,
                                               "Ribbon Z"sv,
                                               "Ribbon X"sv,
                                               "LFO Reset"sv,
                                               "LFO1 Wave"sv,
                                               "LFO1 Speed"sv,
                                               "LFO2 Speed"sv,
                                               "VCO1 LFO Mod Depth"sv,
                                               "VCF LFO Mod Depth"sv,
                                               "LFO1 Delay"sv,
                                               "VCO1 Tune"sv,
                                               "Sync Pitch"sv,
                                               "Sync Depth"sv,
                                               "Sync Source"sv,
                                               "PEG Depth"sv,
                                               "PEG Scene"sv,
                                               "PEG Decay"sv,
                                               "PEG Sustain"sv,
                                               "PEG Release"sv,
                                               "VCF Key Track"sv,
                                               "AEG Sustain"sv,
                                               "--"sv,
                                               "VCO Algorithm"sv,
                                               "Sync Pitch Mod"sv,
                                               "FM Depth"sv,
                                               "FM Source 1"sv,
                                               "FM Source 2"sv,
                                               "Data LSB"sv,
                                               "Noise Level"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "--"sv,
                                               "VCO1 Wave"sv,
                                               "VCO2 Wave"sv,
                                               "VCO2 Tune"sv,
                                               "VCO2 Fine"sv,
                                               "VCO2 Edge"sv,
                                               "VCO2 Pulse Width"sv,
                                               "VCO2 PW Depth"sv,
                                               "VCO2 LFO Mod Depth"sv,
                                               "HPF Cutoff"sv,
                                               "VCF Type"sv,
                                               "FEG Velocity Sens"sv,
                                               "AEG Velocity Sens"sv,
                                               "VCA Volume"sv,
                                               "VCA Feedback"sv,
                                               "Sustain Switch"sv,
                                               "Portamento Switch"sv,
                                               "--"sv,
                                               "--"sv,
                                               "VCO1 Level"sv,
                                               "VCO2 Level"sv,
                                               "Ring Mod Level"sv,
                                               "VCF Resonance"sv,
                                               "AEG Release"sv,
                                               "AEG Attack"sv,
                                               "VCF Cutoff"sv,
                                               "AEG Decay"sv,
                                               "VCO1 Edge"sv,
                                               "VCO1 Fine"sv,
                                               "VCO1 Pulse Width"sv,
                                               "VCO1 PW Depth"sv,
                                               "VCA LFO Mod Depth"sv,
                                               "FEG Depth"sv,
                                               "FEG Attack"sv,
                                               "FEG Decay"sv,
                                               "--"sv,
                                               "Portamento Mode"sv,
                                               "VCO1 Pitch Source"sv,
                                               "VCO2 Pitch Source"sv,
                                               "--"sv,
                                               "--"sv,
                                               "Arp/Seq"sv,
                                               "Reverb Send"sv,
                                               "--"sv,
                                               "Vari FX Dry:Wet"sv,
                                               "Delay Send"sv,
                                               "--"sv,
                                               "Aftertouch"sv};

// The frequencies of the EQ and of the effects' filters, by index; the
// ends let everything through.
inline constexpr std::array kFrequencies = {
    "THRU (20 Hz)"sv, "22 Hz"sv,    "25 Hz"sv,    "28 Hz"sv,    "32 Hz"sv,    "36 Hz"sv,
    "40 Hz"sv,        "45 Hz"sv,    "50 Hz"sv,    "56 Hz"sv,    "63 Hz"sv,    "70 Hz"sv,
    "80 Hz"sv,        "90 Hz"sv,    "100 Hz"sv,   "110 Hz"sv,   "125 Hz"sv,   "140 Hz"sv,
    "160 Hz"sv,       "180 Hz"sv,   "200 Hz"sv,   "225 Hz"sv,   "250 Hz"sv,   "280 Hz"sv,
    "315 Hz"sv,       "355 Hz"sv,   "400 Hz"sv,   "450 Hz"sv,   "500 Hz"sv,   "560 Hz"sv,
    "630 Hz"sv,       "700 Hz"sv,   "800 Hz"sv,   "900 Hz"sv,   "1.0 kHz"sv,  "1.1 kHz"sv,
    "1.2 kHz"sv,      "1.4 kHz"sv,  "1.6 kHz"sv,  "1.8 kHz"sv,  "2.0 kHz"sv,  "2.2 kHz"sv,
    "2.5 kHz"sv,      "2.8 kHz"sv,  "3.2 kHz"sv,  "3.6 kHz"sv,  "4.0 kHz"sv,  "4.5 kHz"sv,
    "5.0 kHz"sv,      "5.6 kHz"sv,  "6.3 kHz"sv,  "7.0 kHz"sv,  "8.0 kHz"sv,  "9.0 kHz"sv,
    "10.0 kHz"sv,     "11.0 kHz"sv, "12.0 kHz"sv, "14.0 kHz"sv, "16.0 kHz"sv, "18.0 kHz"sv,
    "THRU (20 kHz)"sv};
// "off" is followed by five groups of three: 1x, 2x, 4x, 8x and random, each soft, middle, hard.
// An index is 1 + 3 * group + softness, so 1 + 3 * 2 + 2 = 9 is "4x hard". The leading "off" is
// why the 1 is needed.
inline constexpr std::array kChorusAmplitudes = {
    "off"sv,     "1x soft"sv,     "1x middle"sv,     "1x hard"sv,    "2x soft"sv, "2x middle"sv,
    "2x hard"sv, "4x soft"sv,     "4x middle"sv,     "4x hard"sv,    "8x soft"sv, "8x middle"sv,
    "8x hard"sv, "random soft"sv, "random middle"sv, "random hard"sv};
// The texts look like numbers but are still looked up by index: value 1 shows "6". They rise by
// two, so adding a fixed base to the value could not give them.
inline constexpr std::array kPhaserStages = {"4"sv, "6"sv, "8"sv};
inline constexpr std::array kPhaserDiffusions = {"mono"sv, "stereo"sv};
// The three left and right movements come first and the two turns last, at 3 and 4; the arrows are
// plain ASCII.
inline constexpr std::array kPanDirections = {"L->R"sv, "L<-R"sv, "L<->R"sv, "left turn"sv,
                                              "right turn"sv};
// The steps widen as the times grow: 1 ms apart up to "10 ms" at index 9, then 2 ms up to "20 ms"
// at 14, then 3 to 5 ms up to "40 ms" at 19. That is why the times are listed and not computed.
inline constexpr std::array kCompressorAttacks = {
    "1 ms"sv,  "2 ms"sv,  "3 ms"sv,  "4 ms"sv,  "5 ms"sv,  "6 ms"sv,  "7 ms"sv,
    "8 ms"sv,  "9 ms"sv,  "10 ms"sv, "12 ms"sv, "14 ms"sv, "16 ms"sv, "18 ms"sv,
    "20 ms"sv, "23 ms"sv, "26 ms"sv, "30 ms"sv, "35 ms"sv, "40 ms"sv};
// Sixteen times, from "10 ms" at 0 to "680 ms" at 15. The spacing is irregular, and the last two
// steps each double the time, 170 ms aside, so a value between two entries can't be inferred.
inline constexpr std::array kCompressorReleases = {
    "10 ms"sv, "15 ms"sv,  "25 ms"sv,  "35 ms"sv,  "45 ms"sv,  "55 ms"sv,  "65 ms"sv,  "75 ms"sv,
    "85 ms"sv, "100 ms"sv, "115 ms"sv, "140 ms"sv, "170 ms"sv, "230 ms"sv, "340 ms"sv, "680 ms"sv};
// The steps are uneven, so the index has to be looked up: value 4 shows "5" and value 7 shows
// "20". The entries hold the bare figure without a unit or a ":1".
inline constexpr std::array kCompressorRatios = {"1.0"sv, "1.5"sv, "2"sv,  "3"sv,
                                                 "5"sv,   "7"sv,   "10"sv, "20"sv};
// A coarser list of its own and not a slice of kFrequencies: index 4 is "80 Hz" here and "32 Hz"
// there. It has 40 entries and its ends are ordinary frequencies with no "THRU", so ItemsFrom on
// the other table can't replace it.
inline constexpr std::array kWahCutoffs = {
    "20 Hz"sv,   "32 Hz"sv,   "45 Hz"sv,   "63 Hz"sv,   "80 Hz"sv,   "100 Hz"sv,  "125 Hz"sv,
    "160 Hz"sv,  "200 Hz"sv,  "250 Hz"sv,  "280 Hz"sv,  "315 Hz"sv,  "350 Hz"sv,  "400 Hz"sv,
    "500 Hz"sv,  "560 Hz"sv,  "630 Hz"sv,  "700 Hz"sv,  "800 Hz"sv,  "1.0 kHz"sv, "1.2 kHz"sv,
    "1.4 kHz"sv, "1.6 kHz"sv, "1.8 kHz"sv, "2.0 kHz"sv, "2.2 kHz"sv, "2.5 kHz"sv, "2.8 kHz"sv,
    "3.2 kHz"sv, "3.6 kHz"sv, "4.0 kHz"sv, "5.0 kHz"sv, "5.6 kHz"sv, "6.3 kHz"sv, "7.0 kHz"sv,
    "8.0 kHz"sv, "9.0 kHz"sv, "10 kHz"sv,  "12 kHz"sv,  "14 kHz"sv};
inline constexpr std::array kAmpTypes = {"off"sv, "stack"sv, "combo"sv, "tube"sv};
// "L" and "R" come first and the combined "L&R" last, at 2.
inline constexpr std::array kCrossInputs = {"L"sv, "R"sv, "L&R"sv};
// The list of kSubdivisions with "1/2" put in front, so an entry's index is one higher than there:
// "1/16" is 8 here and 7 in kSubdivisions.
inline constexpr std::array kDelaySubdivisions = {"1/2"sv,  "3/8"sv,  "1/4"sv,  "3/16"sv,
                                                  "1/6"sv,  "1/8"sv,  "3/32"sv, "1/12"sv,
                                                  "1/16"sv, "1/24"sv, "1/32"sv};

} // namespace items

// Ways of showing a value, as the tables below give them.
namespace shown {

// Both arguments may be left out, which gives a base of 0 and no unit. The unit is a view, so the
// text behind it must outlive the Display; a string literal does.
constexpr Display Number(int base = 0, std::string_view unit = {}) {
    // The cast is needed because braces refuse to narrow an int that is not a constant, and a
    // function parameter is not one. A base outside -32768 to 32767 would not survive it.
    return {ShowAs::Number, static_cast<std::int16_t>(base), unit, {}};
}
// The centre has no default, so each use must name its own. It goes into the same place in Display
// that holds the base for Number, and only the kind tells the two apart.
constexpr Display Signed(int centre, std::string_view unit = {}) {
    return {ShowAs::Signed, static_cast<std::int16_t>(centre), unit, {}};
}
// (value - base) / 10: a base of -1 shows (value + 1) / 10.
constexpr Display Tenths(int base, bool withSign, std::string_view unit = {}) {
    // The sign changes the kind alone; the base is used alike in both. With a base of -1 a value
    // of 24 stands for (24 + 1) / 10 = 2.5, and with a signed base of 64 a value of 50 stands for
    // (50 - 64) / 10 = -1.4.
    return {withSign ? ShowAs::SignedTenths : ShowAs::Tenths,
            static_cast<std::int16_t>(base),
            unit,
            {}};
}
// N is deduced, so a table of any length fits. The base stays 0: item 0 belongs to value 0, and a
// range that starts higher needs ItemsFrom. Pass a table with static lifetime and not a temporary,
// since the list is taken by reference.
template <std::size_t N> constexpr Display Items(const std::array<std::string_view, N>& list) {
    return {ShowAs::Items, 0, {}, list};
}
// The items of a table indexed by the stored value, for a range that starts
// above 0: the EQ's frequencies from its lowest index on.
template <std::size_t N>
constexpr Display ItemsFrom(const std::array<std::string_view, N>& table, std::size_t min,
                            std::size_t max) {
    // Both ends are included, hence the + 1: for kFrequencies, 4 to 40 takes 37 items, "32 Hz" to
    // "2.0 kHz". It needs min <= max < N, as subspan does not check and an unsigned difference
    // would wrap. Item 0 of the slice belongs to the value min, which is not recorded in the
    // Display. The array is turned into a span first because std::array has no subspan, and the
    // slice still points into the table.
    return {
        ShowAs::Items, 0, {}, std::span<const std::string_view>(table).subspan(min, max - min + 1)};
}
// Takes no settings: the kind alone says how to show the value, with base 0, no unit and no items.
constexpr Display Note() {
    return {ShowAs::Note, 0, {}, {}};
}
// The base is fixed at 64 here, so every user of this kind shares it and can't pass another.
constexpr Display DryWet() {
    return {ShowAs::DryWet, 64, {}, {}};
}
// The kind and its unit are set together, so a table entry can't pair this conversion with a wrong
// unit. ReverbTime and Tempo do the same with "s" and "BPM".
constexpr Display EffectLfo() {
    return {ShowAs::EffectLfo, 0, "Hz", {}};
}
constexpr Display ReverbTime() {
    return {ShowAs::ReverbTime, 0, "s", {}};
}
constexpr Display Tempo() {
    return {ShowAs::Tempo, 0, "BPM", {}};
}
// Unlike the tempo and the reverb time, this kind carries no unit, so the Display alone does not
// say what a length is measured in.
constexpr Display FreeEgLength() {
    return {ShowAs::FreeEgLength, 0, {}, {}};
}
constexpr Display MatrixSource() {
    // The list covers only the sources without a controller number, and the base is 0, so the 96
    // at which the list begins is not carried here. By the table's numbering 96 is item 0,
    // "aftertouch", and 106 is item 10, "ribbon Z". Lower numbers have no item and must not be
    // used as an index.
    return {ShowAs::MatrixSource, 0, {}, items::kMatrixSources};
}

} // namespace shown

} // namespace an1x::sound
