#pragma once

#include "bank/BankRecords.h"
#include "breeding/options/BreedingOptions.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The amount's share of the distance between two parents' bytes without a
// division: trunc(d * amount / 100) for d of 0 to 255 is (d * m) >> 16 with
// m = ceil(amount * 2^16 / 100). The product overshoots d * amount / 100 by
// less than 256 / 2^16, too little to reach the next whole number, since the
// fraction of d * amount / 100 is at most 99/100. An amount below 100 keeps m
// below 2^16, so that the compiler multiplies 16-bit values eight at a time.
namespace an1x {

namespace reach {

// The compiler picks its 16-bit multiplication only for an m that it reads
// as a 16-bit value, hence a table rather than the formula at each use.
inline constexpr auto kMultipliers = [] {
    std::array<std::uint16_t, BreedingOptions::kFullAmount> multipliers{};
    for (int amount = 0; amount < BreedingOptions::kFullAmount; ++amount)
        multipliers[static_cast<std::size_t>(amount)] =
            static_cast<std::uint16_t>((amount * 65536 + 99) / 100);
    return multipliers;
}();

} // namespace reach

// For an amount of 0 to 99.
inline std::uint16_t ReachMultiplier(int amount) {
    return reach::kMultipliers[static_cast<std::size_t>(amount)];
}

constexpr Byte Reach(Byte distance, std::uint16_t multiplier) {
    return static_cast<Byte>((std::uint32_t{distance} * multiplier) >> 16);
}

namespace reach {

constexpr bool IsExact() {
    for (int amount = 0; amount < BreedingOptions::kFullAmount; ++amount)
        for (int distance = 0; distance < 256; ++distance)
            if (Reach(static_cast<Byte>(distance),
                      kMultipliers[static_cast<std::size_t>(amount)]) != distance * amount / 100)
                return false;
    return true;
}
static_assert(BreedingOptions::kFullAmount == 100 && IsExact());

} // namespace reach

} // namespace an1x
