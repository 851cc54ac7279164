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
    OffOrNumber,  // 0 is off
};

struct Display {
    ShowAs as = ShowAs::Number;
    std::int16_t base = 0;
    std::string_view unit;
    std::span<const std::string_view> items;
};

struct Parameter {
    // Offset of the first byte in the sound: the 1104-byte sound record,
    // then its 70-byte supplement numbered on from 1104.
    std::uint16_t offset;
    std::uint16_t size; // 2 for a value stored as hi * 128 + lo
    std::string_view name;
    // The stored values the synth accepts; for a two-byte parameter, of
    // the combined value.
    std::uint16_t min;
    std::uint16_t max;
    Kind kind;
    Group group;
    Display display;
    Scene scene = Scene::Common;
    // Decides how the sound is played rather than how it sounds (the keys'
    // and controllers' routing, the arpeggio's kind, the tempo): a player
    // relies on it, so a mutation never changes it.
    bool playing = false;

    constexpr std::size_t End() const { return std::size_t{offset} + size; }
    constexpr bool IsPair() const { return kind == Kind::Number && size == 2; }
};

} // namespace an1x::sound
