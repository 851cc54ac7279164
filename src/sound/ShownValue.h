#pragma once

#include "sound/Parameter.h"
#include "sound/SoundView.h"

#include <string>

namespace an1x::sound {

// A stored value as the synth's display shows it under a meaning: "LPF24",
// "+3 semitones", "120 BPM", "C3". A value outside the meaning's range shows
// as its number.
std::string ShownValue(const Meaning& meaning, int value);
// The same under the parameter's own meaning, as for a free EG point.
std::string ShownValue(const Parameter& parameter, int value);

// What `an1x-breed show` prints for one parameter of a sound: the stored
// value (a name's text, a track's points as numbers) and the shown one, under
// the sound's own leaders: an effect's parameter by its type's name for it,
// "Stage: 6", or "unused" where its type does not use it.
std::string StoredText(const SoundView& sound, const Parameter& parameter);
std::string ShownText(const SoundView& sound, const Parameter& parameter);

} // namespace an1x::sound
