#pragma once

#include "breeding/mutation/Mutation.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace an1x::cli {

namespace detail {

// A line of help put together while the program compiles, so that an
// option's help (a string_view) can be written from a table's numbers.
struct HelpLine {
    std::array<char, 320> text{};
    std::size_t size = 0;

    constexpr void Put(std::string_view part) {
        for (const char c : part)
            text[size++] = c;
    }
    constexpr void Put(int number) {
        std::array<char, 12> digits{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count != 0)
            text[size++] = digits[--count];
    }
};

constexpr std::string_view NameOf(const MutationStrength& strength) {
    for (const NamedStrength& named : kNamedStrengths)
        if (named.strength == strength)
            return named.name;
    return {};
}

// "how far the children stray (default medium): gentle changes 10 percent of
// the parameters by up to 10 percent of their range, medium 20 by up to 25,
// wild 50 by up to 60"
constexpr HelpLine StrengthHelpLine() {
    HelpLine line;
    line.Put("how far the children stray (default ");
    line.Put(NameOf(kDefaultStrength));
    line.Put("): ");
    const std::size_t count = std::size(kNamedStrengths);
    for (std::size_t i = 0; i < count; ++i) {
        const NamedStrength& named = kNamedStrengths[i];
        line.Put(i == 0 ? "" : ", ");
        line.Put(named.name);
        line.Put(i == 0 ? " changes " : " ");
        line.Put(named.strength.rate);
        line.Put(i == 0 ? " percent of the parameters by up to " : " by up to ");
        line.Put(named.strength.depth);
        line.Put(i == 0 ? " percent of their range" : "");
    }
    return line;
}

inline constexpr HelpLine kStrengthHelpLine = StrengthHelpLine();

} // namespace detail

// The help of --strength, from the named strengths' numbers.
inline constexpr std::string_view kStrengthHelp{detail::kStrengthHelpLine.text.data(),
                                                detail::kStrengthHelpLine.size};

} // namespace an1x::cli
