#pragma once

#include "sound/Parameter.h"
#include "sound/SoundView.h"

#include <string>

namespace an1x::sound {

// A stored value as the synth's display shows it: "LPF24", "+3 semitones",
// "120 BPM". A value outside the synth's range shows as its number.
std::string ShownValue(const Parameter& parameter, int value);

// What `an1x-breed show` prints for one parameter of a sound: the stored
// value (a name's text, a track's points as numbers) and the shown one.
std::string StoredText(const SoundView& sound, const Parameter& parameter);
std::string ShownText(const SoundView& sound, const Parameter& parameter);

} // namespace an1x::sound
