#include "breeding/LightMutation.h"

#include "breeding/FastModulo.h"
#include "breeding/Mutation.h"
#include "breeding/SoundLayout.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

constexpr int kPercent = 100;

bool IsKept(const BreedingOptions& options, const Parameter& parameter) {
    return options.Keeps(sound::SectionAt(parameter.offset)) || options.KeepsGroup(parameter.group);
}

// A number moved by up to `depth` percent of its range, kept inside it.
int Moved(int value, ValueRange range, int depth, std::uint32_t draw) {
    const int reach = (range.max - range.min) * depth / kPercent;
    const FastModulo spread(2u * static_cast<std::uint32_t>(reach) + 1u);
    return std::clamp(value - reach + static_cast<int>(spread(draw)), range.min, range.max);
}

// Another item of a list, each alike; any item when its own lies outside.
int OtherItem(int value, ValueRange range, std::uint32_t draw) {
    const auto count = static_cast<std::uint32_t>(range.max - range.min + 1);
    if (value < range.min || value > range.max)
        return range.min + static_cast<int>(FastModulo(count)(draw));
    if (count < 2)
        return value;
    const int item = range.min + static_cast<int>(FastModulo(count - 1)(draw));
    return item >= value ? item + 1 : item;
}

void ShiftTrack(sound::MutableSoundView& sound, const Parameter& track, int depth,
                std::uint32_t draw) {
    const ValueRange range{track.min, track.max};
    const int shift = Moved(0, {-(range.max - range.min), range.max - range.min}, depth, draw);
    for (std::size_t k = track.offset; k < track.End(); ++k)
        sound.At(k) = static_cast<Byte>(std::clamp(sound.At(k) + shift, range.min, range.max));
}

} // namespace

bool NeverChanged(const sound::Parameter& parameter) {
    return NeverMutated(parameter);
}

ValueRange LegalRange(const sound::Parameter& parameter, const sound::SoundView& sound) {
    // Most parameters mean the same in every sound: their own range, at once.
    if (parameter.meanings.empty())
        return {parameter.min, parameter.max};
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    return {meaning.min, meaning.max, meaning.used};
}

void MutateLightly(sound::MutableSoundView sound, int percent, const BreedingOptions& options,
                   RandomSource& random) {
    percent = std::clamp(percent, 0, kPercent);
    if (percent == 0)
        return;
    // One draw a parameter chooses it, rate % of the 2^31 values; a second
    // draw for each chosen one moves it.
    const std::uint64_t threshold =
        (std::uint64_t{1} << 31) * static_cast<std::uint64_t>(percent) / kPercent;
    std::array<std::uint16_t, sound::kParameters.size()> chosen;
    std::size_t count = 0;
    random.ForEachR31(sound::kParameters.size(), [&](std::size_t k, std::uint32_t draw) {
        chosen[count] = static_cast<std::uint16_t>(k);
        count += draw < threshold ? 1 : 0;
    });
    std::array<std::uint32_t, sound::kParameters.size()> draws;
    random.ForEachR31(count, [&](std::size_t i, std::uint32_t draw) { draws[i] = draw; });
    for (std::size_t i = 0; i < count; ++i) {
        const Parameter& parameter = sound::kParameters[chosen[i]];
        if (NeverChanged(parameter) || IsKept(options, parameter))
            continue;
        if (parameter.kind == Kind::Points) {
            ShiftTrack(sound, parameter, percent, draws[i]);
            continue;
        }
        const ValueRange range = LegalRange(parameter, sound.View());
        if (!range.used)
            continue;
        const int value = sound.View().Value(parameter);
        sound.SetValue(parameter, parameter.kind == Kind::List
                                      ? OtherItem(value, range, draws[i])
                                      : Moved(value, range, percent, draws[i]));
    }
}

} // namespace an1x
