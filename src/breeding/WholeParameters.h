#pragma once

#include "bank/BankRecords.h"
#include "breeding/BreedingOptions.h"
#include "sound/ParameterTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace an1x {

struct ParentSound;
struct ChildSound;

// Crossing by whole parameters, worked out once for a parent pair. The
// byte draws are made as ever; afterwards three kinds of step rewrite
// parameters of the child from the raw draw of each one's first byte:
// - Choice: a list, parent 2's value when the draw, scaled onto 0 to 199,
//   lies below the amount (so 50/50 at 100 %), else parent 1's;
// - Follow: a parameter whose meaning depends on a list (the effect
//   parameters on their effect's type), the bytes of the parent whose list
//   value the child took;
// - Pair: a two-byte number, one value between the parents' values (the
//   amount narrowing it towards parent 1, as for a byte), the draw scaled
//   onto the range, stored as hi * 128 + lo.
// Kept parameters have no step, as their bytes are parent 1's already, nor
// has a list whose parents agree.
struct ChoiceStep {
    std::uint16_t offset; // record offset
    std::uint16_t draw;   // index of the raw draw it reads
    std::uint16_t reach;  // parent 2 when the scaled draw lies below it
    Byte first;
    Byte second;
};

struct FollowStep {
    std::uint16_t offset;
    std::uint16_t size;
    std::uint16_t leader; // the Choice step it follows
    std::uint16_t first;  // the parents' bytes, packed high byte first
    std::uint16_t second;
};

struct PairStep {
    std::uint16_t offset;
    std::uint16_t draw;
    std::uint32_t low;
    std::uint32_t values; // how many values the range holds
};

namespace whole {

constexpr std::size_t CountOf(bool (*counted)(const sound::Parameter&)) {
    std::size_t count = 0;
    for (const sound::Parameter& parameter : sound::kParameters)
        count += counted(parameter) ? 1 : 0;
    return count;
}

inline constexpr std::size_t kMaxChoices =
    CountOf([](const sound::Parameter& p) { return p.kind == sound::Kind::List; });
inline constexpr std::size_t kMaxFollows =
    CountOf([](const sound::Parameter& p) { return sound::LeaderIndexOf(p) >= 0; });
inline constexpr std::size_t kMaxPairs =
    CountOf([](const sound::Parameter& p) { return p.IsPair(); });

} // namespace whole

struct WholePlan {
    std::array<ChoiceStep, whole::kMaxChoices> choices;
    std::array<FollowStep, whole::kMaxFollows> follows;
    std::array<PairStep, whole::kMaxPairs> pairs;
    std::size_t choiceCount = 0;
    std::size_t followCount = 0;
    std::size_t pairCount = 0;

    bool Empty() const { return choiceCount + followCount + pairCount == 0; }
};

// Where parent 2's scenes are read from for the child's first and second
// scene (the halves may be paired crosswise or doubled).
struct PairedScenes {
    std::size_t forScene1;
    std::size_t forScene2;
};

// The steps for one pair.
void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, PairedScenes scenes, WholePlan& plan);

// Rewrites the child's parameters from the raw draws of its crossing, read
// ahead from the random state before the crossing's first draw.
void ApplyWhole(const WholePlan& plan, std::uint64_t stateBefore, const ChildSound& child);

} // namespace an1x
