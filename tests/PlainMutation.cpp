#include "PlainMutation.h"

#include "breeding/options/SoundLayout.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace an1x::test {
namespace {

using namespace sound;

constexpr int kOctave = 12;
// A free EG track's shape: five control points, 48 points apart.
constexpr int kSpan = 48;
constexpr int kControls = 5;

struct Range {
    int min;
    int max;
    bool used = true;
};

bool IsCoarsePitch(const Parameter& parameter) {
    for (const std::size_t pitch : kPitchOffsets)
        if (parameter.offset == kScene1Begin + pitch || parameter.offset == kScene2Begin + pitch)
            return true;
    return false;
}

int LeaderValueIn(const SoundView& sound, const Parameter& parameter) {
    return sound.Value(kParameters[static_cast<std::size_t>(LeaderIndexOf(parameter))]);
}

// The values a parameter may take where its leader holds `leaderValue`.
Range RangeUnder(const Parameter& parameter, int leaderValue) {
    if (LeaderIndexOf(parameter) < 0)
        return {parameter.min, parameter.max};
    const Meaning meaning = MeaningUnder(parameter, leaderValue);
    return {meaning.min, meaning.max, meaning.used};
}

Range ParentRange(const SoundView& parent, const Parameter& parameter) {
    if (LeaderIndexOf(parameter) < 0)
        return {parameter.min, parameter.max};
    return RangeUnder(parameter, LeaderValueIn(parent, parameter));
}

// 0 to count - 1 from a 31-bit draw, by scaling.
int Below(std::uint32_t draw, int count) {
    return static_cast<int>(std::uint64_t{draw} * static_cast<std::uint64_t>(count) / (1u << 31));
}

// Mirrored back into [min, max], each end counting once on each side.
int Fold(int value, int min, int max) {
    if (value < min)
        return min - (value - min) - 1;
    if (value > max)
        return max - (value - max) + 1;
    return value;
}

// A step of 1 to `reach` either way from `value`, never 0, folded into the
// range; one that folds back onto the value goes the other way, or to a
// neighbour.
int StepFrom(int value, int min, int max, int reach, std::uint32_t draw) {
    int step = Below(draw, 2 * reach) - reach;
    if (step >= 0)
        ++step;
    const int moved = Fold(value + step, min, max);
    if (moved != value)
        return moved;
    const int other = Fold(value - step, min, max);
    if (other != value)
        return other;
    return value < max ? value + 1 : value - 1;
}

int Moved(const Parameter& parameter, int value, Range range, int depth, bool adjustPitch,
          std::uint32_t draw) {
    const int reach = std::max(1, (range.max - range.min) * depth / 100);
    if (value < range.min || value > range.max)
        return range.min + Below(draw, range.max - range.min + 1);
    if (parameter.kind == Kind::List) {
        const int item = range.min + Below(draw, range.max - range.min);
        return item >= value ? item + 1 : item;
    }
    if (adjustPitch && IsCoarsePitch(parameter)) {
        const int lowest = range.min + (value - range.min) % kOctave;
        const int octave = StepFrom((value - lowest) / kOctave, 0, (range.max - lowest) / kOctave,
                                    std::max(1, reach / kOctave), draw);
        return lowest + kOctave * octave;
    }
    return StepFrom(value, range.min, range.max, reach, draw);
}

// Adds a smooth curve through five control points, each up to `reach`
// either way, to the track.
void MoveShape(MutableSoundView& child, const Parameter& track, Range range, int depth,
               const std::vector<std::uint32_t>& draws, std::size_t& next) {
    const int reach = std::max(1, (range.max - range.min) * depth / 100);
    int controls[kControls];
    bool any = false;
    for (int& control : controls) {
        control = Below(draws[next++], 2 * reach + 1) - reach;
        any = any || control != 0;
    }
    if (!any)
        controls[kControls / 2] = reach;
    for (int segment = 0; segment + 1 < kControls; ++segment) {
        const int from = controls[segment];
        const int rise = controls[segment + 1] - from;
        for (int t = 0; t < kSpan; ++t) {
            // 3t^2 - 2t^3 in 16 bits after the point, rounded down.
            const std::int64_t weight =
                ((3 * std::int64_t{t} * t * kSpan - 2 * std::int64_t{t} * t * t) << 16) /
                (std::int64_t{kSpan} * kSpan * kSpan);
            const auto offset = static_cast<int>(
                from + static_cast<int>(std::floor(rise * static_cast<double>(weight) / 65536.0)));
            Byte& point = child.At(track.offset + static_cast<std::size_t>(segment * kSpan + t));
            point = static_cast<Byte>(Fold(point + offset, range.min, range.max));
        }
    }
}

bool Mutable(const Parameter& parameter, const BreedingOptions& options) {
    return parameter.kind != Kind::Name && !parameter.playing && !options.KeepsParameter(parameter);
}

} // namespace

void PlainMutate(const SoundView& parent, MutableSoundView child, const MutationStrength& strength,
                 const BreedingOptions& options, bool adjustPitch, RandomSource& random) {
    const int depth = std::clamp(strength.depth, 0, 100);
    const auto threshold =
        static_cast<std::uint32_t>(32768 * std::clamp(strength.rate, 0, 100) / 100);

    // The parameters a mutation may choose: those it may change that have
    // more than one value in the parent's range.
    std::vector<std::size_t> choosable;
    std::vector<bool> isChoosable(kParameters.size());
    int tracks = 0;
    for (std::size_t index = 0; index < kParameters.size(); ++index) {
        const Parameter& parameter = kParameters[index];
        const Range range = ParentRange(parent, parameter);
        if (!Mutable(parameter, options) || range.min == range.max)
            continue;
        choosable.push_back(index);
        isChoosable[index] = true;
        tracks += parameter.kind == Kind::Points ? 1 : 0;
    }

    // Each choosable parameter is chosen by 15 bits of a draw, two a draw.
    std::vector<std::size_t> chosen;
    for (std::size_t k = 0; k < choosable.size(); k += 2) {
        const std::uint32_t draw = random.R31();
        if ((draw & 0x7FFF) < threshold)
            chosen.push_back(choosable[k]);
        if (k + 1 < choosable.size() && ((draw >> 15) & 0x7FFF) < threshold)
            chosen.push_back(choosable[k + 1]);
    }
    // Then a draw for each chosen one and four more for every track, chosen
    // or not.
    std::vector<std::uint32_t> draws(chosen.size() + 4 * static_cast<std::size_t>(tracks));
    for (std::uint32_t& draw : draws)
        draw = random.R31();

    std::size_t next = 0;
    for (const std::size_t index : chosen) {
        const Parameter& parameter = kParameters[index];
        Range range = ParentRange(parent, parameter);
        // A list moved before may have changed the range.
        const int leader = LeaderIndexOf(parameter);
        if (leader >= 0 && isChoosable[static_cast<std::size_t>(leader)]) {
            const int now = LeaderValueIn(child.View(), parameter);
            if (now != LeaderValueIn(parent, parameter))
                range = RangeUnder(parameter, now);
        }
        if (parameter.kind == Kind::Points) {
            std::size_t used = next;
            if (range.used)
                MoveShape(child, parameter, range, depth, draws, used);
            next += kControls;
        } else {
            if (range.used)
                child.SetValue(parameter, Moved(parameter, parent.Value(parameter), range, depth,
                                                adjustPitch, draws[next]));
            ++next;
        }
    }

    // A parameter whose leader moved takes any legal value where it left
    // its range.
    for (std::size_t index = 0; index < kParameters.size(); ++index) {
        const Parameter& parameter = kParameters[index];
        const int leader = LeaderIndexOf(parameter);
        if (!Mutable(parameter, options) || leader < 0 ||
            !isChoosable[static_cast<std::size_t>(leader)])
            continue;
        const int now = LeaderValueIn(child.View(), parameter);
        if (now == LeaderValueIn(parent, parameter))
            continue;
        const Range range = RangeUnder(parameter, now);
        const int value = child.View().Value(parameter);
        if (range.used && (value < range.min || value > range.max))
            child.SetValue(parameter, range.min + Below(random.R31(), range.max - range.min + 1));
    }
}

} // namespace an1x::test
