#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What one of the synth's parameters is: where its bytes lie in a sound,
// which values the synth accepts and how its display shows them.
namespace an1x::sound {

// How a value means: a point on a scale, one of named choices (a value
// between two others means nothing), the sound's name as text, or the
// free EG's curve, one byte a point.
enum class Kind : std::uint8_t { Number, List, Name, Points };

// The synth's own sections of a sound. Name, FreeEg and StepSequencer are
// also sections a crossing can keep whole; the others are the groups that
// --keep takes by their own names.
enum class Group : std::uint8_t {
    Name,
    Voice,
    Oscillators,
    Mixer,
    Filter,
    FilterEg,
    Amp,
    AmpEg,
    Pitch,
    PitchEg,
    Lfo,
    Effects,
    Eq,
    ArpSeq,
    Matrix,
    FreeEg,
    StepSequencer,
};
inline constexpr std::size_t kGroupCount = 17;

// Whether a parameter belongs to the whole sound or to one of its scenes.
enum class Scene : std::uint8_t { Common, First, Second };

// How the synth's display shows a stored value.
enum class ShowAs : std::uint8_t {
    Number,       // value + base, then the unit
    Signed,       // value - base with its sign: 64 shows as 0, 66 as +2
    Tenths,       // (value - base) / 10 with one decimal
    SignedTenths, // the same with its sign
    Items,        // the item at value - min
    Tempo,        // beats a minute; the lowest value follows the MIDI clock
    FreeEgLength, // bars, then seconds
    MatrixSource, // off, a MIDI controller, a named source or a knob
    Note,         // a note name, 60 being C3
    DryWet,       // value - 64 with its sign, "D=W" at 64
    EffectLfo,    // the effects' LFO frequency in Hz
    ReverbTime,   // seconds, in steps that grow with the time
};

struct Display {
    ShowAs as = ShowAs::Number;
    std::int16_t base = 0;
    std::string_view unit;
    std::span<const std::string_view> items;
};

// The parameter whose value decides what another one means: which range,
// items, name and unit it has. The algorithm and the poly mode lead within
// their own scene; the others are common to the sound.
enum class Leader : std::uint8_t {
    None,
    VariFxType,
    DelayType,
    ReverbType,
    ArpSeqSelect,
    Algorithm,
    PolyMode, // the last
};
inline constexpr std::size_t kLeaderKinds = static_cast<std::size_t>(Leader::PolyMode) + 1;

// What a parameter is under one value of its leader.
struct Meaning {
    // The name it goes by there, as an effect type names its parameters:
    // "Stage"; empty where it keeps its own.
    std::string_view name;
    std::uint16_t min = 0;
    std::uint16_t max = 0;
    Display display;
    // An unused parameter takes any value and means nothing.
    bool used = true;
};

struct Parameter {
    // Offset of the first byte in the sound: the 1104-byte sound record,
    // then its 70-byte supplement numbered on from 1104.
    std::uint16_t offset;
    std::uint16_t size; // 2 for a value stored as a pair (PairValue.h)
    std::string_view name;
    // The stored values the synth accepts; for a two-byte parameter, of
    // the combined value. For a parameter with a leader, the widest range
    // any of the leader's values gives it.
    std::uint16_t min;
    std::uint16_t max;
    Kind kind;
    Group group;
    Display display;
    // What decides its meaning, and its meaning under each of that
    // parameter's values from the lowest on; none for most parameters.
    Leader leader = Leader::None;
    std::span<const Meaning> meanings = {};
    Scene scene = Scene::Common;
    // Decides how the sound is played rather than how it sounds (the keys'
    // and controllers' routing, the arpeggio's kind, the tempo): a player
    // relies on it, so a mutation never changes it.
    bool playing = false;

    constexpr std::size_t End() const { return std::size_t{offset} + size; }
    constexpr bool IsPair() const { return kind == Kind::Number && size == 2; }
};

} // namespace an1x::sound
