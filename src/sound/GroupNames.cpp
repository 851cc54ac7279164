/*
 * Gives groups their command-line words and titles, and parameters their names with the scene. One
 * constant table, with a row for each group, answers the group questions in both directions: a
 * group indexes its row, and a word is searched for and its row number becomes the group.
 */
#include "sound/GroupNames.h"

#include <algorithm>
#include <array>

namespace an1x::sound {
namespace {

// `lockable` decides whether parsing accepts the word and whether the joined list shows it.
struct GroupNaming {
    std::string_view word;
    std::string_view title;
    bool lockable;
};

// Indexed by Group.
constexpr std::array<GroupNaming, kGroupCount> kNamings = {{
    {"name", "Name", false},
    {"voice", "Voice", true},
    {"osc", "Oscillators", true},
    {"mixer", "Mixer", true},
    {"filter", "Filter", true},
    {"filter-eg", "Filter EG", true},
    {"amp", "Amp", true},
    {"amp-eg", "Amp EG", true},
    {"pitch", "Pitch", true},
    {"pitch-eg", "Pitch EG", true},
    {"lfo", "LFO", true},
    {"effects", "Effects", true},
    {"eq", "EQ", true},
    {"arp", "Arp/Seq", true},
    {"matrix", "Controller matrix", true},
    {"freeeg", "Free EG", false},
    {"seq", "Step sequencer", false},
}};

// The index is not checked, so rows must stand in the order of the Group enumerators.
const GroupNaming& NamingOf(Group group) {
    return kNamings[static_cast<std::size_t>(group)];
}

} // namespace

std::string_view GroupWord(Group group) {
    return NamingOf(group).word;
}

bool IsLockableGroup(Group group) {
    return NamingOf(group).lockable;
}

// "osc" is found in row 2 and gives Group::Oscillators; "seq" has a row but is not lockable, so it
// gives nothing, like an unknown word.
std::optional<Group> ParseLockableGroup(std::string_view word) {
    const auto found = std::find_if(kNamings.begin(), kNamings.end(), [&](const GroupNaming& n) {
        return n.lockable && n.word == word;
    });
    if (found == kNamings.end())
        return std::nullopt;
    return static_cast<Group>(found - kNamings.begin());
}

std::string LockableGroupWords(std::string_view separator) {
    std::string words;
    for (const GroupNaming& naming : kNamings) {
        if (!naming.lockable)
            continue;
        // Separators go only between words, with none at either end.
        if (!words.empty())
            words += separator;
        words += naming.word;
    }
    return words;
}

std::string_view GroupTitle(Group group) {
    return NamingOf(group).title;
}

std::string FullName(const Parameter& parameter) {
    switch (parameter.scene) {
    case Scene::First:
        return "Scene 1 " + std::string(parameter.name);
    case Scene::Second:
        return "Scene 2 " + std::string(parameter.name);
    case Scene::Common:
        break;
    }
    return std::string(parameter.name);
}

} // namespace an1x::sound
