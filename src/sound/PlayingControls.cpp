/*
 * Builds a list of control names from the parameter table, folding names that differ only in their
 * first number into one range. Each kept name is split around that number and compared with the
 * series found so far, either widening one or starting another. The series are joined into text
 * only after the whole table is read, so the order is that of first appearance.
 */
#include "sound/PlayingControls.h"

#include "sound/ParameterTable.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace an1x::sound {
namespace {

// A name split around its first number: "Ctrl Matrix ", 3, " Source".
struct NumberedName {
    std::string before;
    int number = -1; // none
    std::string after;
};

// Only the first run of digits counts: "VCO1 PW Depth" gives "VCO", 1, " PW Depth", and later
// digits stay in the last part.
NumberedName Split(std::string_view name) {
    // The cast matters: isdigit is undefined for a negative char.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(name.begin(), name.end(), isDigit);
    if (first == name.end())
        return {std::string(name), -1, {}};
    const auto end = std::find_if_not(first, name.end(), isDigit);
    return {std::string(name.begin(), first), std::stoi(std::string(first, end)),
            std::string(end, name.end())};
}

// One series: the numbers of the names that share the rest.
struct Series {
    NumberedName name;
    int lowest;
    int highest;
};

std::string Folded(const Series& series) {
    if (series.name.number < 0)
        return series.name.before;
    // Gaps are not shown: 1, 2 and 5 become "1-5".
    const std::string numbers =
        series.lowest == series.highest
            ? std::to_string(series.lowest)
            : std::to_string(series.lowest) + "-" + std::to_string(series.highest);
    return series.name.before + numbers + series.name.after;
}

} // namespace

std::vector<std::string> PlayingControlNames() {
    std::vector<Series> series;
    for (const Parameter& parameter : kParameters) {
        if (!parameter.playing || parameter.scene == Scene::Second)
            continue;
        NumberedName name = Split(parameter.name);
        const auto same = std::find_if(series.begin(), series.end(), [&](const Series& known) {
            // An incoming name without a number matches nothing and gets its own entry.
            return name.number >= 0 && known.name.before == name.before &&
                   known.name.after == name.after;
        });
        if (same == series.end()) {
            const int number = name.number;
            series.push_back({std::move(name), number, number});
            continue;
        }
        same->lowest = std::min(same->lowest, name.number);
        same->highest = std::max(same->highest, name.number);
    }
    std::vector<std::string> names;
    names.reserve(series.size());
    for (const Series& one : series)
        names.push_back(Folded(one));
    return names;
}

} // namespace an1x::sound
