#pragma once

#include "bank/BankRecords.h"

#include <algorithm>
#include <array>
#include <cstddef>

// Byte loops in blocks of 16, the width of a vector register on every x86-64
// and ARM64 processor: the compiler turns a loop over one block into a few
// vector instructions, and no byte is left for a loop of its own at a run's
// end, because the last block of a run ends at the run's end and reaches back
// into the block before it. A run shorter than a block reaches past its end
// instead, so its caller must own the 16 bytes from its start.
namespace an1x::blocks {

inline constexpr std::size_t kBlock = 16;
using Block = std::array<Byte, kBlock>;

inline Block Load(const Byte* from) {
    Block block;
    std::copy_n(from, kBlock, block.begin());
    return block;
}

inline void Store(const Block& block, Byte* to) {
    std::copy_n(block.begin(), kBlock, to);
}

// Calls use(i) for the start i of every block of a run of `size` bytes. (One
// call, inside the loop, so that the compiler vectorizes the last block too.)
template <typename Use> void ForEach(std::size_t size, Use use) {
    const std::size_t last = size < kBlock ? 0 : size - kBlock;
    for (std::size_t i = 0; i < size; i += kBlock)
        use(std::min(i, last));
}

} // namespace an1x::blocks
