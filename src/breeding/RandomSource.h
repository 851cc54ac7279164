#pragma once

#include <array>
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
    // for the multiplication before it; here six lanes run six states apart,
    // each jumping six steps at a time, so that their multiplications
    // overlap (with more, the lanes and what `use` needs no longer fit the
    // registers). `use` must not touch this source; it is taken
    // by value, like the standard algorithms' function objects, so that what
    // it holds can stay in registers.
    template <typename Use> void ForEachR31(std::size_t count, Use use);

    std::uint64_t State() const { return state_; }

    // n R31 steps at once: S_{k+n} = multiplier * S_k + increment (mod 2^64).
    struct Jump {
        std::uint64_t multiplier = 1;
        std::uint64_t increment = 0;
        constexpr std::uint64_t From(std::uint64_t state) const {
            return state * multiplier + increment;
        }
        // This jump, then `next`.
        constexpr Jump Then(const Jump& next) const {
            return {multiplier * next.multiplier, next.From(increment)};
        }
    };

    // The R31 values that the next `Count` calls of R31 would give from
    // `state`, each to be read alone without making the calls before it:
    // whole parameters read a few draws of a crossing after its kernel.
    template <std::size_t Count> class Lookahead {
    public:
        constexpr Lookahead() {
            Jump jump;
            for (Jump& ahead : jumps_)
                ahead = jump = jump.Then(R31Steps(1));
        }
        // The value of call k (from 0) after `state`.
        constexpr std::uint32_t At(std::uint64_t state, std::size_t k) const {
            return R31Value(jumps_[k].From(state));
        }

    private:
        std::array<Jump, Count> jumps_{};
    };

private:
    static constexpr std::uint64_t kR31Multiplier = (std::uint64_t{346} << 32) | 20021u;
    static constexpr std::size_t kLanes = 6;

    // By squaring, so that it is cheap for any n.
    static constexpr Jump R31Steps(std::uint64_t steps) {
        Jump jump;
        for (Jump power{kR31Multiplier, 1}; steps != 0; steps >>= 1, power = power.Then(power))
            if (steps & 1)
                jump = jump.Then(power);
        return jump;
    }
    static constexpr std::uint32_t R31Value(std::uint64_t state) {
        return static_cast<std::uint32_t>(state >> 32) & 0x7FFF'FFFFu;
    }

    std::uint64_t state_;
};

template <typename Use> void RandomSource::ForEachR31(std::size_t count, Use use) {
    // The lanes hold 2S (mod 2^64), which follows the same steps with twice
    // the increment and has the R31 value as its top 31 bits: one shift
    // instead of a shift and a mask. Its lost top bit is why the final state
    // is jumped to from the first.
    constexpr Jump kAcross = R31Steps(kLanes);
    constexpr Jump kDoubledAcross{kAcross.multiplier, 2 * kAcross.increment};
    constexpr int kValueShift = 33;
    constexpr auto kFirst = [] {
        std::array<Jump, kLanes> first;
        for (std::size_t j = 0; j < kLanes; ++j)
            first[j] = R31Steps(j + 1);
        return first;
    }();
    std::uint64_t lane[kLanes];
    for (std::size_t j = 0; j < kLanes; ++j)
        lane[j] = 2 * kFirst[j].From(state_);
    std::size_t k = 0;
    for (; k + kLanes <= count; k += kLanes) {
        for (std::size_t j = 0; j < kLanes; ++j)
            use(k + j, static_cast<std::uint32_t>(lane[j] >> kValueShift));
        for (std::uint64_t& doubled : lane)
            doubled = kDoubledAcross.From(doubled);
    }
    for (std::size_t j = 0; k < count; ++j, ++k)
        use(k, static_cast<std::uint32_t>(lane[j] >> kValueShift));
    state_ = R31Steps(count).From(state_);
}

} // namespace an1x
