#pragma once

#include <cstddef>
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

    // Hands the next `count` R31 values to use(index, value), in order, and
    // leaves the state where `count` calls of R31 would. Each R31 step waits
    // for the multiplication before it; here four lanes run four states
    // apart, each jumping four steps at a time, so that their
    // multiplications overlap. `use` must not touch this source; it is taken
    // by value, like the standard algorithms' function objects, so that what
    // it holds can stay in registers.
    template <typename Use> void ForEachR31(std::size_t count, Use use);

    std::uint64_t State() const { return state_; }

private:
    // n R31 steps at once: S_{k+n} = multiplier * S_k + increment (mod 2^64).
    struct Jump {
        std::uint64_t multiplier = 1;
        std::uint64_t increment = 0;
        constexpr std::uint64_t From(std::uint64_t state) const {
            return state * multiplier + increment;
        }
    };

    static constexpr std::uint64_t kR31Multiplier = (std::uint64_t{346} << 32) | 20021u;
    static constexpr std::size_t kLanes = 4;

    static constexpr Jump R31Steps(std::size_t steps) {
        Jump jump;
        for (std::size_t i = 0; i < steps; ++i)
            jump = {jump.multiplier * kR31Multiplier, jump.increment * kR31Multiplier + 1u};
        return jump;
    }
    static constexpr std::uint32_t R31Value(std::uint64_t state) {
        return static_cast<std::uint32_t>(state >> 32) & 0x7FFF'FFFFu;
    }

    std::uint64_t state_;
};

template <typename Use> void RandomSource::ForEachR31(std::size_t count, Use use) {
    constexpr Jump kOne = R31Steps(1), kTwo = R31Steps(2), kThree = R31Steps(3);
    constexpr Jump kAcross = R31Steps(kLanes);
    // Lane j holds the state of draw k + j while draws k to k + 3 are handed out.
    std::uint64_t lane[kLanes] = {kOne.From(state_), kTwo.From(state_), kThree.From(state_),
                                  kAcross.From(state_)};
    std::uint64_t last = state_;
    std::size_t k = 0;
    for (; k + kLanes <= count; k += kLanes) {
        for (std::size_t j = 0; j < kLanes; ++j)
            use(k + j, R31Value(lane[j]));
        last = lane[kLanes - 1];
        for (std::uint64_t& state : lane)
            state = kAcross.From(state);
    }
    for (std::size_t j = 0; k < count; ++j, ++k) {
        use(k, R31Value(lane[j]));
        last = lane[j];
    }
    state_ = last;
}

} // namespace an1x
