/*
 * Steps the state's low word modulo 2^32 and keeps its high word.
 */
#include "breeding/random/RandomSource.h"

namespace an1x {
namespace {

constexpr std::uint32_t kR15Multiplier = 22695477u;
constexpr std::uint64_t kLowWordMask = 0xFFFF'FFFFu;

} // namespace

RandomSource::RandomSource(std::uint64_t startValue) : state_(startValue) {
    R15();
}

std::uint32_t RandomSource::R15() {
    const auto low = static_cast<std::uint32_t>(state_ & kLowWordMask) * kR15Multiplier + 1u;
    state_ = (state_ & ~kLowWordMask) | low;
    // From state 1, low is 22695478 and the result 346.
    return (low >> 16) & 0x7FFFu;
}

} // namespace an1x
