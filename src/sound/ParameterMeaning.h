#pragma once

#include "sound/Parameter.h"
#include "sound/SoundView.h"

#include <string_view>

// What a parameter means in one sound. The parameter table gives some
// parameters a leader, a list whose value decides their legal range, their
// items, their unit and, for an effect's parameters, their name; this is
// where every reader of a sound (show, check, the sound page, breeding)
// asks for it.
namespace an1x::sound {

// The parameter's meaning in no sound in particular: its own name, the
// widest range any leader value gives it, its own display.
constexpr Meaning OwnMeaning(const Parameter& parameter) {
    return {{}, parameter.min, parameter.max, parameter.display};
}

// Its meaning under the value its leader holds in `sound`. A parameter
// without a leader, or whose leader holds a value the synth does not know,
// means what it means on its own. An unused one (`used` false) takes any
// value. `name` is empty where the parameter keeps its own.
Meaning MeaningIn(const SoundView& sound, const Parameter& parameter);

// The same in a sound whose leader holds `leaderValue`, for a reader that
// has read it already.
Meaning MeaningUnder(const Parameter& parameter, int leaderValue);

// The leader's item that gives that meaning ("phaser", "FM", "arpeggio"), or
// empty where the meaning does not depend on one.
std::string_view MeaningSource(const SoundView& sound, const Parameter& parameter);

} // namespace an1x::sound
