#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace an1x {

// draw % (span + 1) for an R31 draw (below 2^31) and a span of 0 to 255,
// without a division: a division costs more than everything else a crossing
// does per byte.
//
// With size = span + 1 and c = ceil(2^40 / size), write c * size = 2^40 + e
// (0 <= e < size) and draw = q * size + rem. Then
//     c * draw = q * 2^40 + f,   f = (rem * 2^40 + e * draw) / size,
// and f < 2^40 because e * draw < 2^8 * 2^31 = 2^39. So f is the low 40 bits
// of c * draw, and f * size / 2^40 = rem + e * draw / 2^40 lies in
// [rem, rem + 1/2): its integer part is exactly rem. (The same idea as
// Lemire, Kaser and Kurz, "Faster remainder by direct computation", 2019.)
//
// The table holds c shifted up by 24 bits, so that c * draw taken modulo 2^64
// is f in the top 40 bits; f * size / 2^40 is then the high word of
// (c << 24) * draw * size.
namespace reduce_draw {

inline constexpr int kFractionBits = 40;
inline constexpr int kAlignShift = 64 - kFractionBits;
inline constexpr std::size_t kSpans = 256;

inline constexpr std::array<std::uint64_t, kSpans> kAlignedInverse = [] {
    std::array<std::uint64_t, kSpans> table{};
    for (std::uint64_t size = 1; size <= kSpans; ++size) {
        const std::uint64_t c = ((std::uint64_t{1} << kFractionBits) + size - 1) / size;
        table[size - 1] = c << kAlignShift; // size 1 wraps to 0: every remainder is 0
    }
    return table;
}();

} // namespace reduce_draw

inline std::uint32_t ReduceDraw(std::uint32_t draw, std::uint8_t span) {
    using namespace reduce_draw;
    const std::uint64_t alignedFraction = kAlignedInverse[span] * draw; // f << 24
    const std::uint32_t size = span + 1u;
#if defined(__SIZEOF_INT128__)
    // One widening multiplication: the high word of (f << 24) * size.
    __extension__ typedef unsigned __int128 Wide;
    return static_cast<std::uint32_t>((static_cast<Wide>(alignedFraction) * size) >> 64);
#else
    return static_cast<std::uint32_t>(((alignedFraction >> kAlignShift) * size) >> kFractionBits);
#endif
}

} // namespace an1x
