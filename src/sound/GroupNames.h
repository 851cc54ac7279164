#pragma once

#include "sound/Parameter.h"

#include <optional>
#include <string>
#include <string_view>

namespace an1x::sound {

// The word for a group on the command line, as --keep takes it: "osc",
// "filter-eg". The name, the free EG and the step sequence are sections
// with words of their own there ("name", "freeeg", "seq"), given here too
// so that every parameter's group has a word.
std::string_view GroupWord(Group group);
// The groups that --keep takes by their own word, which excludes those three.
bool IsLockableGroup(Group group);
[[nodiscard]] std::optional<Group> ParseLockableGroup(std::string_view word);
// Every lockable group's word, in order, joined by `separator`.
std::string LockableGroupWords(std::string_view separator);

// The group's title as the synth's manual heads it: "Filter EG".
std::string_view GroupTitle(Group group);
// A lockable group's title as its menu item shows it, with the letter marked
// for the keyboard: "Filter &EG".
std::string GroupMenuText(Group group);

// A parameter's name with its scene: "Scene 2 VCF Cutoff".
std::string FullName(const Parameter& parameter);

} // namespace an1x::sound
