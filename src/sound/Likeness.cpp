/*
 * Measures a child sound against its parents for plotting. Both functions walk the parameter
 * table, skip what does not count and scale number moves by the legal range. With two parents the
 * moves become axes for a projection; with one they are counted and averaged.
 */
#include "sound/Likeness.h"

#include "sound/ParameterTable.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace an1x::sound {
namespace {

// Requiring max above min also keeps Range from being 0 where it divides.
bool Counts(const Parameter& parameter) {
    return (parameter.kind == Kind::Number || parameter.kind == Kind::List) &&
           parameter.max > parameter.min;
}

double Range(const Parameter& parameter) {
    return parameter.max - parameter.min;
}

// One axis: where the child lies on it and where parent 2 does, parent 1
// being the origin.
struct Axis {
    double child;
    double parent2;
};

// A number gives one axis, a list up to two.
constexpr std::size_t kMaxAxes = 2 * kParameters.size();

} // namespace

Likeness BetweenParents(const SoundView& child, const SoundView& parent1,
                        const SoundView& parent2) {
    std::array<Axis, kMaxAxes> axes;
    std::size_t count = 0;
    for (const Parameter& parameter : kParameters) {
        if (!Counts(parameter))
            continue;
        const int c = child.Value(parameter);
        const int p1 = parent1.Value(parameter);
        const int p2 = parent2.Value(parameter);
        if (parameter.kind == Kind::Number) {
            axes[count++] = {(c - p1) / Range(parameter), (p2 - p1) / Range(parameter)};
            continue;
        }
        // With parents at items 2 and 5, child 5 gives (1, 1) then (0, 0), while child 7 gives (0,
        // 1) then (1, 0).
        if (p1 != p2)
            axes[count++] = {c == p2 ? 1.0 : 0.0, 1.0};
        axes[count++] = {c != p1 && c != p2 ? 1.0 : 0.0, 0.0};
    }
    double along = 0;
    double apart = 0;
    for (std::size_t i = 0; i < count; ++i) {
        along += axes[i].child * axes[i].parent2;
        apart += axes[i].parent2 * axes[i].parent2;
    }
    // Not clamped: a child beyond parent 2 gets more than 1, one on the far side of parent 1 less
    // than 0.
    const double across = apart > 0 ? along / apart : 0;
    double off = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double rest = axes[i].child - across * axes[i].parent2;
        off += rest * rest;
    }
    // If the parents differ by 0.5 on one axis and the child lies 0.25 along it and 0.25 along
    // another, the result is 0.5 across and 0.5 up.
    return {across, apart > 0 ? std::sqrt(off / apart) : std::sqrt(off)};
}

Likeness AroundParent(const SoundView& child, const SoundView& parent) {
    int counted = 0;
    int changed = 0;
    double sizes = 0;
    for (const Parameter& parameter : kParameters) {
        if (!Counts(parameter))
            continue;
        ++counted;
        const int moved = child.Value(parameter) - parent.Value(parameter);
        if (moved == 0)
            continue;
        ++changed;
        sizes += parameter.kind == Kind::List ? 1.0 : std::abs(moved) / Range(parameter);
    }
    // Without this return the average below would divide by 0.
    if (changed == 0)
        return {};
    return {static_cast<double>(changed) / counted, sizes / changed};
}

} // namespace an1x::sound
