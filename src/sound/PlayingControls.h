#pragma once

#include <string>
#include <vector>

namespace an1x::sound {

// The names of the parameters a player relies on (Parameter::playing), in
// record order, each once for both scenes, with a numbered series folded
// into one name: "Ctrl Matrix 1-16 Source". The help and the documents list
// what a mutation never changes from this.
std::vector<std::string> PlayingControlNames();

} // namespace an1x::sound
