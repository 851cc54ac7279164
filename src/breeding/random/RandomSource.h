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
    // 31 bits from a 64-bit step of the whole state. Inline, as some
    // loops draw one at a time (a mutation fitting followers into their
    // ranges), where a call would keep the state in memory between draws.
    std::uint32_t R31() {
        state_ = R31Steps(1).From(state_);
        return R31Value(state_);
    }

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

    // The value that call k (from 0) of R31 would give after a state, to be
    // read alone without making the calls before it: whole parameters read a
    // few draws of a crossing after its kernel. It jumps the doubled state,
    // as ForEachR31's lanes do, so that a comparison needs no shift or mask.
    class DrawAhead {
    public:
        constexpr DrawAhead() = default;
        constexpr explicit DrawAhead(std::size_t k) : jump_(Doubled(R31Steps(k + 1))) {}

        constexpr std::uint32_t From(std::uint64_t state) const {
            return static_cast<std::uint32_t>(jump_.From(2 * state) >> kDoubledValueShift);
        }
        // Whether From(state) < bound, for a bound below 2^31.
        constexpr bool Below(std::uint64_t state, std::uint32_t bound) const {
            return jump_.From(2 * state) < std::uint64_t{bound} << kDoubledValueShift;
        }

    private:
        Jump jump_;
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
    // 2S (mod 2^64) follows the same steps with twice the increment and has
    // the R31 value of S as its top 31 bits.
    static constexpr Jump Doubled(const Jump& jump) {
        return {jump.multiplier, 2 * jump.increment};
    }
    static constexpr int kDoubledValueShift = 33;

    std::uint64_t state_;
};

template <typename Use> void RandomSource::ForEachR31(std::size_t count, Use use) {
    // The lanes hold 2S (mod 2^64): one shift instead of a shift and a mask.
    // Its lost top bit is why the final state is jumped to from the first.
    constexpr Jump kDoubledAcross = Doubled(R31Steps(kLanes));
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
            use(k + j, static_cast<std::uint32_t>(lane[j] >> kDoubledValueShift));
        for (std::uint64_t& doubled : lane)
            doubled = kDoubledAcross.From(doubled);
    }
    for (std::size_t j = 0; k < count; ++j, ++k)
        use(k, static_cast<std::uint32_t>(lane[j] >> kDoubledValueShift));
    state_ = R31Steps(count).From(state_);
}

} // namespace an1x
