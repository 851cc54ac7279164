#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/BreedingOptions.h"
#include "breeding/RandomSource.h"
#include "sound/Parameter.h"

#include <optional>
#include <string_view>

namespace an1x {

// How far a mutation strays from its parent, in whole percent: each
// parameter changes with probability `rate`, a number by up to `depth` of
// its legal range either way.
struct MutationStrength {
    int rate = 20;
    int depth = 25;
    bool operator==(const MutationStrength&) const = default;
};

inline constexpr MutationStrength kGentle{10, 10};
inline constexpr MutationStrength kMedium{20, 25};
inline constexpr MutationStrength kWild{50, 60};

// Whether a mutation leaves a parameter as the parent has it: the name and
// the controls a player relies on (listed at MutateRun).
bool NeverMutated(const sound::Parameter& parameter);

// The command-line and menu names: gentle, medium, wild.
[[nodiscard]] std::optional<MutationStrength> ParseStrengthName(std::string_view name);
// The name of a strength that has one, or nothing for another.
std::optional<std::string_view> StrengthName(const MutationStrength& strength);

// Fills all 128 offspring slots with variations of `slot` of `bank`, clears
// their extensionA records as a run does, and names each child after its
// parent and its number. Parameters of the kept sections and groups of
// `options` stay as they are, and so does every control a player relies on
// (the name, category, scene select, layer mode, split point, poly mode,
// pitch bend ranges, arp/seq switch, the controller matrix's sources and
// destinations). A number moves by a uniform draw within the depth, kept
// inside its legal range; a list takes another legal item; each free EG
// point is a number of its own. With `adjustPitch`, the pitch bytes are
// snapped as in a crossing.
void MutateRun(const CAN1xEditDoc& bank, int slot, CAN1xEditDoc& offspring,
               const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
               RandomSource& random);

} // namespace an1x
