/*
 * Finds what a parameter means once its leader's value is known. An index among the parameter's
 * meanings is worked out first, and -1 stands for every case where no leader decides, which falls
 * back to the parameter's own meaning.
 */
#include "sound/ParameterMeaning.h"

#include "sound/ParameterTable.h"

namespace an1x::sound {
namespace {

// Where the meaning of `parameter` is decided when its leader holds
// `value`: the index among its meanings, or -1 where none decides it.
int MeaningIndex(const Parameter& parameter, const Parameter& leader, int value) {
    if (parameter.meanings.empty() || value < leader.min || value > leader.max)
        return -1;
    // Meanings are listed from the leader's lowest value on, so that value has index 0.
    return value - leader.min;
}

// The same in `sound`.
int MeaningIndex(const SoundView& sound, const Parameter& parameter) {
    const Parameter* leader = LeaderOf(parameter);
    return leader == nullptr ? -1 : MeaningIndex(parameter, *leader, sound.Value(*leader));
}

Meaning MeaningAt(const Parameter& parameter, int index) {
    return index < 0 ? OwnMeaning(parameter) : parameter.meanings[static_cast<std::size_t>(index)];
}

} // namespace

Meaning MeaningIn(const SoundView& sound, const Parameter& parameter) {
    return MeaningAt(parameter, MeaningIndex(sound, parameter));
}

Meaning MeaningUnder(const Parameter& parameter, int leaderValue) {
    const Parameter* leader = LeaderOf(parameter);
    return MeaningAt(parameter,
                     leader == nullptr ? -1 : MeaningIndex(parameter, *leader, leaderValue));
}

std::string_view MeaningSource(const SoundView& sound, const Parameter& parameter) {
    const int index = MeaningIndex(sound, parameter);
    // Past this test the parameter surely has a leader, so LeaderOf needs no null check below.
    if (index < 0)
        return {};
    // The leader's items start at its lowest value too, so the same index fits them.
    const auto items = LeaderOf(parameter)->display.items;
    return static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                          : std::string_view{};
}

} // namespace an1x::sound
