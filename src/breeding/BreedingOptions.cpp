/*
 * Clamps the breeding amount and translates between sound sections and their text names, one at a
 * time or as a list.
 */
#include "breeding/BreedingOptions.h"

#include <algorithm>

namespace an1x {
namespace {

// Indexed by BreedingOptions::Index and matched by position with kSoundSections, so the order here
// must follow both.
constexpr std::array<std::string_view, kSoundSectionCount> kNames = {"name",   "common", "freeeg",
                                                                     "scene1", "scene2", "seq"};

} // namespace

void BreedingOptions::SetAmount(int percent) {
    amount_ = std::clamp(percent, 0, kFullAmount);
}

std::string_view SectionName(SoundSection section) {
    return kNames[BreedingOptions::Index(section)];
}

std::optional<SoundSection> ParseSectionName(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    return kSoundSections[static_cast<std::size_t>(found - kNames.begin())];
}

std::string SectionNames(std::string_view separator) {
    std::string names;
    for (const std::string_view name : kNames) {
        if (!names.empty())
            names += separator;
        names += name;
    }
    return names;
}

// Takes "name,seq" as name from 0 to 4, then seq from 5 to the end at 8. An empty item matches no
// name, so an empty list or a trailing comma fails the whole list, while a repeated name just sets
// its bit again.
std::optional<SectionSet> ParseSectionList(std::string_view list) {
    SectionSet sections;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::optional<SoundSection> section =
            ParseSectionName(list.substr(begin, comma - begin));
        if (!section)
            return std::nullopt;
        sections.set(BreedingOptions::Index(*section));
        if (comma == list.size())
            return sections;
        begin = comma + 1;
    }
}

} // namespace an1x
