/*
 * Keeps each jump size's percentage, command-line name and menu label in one table, and scales
 * mutation strengths by that percentage.
 */
#include "breeding/climbing/JumpSize.h"

#include "breeding/options/BreedingOptions.h"

#include <algorithm>
#include <cstddef>

namespace an1x {
namespace {

constexpr int kPercent = 100;

struct JumpWords {
    int percent;
    std::string_view name;
    std::string_view label;
};

// Rows must stand in the order of JumpSize's enumerators, since WordsOf indexes by the enum's
// value.
constexpr std::array<JumpWords, kJumpSizes.size()> kWords = {{
    {50, "smaller", "Smaller jumps"},
    {100, "normal", "Normal"},
    {200, "bigger", "Bigger jumps"},
    {300, "much-bigger", "Much bigger"},
}};

const JumpWords& WordsOf(JumpSize jump) {
    return kWords[static_cast<std::size_t>(jump)];
}

} // namespace

int JumpPercent(JumpSize jump) {
    return WordsOf(jump).percent;
}

int Scaled(int percent, JumpSize jump) {
    if (percent <= 0)
        return 0;
    // The division truncates, so the lower bound keeps a positive strength from vanishing: 1 at
    // Smaller gives 0, raised to 1; 50 at MuchBigger gives 150, cut to 100.
    return std::clamp(percent * JumpPercent(jump) / kPercent, 1, kPercent);
}

std::string_view JumpName(JumpSize jump) {
    return WordsOf(jump).name;
}

std::optional<JumpSize> ParseJumpName(std::string_view name) {
    const std::string word = LowerCase(name);
    for (const JumpSize jump : kJumpSizes)
        if (JumpName(jump) == word)
            return jump;
    return std::nullopt;
}

std::string_view JumpLabel(JumpSize jump) {
    return WordsOf(jump).label;
}

} // namespace an1x
