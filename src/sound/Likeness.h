#pragma once

#include "sound/SoundView.h"

// Where a sound lies among the sounds it came from, for the offspring map.
//
// Each number parameter is one axis, measured in its legal range, so that a
// move across the whole range counts 1 whatever the parameter. A list
// parameter whose parents differ is one axis from parent 1's item (0) to
// parent 2's (1); a list item that neither parent has is a step of 1 on an
// axis of its own, off the way between them. The name and the free EG's
// points do not count.
namespace an1x::sound {

struct Likeness {
    double across = 0;
    double up = 0;
};

// A child of a crossing: `across` is how far it went from parent 1 toward
// parent 2 (0 at parent 1, 1 at parent 2: the projection onto the line
// between them), `up` how far it lies off that line, in distances between
// the parents. Parent 2 is given as the crossing met it, its scenes paired
// with parent 1's. Parents that are alike have no line: the child then lies
// at 0, as far up as it lies from them.
Likeness BetweenParents(const SoundView& child, const SoundView& parent1, const SoundView& parent2);

// A variation of one parent: `across` is the share of the parameters that
// changed, `up` how big those changes are on average (a new list item
// counts as a whole range).
Likeness AroundParent(const SoundView& child, const SoundView& parent);

} // namespace an1x::sound
