#pragma once

#include "bank/BankRecords.h"
#include "breeding/BreedingOptions.h"
#include "sound/ParameterTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace an1x {

struct ParentSound;
struct ChildSound;

// Crossing by whole parameters, worked out once for a parent pair. The
// byte draws are made as ever; afterwards each step below rewrites one
// parameter of the child from the raw draw of its first byte:
// - Pair: a two-byte number, one value between the parents' values (the
//   amount narrowing it towards parent 1, as for a byte), hi * 128 + lo;
// - Choice: a list, parent 2's value when the draw modulo 200 lies below the
//   amount (so 50/50 at 100 %), else parent 1's;
// - Follow: a parameter whose meaning depends on a list (the effect
//   parameters on their effect's type), the value of the parent whose
//   list value the child took.
// Kept parameters have no step: their bytes are parent 1's already.
struct WholeStep {
    enum class Rule : std::uint8_t { Pair, Choice, Follow };
    Rule rule;
    std::uint8_t size;
    std::uint16_t offset; // record offset of the first byte
    std::uint16_t draw;   // index of the raw draw it reads
    std::uint16_t low;    // Pair: the range of values
    std::uint16_t span;   // Pair: high - low
    std::uint16_t first;  // Choice, Follow: parent 1's value
    std::uint16_t second; // Choice, Follow: parent 2's value
    std::uint16_t leader; // Follow: the Choice step it follows
    std::uint16_t reach;  // Choice: parent 2 when draw % 200 < reach
};

inline constexpr std::size_t kMaxWholeSteps = sound::kParameters.size();

struct WholePlan {
    std::array<WholeStep, kMaxWholeSteps> steps;
    std::size_t count = 0;
};

// Maps a record offset of the child to the one parent 2's value is read
// from (another scene where the halves are paired crosswise).
using PairedOffset = std::function<std::size_t(std::size_t)>;

// The steps for one pair; `kept` says whether a record offset is kept.
void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, const PairedOffset& paired,
               const std::function<bool(std::size_t)>& kept, WholePlan& plan);

// Rewrites the child's parameters from the raw draws, indexed by draw.
void ApplyWhole(const WholePlan& plan, const std::uint32_t* draws, const ChildSound& child);

} // namespace an1x
