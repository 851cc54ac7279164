#pragma once

#include "sound/Parameter.h"
#include "sound/SoundView.h"

#include <string>

// The text form of a sound, one line a parameter in record order:
// OFFSET<TAB>GROUP<TAB>NAME<TAB>VALUE<TAB>SHOWN. `an1x-breed show` prints it
// and the desktop program's sound page copies it, so both give the same
// lines.
namespace an1x::sound {

// Control characters, which a damaged name may hold, become dots: they would
// break the one line a parameter.
std::string PrintableText(std::string text);

// One parameter's line, without its line end.
std::string ShowLine(const SoundView& sound, const Parameter& parameter);
// The same parameter of two sounds side by side: the line of `sound`, then
// the value and the shown value of `other`.
std::string DiffLine(const SoundView& sound, const SoundView& other, const Parameter& parameter);
// Every parameter's line, each ended by a line end.
std::string ShowText(const SoundView& sound);

} // namespace an1x::sound
