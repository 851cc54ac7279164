#pragma once

#include <cstdint>

namespace an1x {

// a % d for a divisor fixed in advance, by two multiplications instead of a
// division (Lemire, Kaser and Kurz, "Faster remainder by direct computation",
// 2019): exact for every 32-bit a and every d from 1 to 2^32 - 1. Whole
// parameters and mutation reduce a draw into a range that a plan knows
// before the draws, so the division is paid once a plan, not once a draw.
class FastModulo {
public:
    constexpr FastModulo() = default;
    constexpr explicit FastModulo(std::uint32_t divisor)
        : multiplier_(UINT64_C(0xFFFFFFFFFFFFFFFF) / divisor + 1), divisor_(divisor) {}

    std::uint32_t operator()(std::uint32_t value) const {
#if defined(__SIZEOF_INT128__)
        __extension__ typedef unsigned __int128 Wide;
        const std::uint64_t fraction = multiplier_ * value;
        return static_cast<std::uint32_t>((static_cast<Wide>(fraction) * divisor_) >> 64);
#else
        return value % divisor_;
#endif
    }

    constexpr std::uint32_t Divisor() const {
        return divisor_;
    }

private:
    std::uint64_t multiplier_ = 0;
    std::uint32_t divisor_ = 1;
};

} // namespace an1x
