#include "breeding/Recombination.h"

#include "breeding/LightMutation.h"
#include "breeding/SoundLayout.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <array>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

constexpr std::uint16_t kNoStep = 0xFFFF;
constexpr std::uint32_t kPercent = 100;
// Free EG fractions in 1024ths.
constexpr int kFractionBits = 10;
constexpr int kWhole = 1 << kFractionBits;

// A draw scaled onto 0 to values - 1.
inline std::uint32_t Scaled(std::uint32_t draw, std::uint32_t values) {
    return static_cast<std::uint32_t>((std::uint64_t{draw} * values) >> 31);
}

// A list takes Y's item when its draw lies below this.
constexpr std::uint32_t kFromYBelow =
    static_cast<std::uint32_t>((std::uint64_t{1} << 31) * kListFromYPercent / kPercent);

bool IsValidPair(const sound::SoundView& sound, const Parameter& parameter) {
    return parameter.size != 2 || sound.At(parameter.offset + 1u) < sound::kPairRadix;
}

// What a recombination leaves as X has it: the mode byte, which pairs the
// scenes, the parameters that never change and those `options` keep.
bool Fixed(const Parameter& parameter, const BreedingOptions& options) {
    return parameter.offset == sound::kModeByte || NeverChanged(parameter) ||
           options.Keeps(sound::SectionAt(parameter.offset)) || options.KeepsGroup(parameter.group);
}

bool SameBytes(const sound::SoundView& x, const sound::SoundView& y, const Parameter& parameter) {
    for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
        if (x.At(k) != y.At(k))
            return false;
    return true;
}

void CopyBytes(const sound::SoundView& from, sound::MutableSoundView& to, std::size_t offset,
               std::size_t size) {
    for (std::size_t k = offset; k < offset + size; ++k)
        to.At(k) = from.At(k);
}

// Kept apart, with its bounds in locals, so that the compiler sees the
// points as three separate arrays and moves many at a time.
void MoveTrack(const Byte* __restrict from, const Byte* __restrict to, Byte* __restrict into,
               std::size_t size, int fraction, int min, int max) {
    for (std::size_t k = 0; k < size; ++k) {
        const int moved = from[k] + (to[k] - from[k]) * fraction / kWhole;
        into[k] = static_cast<Byte>(std::clamp(moved, min, max));
    }
}

} // namespace

Recombination::Recombination(const SoundCopy& x, const SoundCopy& y, Direction direction,
                             const BreedingOptions& options)
    : x_(x), y_(PairedWith(x, y)) {
    Plan(direction, options);
}

void Recombination::Plan(Direction direction, const BreedingOptions& options) {
    const bool towards = direction == Direction::Towards;
    sign_ = towards ? 1 : -1;
    fractions_ = (towards ? kWhole * kTowardsQuarters / 4 : kWhole) + 1;
    const sound::SoundView x(x_.sound, x_.supplement);
    const sound::SoundView y(y_.sound, y_.supplement);
    // The ListStep of each list that may come from Y; kNoStep where the
    // child's list is surely X's.
    std::array<std::uint16_t, sound::kParameters.size()> listStep;
    listStep.fill(kNoStep);
    for (std::size_t i = 0; i < sound::kParameters.size(); ++i) {
        const Parameter& parameter = sound::kParameters[i];
        if (Fixed(parameter, options) || SameBytes(x, y, parameter))
            continue;
        if (const int index = sound::LeaderIndexOf(parameter); index != sound::detail::kNoIndex) {
            const auto leader = static_cast<std::size_t>(index);
            const bool agree =
                x.Value(sound::kParameters[leader]) == y.Value(sound::kParameters[leader]);
            // Where the types differ, the parameter means what its type
            // makes it mean: it goes with its list.
            if (!agree) {
                if (listStep[leader] != kNoStep)
                    follows_.push_back({parameter.offset, parameter.size, listStep[leader]});
                continue;
            }
        }
        if (parameter.kind == Kind::List) {
            if (towards) {
                listStep[i] = static_cast<std::uint16_t>(lists_.size());
                lists_.push_back({parameter.offset, parameter.size});
            }
        } else if (parameter.kind == Kind::Points) {
            tracks_.push_back({parameter.offset, parameter.size,
                               static_cast<std::int16_t>(parameter.min),
                               static_cast<std::int16_t>(parameter.max)});
        } else if (IsValidPair(x, parameter) && IsValidPair(y, parameter)) {
            const int a = x.Value(parameter);
            const int b = y.Value(parameter);
            // The child's types are X's here: the range is X's too.
            const ValueRange range = LegalRange(parameter, x);
            if (!range.used)
                continue; // it means nothing in the child: X's stays
            const int far = std::clamp(towards ? a + (b - a) * kTowardsQuarters / 4 : a - (b - a),
                                       range.min, range.max);
            // X's own value may lie outside the range: the draw stays inside.
            const int low = std::clamp(std::min(a, far), range.min, range.max);
            const int high = std::clamp(std::max(a, far), range.min, range.max);
            numbers_.push_back({parameter.offset, parameter.size, low,
                                static_cast<std::uint32_t>(high - low + 1)});
        }
    }
}

void Recombination::Make(RandomSource& random, SoundCopy& child) const {
    child = x_;
    const sound::SoundView y(y_.sound, y_.supplement);
    sound::MutableSoundView out(child.sound, child.supplement);
    // One draw a list, then a number, then a track.
    std::array<std::uint32_t, sound::kParameters.size()> draws;
    const std::size_t count = lists_.size() + numbers_.size() + tracks_.size();
    random.ForEachR31(count, [&draws](std::size_t k, std::uint32_t draw) { draws[k] = draw; });
    std::size_t next = 0;
    std::array<bool, sound::kParameters.size()> fromY;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        fromY[i] = draws[next++] < kFromYBelow;
        if (fromY[i])
            CopyBytes(y, out, lists_[i].offset, lists_[i].size);
    }
    for (const FollowStep& step : follows_)
        if (fromY[step.list])
            CopyBytes(y, out, step.offset, step.size);
    for (const NumberStep& step : numbers_) {
        const int value = step.low + static_cast<int>(Scaled(draws[next++], step.values));
        if (step.size == 2) {
            out.At(step.offset) = static_cast<Byte>(value / sound::kPairRadix);
            out.At(step.offset + 1u) = static_cast<Byte>(value % sound::kPairRadix);
        } else {
            out.At(step.offset) = static_cast<Byte>(value);
        }
    }
    for (const TrackStep& step : tracks_) {
        // Every point moved by the same fraction of its distance to Y.
        const int fraction =
            sign_ * static_cast<int>(Scaled(draws[next++], static_cast<std::uint32_t>(fractions_)));
        MoveTrack(x_.sound.data() + step.offset, y_.sound.data() + step.offset,
                  child.sound.data() + step.offset, step.size, fraction, step.min, step.max);
    }
}

void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child) {
    Recombination(x, y, direction, options).Make(random, child);
}

} // namespace an1x
