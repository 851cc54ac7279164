/*
 * Makes a child from sound X by moving its parameters towards or away from sound Y. A first pass
 * over the parameter table draws nothing; it only sorts the parameters that differ into queues by
 * kind. The queues are then emptied in a fixed order, taking numbers from the one random source.
 * Moving a queue or adding a draw therefore changes what every later parameter receives.
 */
#include "PlainRecombination.h"

#include "breeding/mutation/LightMutation.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/SoundLayout.h"
#include "sound/PairValue.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace an1x::test {
namespace {

using namespace sound;

// Free EG fractions in 128ths of the distance to Y.
constexpr int kWhole = 128;

// One of 0 to count - 1 from a draw.
int Below(std::uint32_t draw, int count) {
    // The product needs 64 bits, and for a 31-bit draw the result stays below count: a draw of
    // 2^30 with count 5 gives 2.
    return static_cast<int>((std::uint64_t{draw} * static_cast<std::uint64_t>(count)) >> 31);
}

bool SameBytes(const SoundView& x, const SoundView& y, const Parameter& parameter) {
    for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
        if (x.At(k) != y.At(k))
            return false;
    return true;
}

bool IsFixed(const Parameter& parameter, const BreedingOptions& options) {
    return parameter.offset == kModeByte || NeverMutated(parameter) ||
           options.KeepsParameter(parameter);
}

// A number of X, and how far its draw reaches, where it is drawn.
struct Number {
    const Parameter* parameter;
    int x;
    int far;
    int min;
    int max;
};

} // namespace

void PlainRecombine(const SoundCopy& xCopy, const SoundCopy& yCopy, Direction direction,
                    const BreedingOptions& options, bool adjustPitch, RandomSource& random,
                    SoundCopy& child) {
    const SoundCopy paired = PairedWith(xCopy, yCopy);
    const SoundView x(xCopy.sound, xCopy.supplement);
    const SoundView y(paired.sound, paired.supplement);
    // Whatever the steps below skip keeps X's bytes.
    child = xCopy;
    MutableSoundView out(child.sound, child.supplement);
    const bool towards = direction == Direction::Towards;
    // Sorted by what each parameter does, each kind in table order, as the
    // draws come: lists, one-byte numbers, two-byte ones, coarse pitches in
    // octaves, tracks. A follower of a list drawn goes with it.
    std::vector<const Parameter*> lists;
    std::vector<std::pair<const Parameter*, const Parameter*>> followers; // with their list
    std::vector<Number> singles;
    std::vector<Number> pairs;
    std::vector<Number> octaves;
    std::vector<const Parameter*> tracks;
    for (const Parameter& parameter : kParameters) {
        // Parameters that are equal in both sounds use up no draw.
        if (IsFixed(parameter, options) || SameBytes(x, y, parameter))
            continue;
        if (const int index = LeaderIndexOf(parameter); index >= 0) {
            const Parameter& leader = kParameters[static_cast<std::size_t>(index)];
            if (!SameBytes(x, y, leader)) {
                // The list is found only if it was queued earlier in this pass, so it must precede
                // its followers in the table. Without a queued list, as when moving away, the
                // follower keeps X's bytes.
                if (std::ranges::find(lists, &leader) != lists.end())
                    followers.emplace_back(&parameter, &leader);
                continue;
            }
        }
        if (parameter.kind == Kind::List) {
            if (towards)
                lists.push_back(&parameter);
            continue;
        }
        if (parameter.kind == Kind::Points) {
            tracks.push_back(&parameter);
            continue;
        }
        // A leader, if there is one, has equal bytes in X and Y here and is not redrawn, so the
        // range under X also holds for the child.
        const ValueRange range = LegalRange(parameter, x);
        const bool sevenBit = parameter.size != 2 || (IsSevenBit(x.At(parameter.offset + 1u)) &&
                                                      IsSevenBit(y.At(parameter.offset + 1u)));
        if (!range.used || !sevenBit)
            continue;
        const int a = x.Value(parameter);
        const int b = y.Value(parameter);
        // The division truncates toward zero, so the far end rounds towards X.
        const int far = std::clamp(towards ? a + (b - a) * kTowardsQuarters / 4
                                           : a - (b - a) * kAwayQuarters / 4,
                                   range.min, range.max);
        const Number number{&parameter, a, far, range.min, range.max};
        if (adjustPitch && IsCoarsePitch(parameter))
            octaves.push_back(number);
        else
            (parameter.size == 2 ? pairs : singles).push_back(number);
    }
    std::vector<const Parameter*> fromY;
    for (const Parameter* list : lists) {
        const bool taken = random.R31() < (std::uint64_t{1} << 31) * kListFromYPercent / 100;
        out.SetValue(*list, taken ? y.Value(*list) : x.Value(*list));
        if (taken)
            fromY.push_back(list);
    }
    for (const auto& [follower, list] : followers)
        if (std::ranges::find(fromY, list) != fromY.end())
            for (std::size_t k = follower->offset; k < follower->End(); ++k)
                out.At(k) = y.At(k);
    for (auto* numbers : {&singles, &pairs}) {
        for (const Number& n : *numbers) {
            // X's own value may lie outside the range, so both ends are clamped. With x 10 and far
            // 7, the draw picks among 7, 8, 9 and 10; equal ends still use a draw.
            const int low = std::clamp(std::min(n.x, n.far), n.min, n.max);
            const int high = std::clamp(std::max(n.x, n.far), n.min, n.max);
            out.SetValue(*n.parameter, low + Below(random.R31(), high - low + 1));
        }
    }
    for (const Number& n : octaves) {
        // The whole octaves nearest the far end, within the range; none
        // draws nothing.
        const int distance = n.far - n.x;
        // Rounds to the nearest octave: if kOctave is 12, a distance of -20 gives (20 + 6) / 12 =
        // 2, so -2 steps, while 5 gives none.
        int steps = (std::abs(distance) + kOctave / 2) / kOctave * (distance < 0 ? -1 : 1);
        // Rounding up can overshoot the clamped far end, so steps are taken back until the pitch
        // fits.
        while (n.x + steps * kOctave > n.max)
            --steps;
        while (n.x + steps * kOctave < n.min)
            ++steps;
        // Counts up from the lowest octave, so -2 steps can give x - 24, x - 12 or x itself.
        if (steps != 0)
            out.SetValue(*n.parameter, n.x + std::min(steps, 0) * kOctave +
                                           kOctave * Below(random.R31(), std::abs(steps) + 1));
    }
    const int quarters = towards ? kTowardsQuarters : kAwayQuarters;
    for (const Parameter* track : tracks) {
        // One draw serves the whole track, so all its points move by the same share of their
        // distance to Y.
        const int fraction = (towards ? 1 : -1) * Below(random.R31(), kWhole * quarters / 4 + 1);
        for (std::size_t k = track->offset; k < track->End(); ++k) {
            // With x 40 and y 60, a fraction of 64 gives 50 and -64 gives 30. Moving away can
            // leave the range, hence the clamp before narrowing to a byte.
            const int moved = x.At(k) + (y.At(k) - x.At(k)) * fraction / kWhole;
            out.At(k) = static_cast<Byte>(std::clamp(moved, int{track->min}, int{track->max}));
        }
    }
}

} // namespace an1x::test
