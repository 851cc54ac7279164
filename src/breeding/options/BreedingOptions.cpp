/*
 * Turns comma-separated words into bit sets of sections, groups and single parameters, and sets
 * back into text, and decides which parameters stay the first parent's. The list parsers split at
 * commas, lower the case of each item and set one bit per match, so a repeated item changes
 * nothing. They are all or nothing: one item that matches no name discards the whole result.
 */
#include "breeding/options/BreedingOptions.h"

#include "breeding/options/SoundLayout.h"
#include "sound/GroupNames.h"

#include <algorithm>

namespace an1x {
namespace {

// Must stay in the order of the enum and of kSoundSections: a name's position here is used as the
// index into both.
constexpr std::array<std::string_view, kSoundSectionCount> kNames = {"name",   "common", "freeeg",
                                                                     "scene1", "scene2", "seq"};

} // namespace

std::string LowerCase(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        // Only A to Z change, whatever the locale; bytes above 127 pass through as they are.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lower;
}

void BreedingOptions::SetAmount(int percent) {
    amount_ = std::clamp(percent, 0, kFullAmount);
}

bool BreedingOptions::KeepsGroupOf(const sound::Parameter& parameter) const {
    return KeepsGroup(parameter.group) ||
           (parameter.group == sound::Group::FreeEg && Keeps(SoundSection::FreeEg));
}

bool BreedingOptions::KeepsParameter(const sound::Parameter& parameter) const {
    // The section is judged by the parameter's first byte; any one of the three reasons is enough.
    return Keeps(SectionAt(parameter.offset)) || KeepsGroupOf(parameter) || Locks(parameter);
}

std::string_view SectionName(SoundSection section) {
    return kNames[BreedingOptions::Index(section)];
}

std::optional<SoundSection> ParseSectionName(std::string_view name) {
    // The match is exact, so a caller that accepts any case lowers the word first, as
    // ParseKeepList does.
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

std::optional<SectionSet> ParseSectionList(std::string_view list) {
    const std::optional<KeptParts> kept = ParseKeepList(list);
    // A group word is valid to ParseKeepList, so a list such as "scene1,osc" has to be turned down
    // here.
    if (!kept || kept->groups.any())
        return std::nullopt;
    return kept->sections;
}

std::optional<KeptParts> ParseKeepList(std::string_view list) {
    KeptParts kept;
    std::size_t begin = 0;
    while (true) {
        // Without a further comma, find gives npos and min makes it the list's size, which marks
        // the last item. After a trailing comma begin equals that size, so one more, empty item is
        // read.
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string word = LowerCase(list.substr(begin, comma - begin));
        if (const std::optional<SoundSection> section = ParseSectionName(word))
            kept.sections.set(BreedingOptions::Index(*section));
        else if (const std::optional<sound::Group> group = sound::ParseLockableGroup(word))
            kept.groups.set(BreedingOptions::GroupIndex(*group));
        else
            return std::nullopt;
        if (comma == list.size())
            return kept;
        begin = comma + 1;
    }
}

std::optional<ParameterSet> ParseLockList(std::string_view list, std::string& unknown) {
    ParameterSet locks;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        std::string_view item = list.substr(begin, comma - begin);
        item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
        // If only spaces were there, the item is empty by now: npos + 1 wraps to 0 and nothing
        // more is removed. For "ab  " the last letter is at 1, so 4 - 2 = 2 characters go.
        item.remove_suffix(item.size() - std::min(item.find_last_not_of(' ') + 1, item.size()));
        const std::string word = LowerCase(item);
        const auto found = std::ranges::find_if(sound::kParameters, [&word](const auto& parameter) {
            return LowerCase(sound::FullName(parameter)) == word;
        });
        if (found == sound::kParameters.end()) {
            // Reported trimmed but in the user's own case.
            unknown = item;
            return std::nullopt;
        }
        locks.set(sound::ParameterIndex(*found));
        if (comma == list.size())
            return locks;
        begin = comma + 1;
    }
}

std::string LockList(const ParameterSet& locks) {
    std::string list;
    for (std::size_t index = 0; index < locks.size(); ++index) {
        if (!locks[index])
            continue;
        if (!list.empty())
            list += ',';
        list += sound::FullName(sound::kParameters[index]);
    }
    return list;
}

std::string KeepWords(std::string_view separator) {
    return SectionNames(separator) + std::string(separator) + sound::LockableGroupWords(separator);
}

} // namespace an1x
