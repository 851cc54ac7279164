/*
 * Turns stored parameter values into text. The parameter's kind decides first whether a name, a
 * list of points or a single number is read from the sound; for points and numbers, the display
 * rule then picks the formatting. Stored and shown text take the same path and differ only in that
 * last step, so points stay in the same order in both.
 */
#include "sound/ShownValue.h"

#include <array>
#include <string_view>

namespace an1x::sound {
namespace {

// The free EG length's first values count bars, the rest tenths of a second.
constexpr std::array<std::string_view, 8> kLengthBars = {"1/2 bar", "1 bar",  "3/2 bars", "2 bars",
                                                         "3 bars",  "4 bars", "6 bars",   "8 bars"};
constexpr int kFirstLengthInBars = 2;
constexpr int kFirstLengthInSeconds = kFirstLengthInBars + static_cast<int>(kLengthBars.size());
// Tenths of a second at the first length in seconds.
constexpr int kFirstLengthTenths = 10;
// The lowest tempo means the synth follows the MIDI clock.
constexpr int kMidiClockTempo = 39;
// Matrix sources: MIDI controllers up to 95, named sources, then the knobs.
constexpr int kFirstNamedSource = 96;
constexpr int kFirstKnob = kFirstNamedSource + 11;

std::string WithUnit(std::string text, std::string_view unit) {
    if (!unit.empty())
        text.append(" ").append(unit);
    return text;
}

std::string SignedNumber(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// The sign is set apart from the digits because integer division would lose it: -5 / 10 is 0, yet
// -5 must give "-0.5". Zero never gets a sign.
std::string TenthsText(int tenths, bool withSign) {
    const int magnitude = tenths < 0 ? -tenths : tenths;
    const std::string digits =
        std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    if (tenths < 0)
        return "-" + digits;
    return withSign && tenths > 0 ? "+" + digits : digits;
}

// With the named sources starting at 96 and the knobs at 107, 96 takes item 0, 106 takes item 10
// and 107 gives "knob 1". The parameter's item list must therefore hold eleven names, indexed from
// 96 and not from the parameter's minimum.
std::string MatrixSourceText(const Parameter& parameter, int value) {
    if (value == 0)
        return "off";
    if (value < kFirstNamedSource)
        return "CC " + std::to_string(value);
    if (value < kFirstKnob)
        return std::string(
            parameter.display.items[static_cast<std::size_t>(value - kFirstNamedSource)]);
    return "knob " + std::to_string(value - kFirstKnob + 1);
}

// Values 2 to 9 index the bar table, so 2 gives "1/2 bar" and 9 gives "8 bars"; from 10 on, 10
// gives "1.0 s" and 11 gives "1.1 s". A value below 2 would index outside the table.
std::string FreeEgLengthText(int value) {
    if (value < kFirstLengthInSeconds)
        return std::string(kLengthBars[static_cast<std::size_t>(value - kFirstLengthInBars)]);
    return TenthsText(value - kFirstLengthInSeconds + kFirstLengthTenths, false) + " s";
}

// A free EG track's points, each as `text` makes it, separated by spaces.
template <typename Text>
std::string PointsText(const SoundView& sound, const Parameter& track, Text text) {
    // A track without points gives an empty string.
    std::string joined;
    for (const Byte point : sound.Bytes(track))
        joined.append(joined.empty() ? "" : " ").append(text(point));
    return joined;
}

} // namespace

std::string ShownValue(const Parameter& parameter, int value) {
    // This must come before the switch, since the table lookups below don't check their index.
    if (value < parameter.min || value > parameter.max)
        return std::to_string(value);
    const Display& display = parameter.display;
    switch (display.as) {
    case ShowAs::Number:
        return WithUnit(std::to_string(value + display.base), display.unit);
    case ShowAs::Signed:
        // The base is subtracted here but added for plain numbers: with a base of 64, a stored 67
        // shows as +3 and a stored 64 as 0.
        return WithUnit(SignedNumber(value - display.base), display.unit);
    case ShowAs::Tenths:
    case ShowAs::SignedTenths:
        return WithUnit(TenthsText(value - display.base, display.as == ShowAs::SignedTenths),
                        display.unit);
    case ShowAs::Items:
        return std::string(display.items[static_cast<std::size_t>(value - parameter.min)]);
    case ShowAs::Tempo:
        return value == kMidiClockTempo ? "MIDI" : WithUnit(std::to_string(value), display.unit);
    case ShowAs::FreeEgLength:
        return FreeEgLengthText(value);
    case ShowAs::MatrixSource:
        return MatrixSourceText(parameter, value);
    case ShowAs::OffOrNumber:
        return value == 0 ? "off" : std::to_string(value);
    }
    return std::to_string(value);
}

std::string StoredText(const SoundView& sound, const Parameter& parameter) {
    switch (parameter.kind) {
    case Kind::Name:
        return sound.Name();
    case Kind::Points:
        return PointsText(sound, parameter, [](Byte point) { return std::to_string(point); });
    case Kind::Number:
    case Kind::List:
        break;
    }
    return std::to_string(sound.Value(parameter));
}

std::string ShownText(const SoundView& sound, const Parameter& parameter) {
    switch (parameter.kind) {
    case Kind::Name:
        return sound.Name();
    case Kind::Points:
        // Each point goes through the range check on its own, so one point out of range shows as
        // its number while the others keep their formatting.
        return PointsText(sound, parameter,
                          [&](Byte point) { return ShownValue(parameter, point); });
    case Kind::Number:
    case Kind::List:
        break;
    }
    return ShownValue(parameter, sound.Value(parameter));
}

} // namespace an1x::sound
