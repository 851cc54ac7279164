#pragma once

#include <cstdint>

namespace an1x {

// The program's one pseudo-random generator. Its exact sequence is part of
// what the program promises: the same actions after start-up breed the same
// offspring on every platform. The state is a 64-bit number S with two
// outputs that share its low word.
class RandomSource {
public:
    // The desktop program always starts from 1.
    static constexpr std::uint64_t kDefaultStartValue = 1;

    // Sets S to `startValue` and throws one R15 value away, as start-up does.
    explicit RandomSource(std::uint64_t startValue = kDefaultStartValue);

    // 15 bits from a 32-bit step of the low word; the high word is untouched.
    std::uint32_t R15();
    // 31 bits from a 64-bit step of the whole state.
    std::uint32_t R31();

    std::uint64_t State() const { return state_; }

private:
    std::uint64_t state_;
};

} // namespace an1x
