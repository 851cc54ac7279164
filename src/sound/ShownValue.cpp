#include "sound/ShownValue.h"

#include "sound/ParameterMeaning.h"

#include <array>
#include <string_view>

namespace an1x::sound {
namespace {

// The free EG length's first values count bars, the rest tenths of a second.
constexpr std::array<std::string_view, 8> kLengthBars = {"1/2 bar", "1 bar",  "3/2 bars", "2 bars",
                                                         "3 bars",  "4 bars", "6 bars",   "8 bars"};
constexpr int kFirstLengthInBars = 2;
constexpr int kFirstLengthInSeconds = kFirstLengthInBars + static_cast<int>(kLengthBars.size());
// Tenths of a second at the first length in seconds; from the first long
// length on, the steps are half seconds.
constexpr int kFirstLengthTenths = 10;
constexpr int kFirstLongLength = 80;
constexpr int kLongLengthStepTenths = 5;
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

std::string MatrixSourceText(const Display& display, int value) {
    if (value == 0)
        return "off";
    if (value < kFirstNamedSource)
        return "CC " + std::to_string(value);
    if (value < kFirstKnob)
        return std::string(display.items[static_cast<std::size_t>(value - kFirstNamedSource)]);
    return "knob " + std::to_string(value - kFirstKnob + 1);
}

std::string FreeEgLengthText(int value) {
    if (value < kFirstLengthInSeconds)
        return std::string(kLengthBars[static_cast<std::size_t>(value - kFirstLengthInBars)]);
    const int tenths = value < kFirstLongLength
                           ? value - kFirstLengthInSeconds + kFirstLengthTenths
                           : kFirstLongLength - kFirstLengthInSeconds + kFirstLengthTenths +
                                 (value - kFirstLongLength) * kLongLengthStepTenths;
    return TenthsText(tenths, false) + " s";
}

// Note names, 60 being C3 and 0 C-2.
constexpr std::array<std::string_view, 12> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};
constexpr int kOctave = 12;
constexpr int kLowestOctave = -2;

std::string NoteText(int value) {
    return std::string(kNoteNames[static_cast<std::size_t>(value % kOctave)]) +
           std::to_string(value / kOctave + kLowestOctave);
}

// The effects' LFO rises by 0.0842 Hz a step to 110, takes three steps of its
// own, then rises evenly from 11.44 Hz at 114 to 41.70 Hz at 159; in
// hundredths of a hertz.
constexpr int kLfoLinearEnd = 110;
constexpr int kLfoStepTenThousandths = 842;
constexpr std::array<int, 4> kLfoBend = {968, 1011, 1061, 1144}; // 111 to 114
constexpr int kLfoFastStart = 114;
constexpr int kLfoTop = 159;
constexpr int kLfoTopHundredths = 4170;

int EffectLfoHundredths(int value) {
    if (value <= kLfoLinearEnd)
        return (value * kLfoStepTenThousandths + 50) / 100;
    if (value < kLfoFastStart)
        return kLfoBend[static_cast<std::size_t>(value - kLfoLinearEnd - 1)];
    const int start = kLfoBend.back();
    const int span = kLfoTop - kLfoFastStart;
    return start + ((value - kLfoFastStart) * (kLfoTopHundredths - start) + span / 2) / span;
}

std::string HundredthsText(int hundredths) {
    const int cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

// Reverb time: 0.3 s to 5.0 s in tenths, to 10 s in halves, to 20 s in whole
// seconds, then 25 s and 30 s; in tenths of a second.
int ReverbTenths(int value) {
    constexpr int kHalves = 48;
    constexpr int kWholes = 58;
    constexpr int kLongest = 68;
    if (value < kHalves)
        return 3 + value;
    if (value < kWholes)
        return 55 + (value - kHalves) * 5;
    if (value < kLongest)
        return 110 + (value - kWholes) * 10;
    return 250 + (value - kLongest) * 50;
}

constexpr int kDryWetBalance = 64;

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

std::string ShownValue(const Meaning& meaning, int value) {
    if (value < meaning.min || value > meaning.max)
        return std::to_string(value);
    const Display& display = meaning.display;
    switch (display.as) {
    case ShowAs::Number:
        return WithUnit(std::to_string(value + display.base), display.unit);
    case ShowAs::Signed:
        return WithUnit(SignedNumber(value - display.base), display.unit);
    case ShowAs::Tenths:
    case ShowAs::SignedTenths:
        return WithUnit(TenthsText(value - display.base, display.as == ShowAs::SignedTenths),
                        display.unit);
    case ShowAs::Items:
        return std::string(display.items[static_cast<std::size_t>(value - meaning.min)]);
    case ShowAs::Tempo:
        return value == kMidiClockTempo ? "MIDI" : WithUnit(std::to_string(value), display.unit);
    case ShowAs::FreeEgLength:
        return FreeEgLengthText(value);
    case ShowAs::MatrixSource:
        return MatrixSourceText(display, value);
    case ShowAs::Note:
        return NoteText(value);
    case ShowAs::DryWet:
        return value == kDryWetBalance ? "D=W" : SignedNumber(value - kDryWetBalance);
    case ShowAs::EffectLfo:
        return WithUnit(HundredthsText(EffectLfoHundredths(value)), display.unit);
    case ShowAs::ReverbTime:
        return WithUnit(TenthsText(ReverbTenths(value), false), display.unit);
    }
    return std::to_string(value);
}

std::string ShownValue(const Parameter& parameter, int value) {
    return ShownValue(OwnMeaning(parameter), value);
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
        return PointsText(sound, parameter,
                          [&](Byte point) { return ShownValue(parameter, point); });
    case Kind::Number:
    case Kind::List:
        break;
    }
    const Meaning meaning = MeaningIn(sound, parameter);
    if (!meaning.used)
        return "unused";
    const std::string value = ShownValue(meaning, sound.Value(parameter));
    return meaning.name.empty() ? value : std::string(meaning.name) + ": " + value;
}

} // namespace an1x::sound
