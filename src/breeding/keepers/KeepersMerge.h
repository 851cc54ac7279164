#pragma once

#include "breeding/keepers/Keepers.h"

#include <cstddef>

namespace an1x {

struct MergedKeepers {
    Keepers keepers;
    // Sounds the change added that found no room: `onto` was fuller.
    std::size_t dropped = 0;
};

// Makes the change that took the keepers from `base` to `target` to other
// keepers, `onto`: the keepers file as another copy of the program has
// changed it since, or an older step of the history. Keepers are told apart
// by their content (the k-th keeper of the same sound in one list is the
// k-th in the other):
//
// - a keeper of `base` that `target` no longer has is removed from `onto`,
//   when it is still there (of several keepers of one sound, the first);
// - a keeper that `target` has and `base` had not is added before the
//   keeper that follows it in `target` and stays in its place (found in
//   `onto`), or at the end when none does: a keep appends, an undone removal
//   puts the keeper back in its place;
// - a keeper the change moved (the fewest keepers that, taken out, leave the
//   others in their order) goes where an added one would;
// - every other keeper stays where `onto` has it, so the other copy's
//   keepers and moves stand.
//
// So `onto` equal to `base` gives `target`, and `base` equal to `target`
// gives `onto`. Added keepers past the capacity are dropped and counted.
MergedKeepers MergeKeepers(const Keepers& base, const Keepers& target, const Keepers& onto);

// The keepers of `mine` that `theirs` has too, in `mine`'s order: of each
// sound as many as both have; around `mine`'s bank.
Keepers SharedKeepers(const Keepers& mine, const Keepers& theirs);

} // namespace an1x
