#include "sound/ParameterMeaning.h"

#include "sound/ParameterTable.h"

namespace an1x::sound {
namespace {

// Where the meaning of `parameter` in `sound` is decided: its leader's index
// among the meanings, or -1 where none decides it.
int MeaningIndex(const SoundView& sound, const Parameter& parameter) {
    const Parameter* leader = LeaderOf(parameter);
    if (leader == nullptr || parameter.meanings.empty())
        return -1;
    const int value = sound.Value(*leader);
    if (value < leader->min || value > leader->max)
        return -1;
    return value - leader->min;
}

} // namespace

Meaning MeaningIn(const SoundView& sound, const Parameter& parameter) {
    const int index = MeaningIndex(sound, parameter);
    return index < 0 ? OwnMeaning(parameter) : parameter.meanings[static_cast<std::size_t>(index)];
}

std::string_view MeaningSource(const SoundView& sound, const Parameter& parameter) {
    const int index = MeaningIndex(sound, parameter);
    if (index < 0)
        return {};
    const auto items = LeaderOf(parameter)->display.items;
    return static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                          : std::string_view{};
}

} // namespace an1x::sound
