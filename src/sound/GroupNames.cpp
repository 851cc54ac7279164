/*
 * Gives each parameter group its command-line word, title and menu text, and turns a word back
 * into a group. All of it reads one compile-time table whose row number is the Group's numeric
 * value, so the rows must keep the enum's order. A row's menu key also tells whether the group can
 * be locked: zero means it cannot. FullName alone does without the table and goes by the
 * parameter's scene.
 */
#include "sound/GroupNames.h"

#include <algorithm>
#include <array>

namespace an1x::sound {
namespace {

constexpr char kNoKey = 0;

struct GroupNaming {
    std::string_view word;
    std::string_view title;
    // The letter of the title that the group's menu item marks for the
    // keyboard, its first of that letter; only lockable groups have one.
    char menuKey;
    constexpr bool Lockable() const { return menuKey != kNoKey; }
};

// Indexed by Group; the one list of the groups' words and titles.
constexpr std::array<GroupNaming, kGroupCount> kNamings = {{
    {"name", "Name", kNoKey},
    {"voice", "Voice", 'V'},
    {"osc", "Oscillators", 'O'},
    {"mixer", "Mixer", 'x'},
    {"filter", "Filter", 't'},
    {"filter-eg", "Filter EG", 'E'},
    {"amp", "Amp", 'm'},
    {"amp-eg", "Amp EG", 'G'},
    {"pitch", "Pitch", 'P'},
    {"pitch-eg", "Pitch EG", 'i'},
    {"lfo", "LFO", 'L'},
    {"effects", "Effects", 's'},
    {"eq", "EQ", 'Q'},
    {"arp", "Arp/Seq", 'A'},
    {"matrix", "Controller matrix", 'r'},
    {"freeeg", "Free EG", kNoKey},
    {"seq", "Step sequencer", kNoKey},
}};

// The search is case-sensitive: 'x' is found in "Mixer", 'X' would not be. GroupMenuText relies on
// this check, as it inserts at the found place without testing it.
constexpr bool KeysInTitles() {
    for (const GroupNaming& naming : kNamings)
        if (naming.Lockable() && naming.title.find(naming.menuKey) == std::string_view::npos)
            return false;
    return true;
}
static_assert(KeysInTitles());

const GroupNaming& NamingOf(Group group) {
    return kNamings[static_cast<std::size_t>(group)];
}

} // namespace

std::string_view GroupWord(Group group) {
    return NamingOf(group).word;
}

bool IsLockableGroup(Group group) {
    return NamingOf(group).Lockable();
}

// An exact, case-sensitive match. "freeeg" has a row but no menu key, so it gives nothing, as an
// unknown word does.
std::optional<Group> ParseLockableGroup(std::string_view word) {
    const auto found = std::find_if(kNamings.begin(), kNamings.end(), [&](const GroupNaming& n) {
        return n.Lockable() && n.word == word;
    });
    if (found == kNamings.end())
        return std::nullopt;
    // The row number is the group: "osc" stands in row 2, which is Group::Oscillators.
    return static_cast<Group>(found - kNamings.begin());
}

std::string LockableGroupWords(std::string_view separator) {
    std::string words;
    for (const GroupNaming& naming : kNamings) {
        if (!naming.Lockable())
            continue;
        if (!words.empty())
            words += separator;
        words += naming.word;
    }
    return words;
}

std::string_view GroupTitle(Group group) {
    return NamingOf(group).title;
}

std::string GroupMenuText(Group group) {
    const GroupNaming& naming = NamingOf(group);
    std::string text(naming.title);
    // For "Filter EG" the key 'E' is found at 7, which gives "Filter &EG".
    if (naming.Lockable())
        text.insert(text.find(naming.menuKey), 1, '&');
    return text;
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
