#include "breeding/climbing/Recombination.h"

#include "bank/BankFormat.h"
#include "breeding/mutation/LightMutation.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/SoundLayout.h"
#include "sound/PairValue.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

constexpr std::uint16_t kNoStep = 0xFFFF;
constexpr std::uint32_t kPercent = 100;
// Free EG fractions in 128ths: a point's move, at most 255 * 128, fits in
// 16 bits, so that many points move at once.
constexpr int kFractionBits = 7;
constexpr int kWhole = 1 << kFractionBits;

// A draw scaled onto 0 to values - 1.
inline std::uint32_t Scaled(std::uint32_t draw, std::uint32_t values) {
    return static_cast<std::uint32_t>((std::uint64_t{draw} * values) >> 31);
}

// A list takes Y's item when its draw lies below this.
constexpr std::uint32_t kFromYBelow =
    static_cast<std::uint32_t>((std::uint64_t{1} << 31) * kListFromYPercent / kPercent);

// What a recombination leaves as X has it: the mode byte, which pairs the
// scenes, the parameters that never change and those `options` keep.
bool Fixed(const Parameter& parameter, const BreedingOptions& options) {
    return parameter.offset == kModeByte || NeverMutated(parameter) ||
           options.KeepsParameter(parameter);
}

// Kept apart, with its bounds in locals, so that the compiler sees the
// points as three separate arrays and moves many at a time.
void MoveTrack(const Byte* __restrict from, const Byte* __restrict to, Byte* __restrict into,
               std::size_t size, int fraction, int min, int max) {
    const auto part = static_cast<std::int16_t>(fraction);
    const auto low = static_cast<std::int16_t>(min);
    const auto high = static_cast<std::int16_t>(max);
    for (std::size_t k = 0; k < size; ++k) {
        const auto distance = static_cast<std::int16_t>(to[k] - from[k]);
        const auto step =
            static_cast<std::int16_t>(static_cast<std::int16_t>(distance * part) / kWhole);
        const auto moved = static_cast<std::int16_t>(from[k] + step);
        into[k] = static_cast<Byte>(std::clamp(moved, low, high));
    }
}

} // namespace

Recombination::Place Recombination::PlaceOf(std::size_t offset) {
    return offset < bankfile::kSoundSize
               ? Place{0, static_cast<std::uint16_t>(offset)}
               : Place{1, static_cast<std::uint16_t>(offset - bankfile::kSoundSize)};
}

RecipeSource::RecipeSource(const SoundCopy& x, const BreedingOptions& options, bool adjustPitch)
    : x_(x) {
    const sound::SoundView view(x_.sound, x_.supplement);
    // Where each parameter stands among the candidates, for its followers.
    std::array<std::int16_t, sound::kParameters.size()> place;
    place.fill(kNoCandidate);
    candidates_.reserve(sound::kParameters.size());
    for (std::size_t i = 0; i < sound::kParameters.size(); ++i) {
        const Parameter& parameter = sound::kParameters[i];
        if (Fixed(parameter, options))
            continue;
        Candidate candidate{parameter.offset,
                            static_cast<std::uint8_t>(parameter.size),
                            parameter.kind,
                            0,
                            0,
                            kNoCandidate,
                            static_cast<std::int16_t>(parameter.min),
                            static_cast<std::int16_t>(parameter.max),
                            true,
                            adjustPitch && IsCoarsePitch(parameter)};
        if (const int index = sound::LeaderIndexOf(parameter); index != sound::detail::kNoIndex) {
            const Parameter& leader = sound::kParameters[static_cast<std::size_t>(index)];
            candidate.leaderOffset = leader.offset;
            candidate.leaderSize = static_cast<std::uint8_t>(leader.size);
            candidate.leader = place[static_cast<std::size_t>(index)];
        }
        if (parameter.kind == Kind::Number) {
            const ValueRange range = LegalRange(parameter, view);
            candidate.min = static_cast<std::int16_t>(range.min);
            candidate.max = static_cast<std::int16_t>(range.max);
            candidate.used = range.used;
        }
        place[i] = static_cast<std::int16_t>(candidates_.size());
        candidates_.push_back(candidate);
    }
}

Recombination::Recombination(const RecipeSource& x, const SoundCopy& y, Direction direction)
    : x_(x.X()), y_(PairedWith(x.X(), y)) {
    Plan(x, direction);
}

Recombination::Recombination(const SoundCopy& x, const SoundCopy& y, Direction direction,
                             const BreedingOptions& options, bool adjustPitch)
    : Recombination(RecipeSource(x, options, adjustPitch), y, direction) {}

void Recombination::Plan(const RecipeSource& source, Direction direction) {
    const bool towards = direction == Direction::Towards;
    sign_ = towards ? 1 : -1;
    fractions_ = kWhole * (towards ? kTowardsQuarters : kAwayQuarters) / 4 + 1;
    const sound::SoundView x(x_.sound, x_.supplement);
    const sound::SoundView y(y_.sound, y_.supplement);
    const auto same = [&x, &y](std::size_t offset, std::size_t size) {
        for (std::size_t k = offset; k < offset + size; ++k)
            if (x.At(k) != y.At(k))
                return false;
        return true;
    };
    const auto value = [](const sound::SoundView& sound, std::size_t offset, std::size_t size) {
        return size == 2 ? sound::JoinPair(sound.At(offset), sound.At(offset + 1))
                         : int{sound.At(offset)};
    };
    // The ListStep of each candidate list that may come from Y; kNoStep
    // where the child's list is surely X's.
    std::array<std::uint16_t, sound::kParameters.size()> listStep;
    listStep.fill(kNoStep);
    const std::vector<RecipeSource::Candidate>& candidates = source.candidates_;
    for (auto* steps : {&singles_, &pairs_})
        steps->reserve(candidates.size());
    lists_.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const RecipeSource::Candidate& c = candidates[i];
        if (same(c.offset, c.size))
            continue;
        // Where the types differ, the parameter means what its type makes
        // it mean: it goes with its list.
        if (c.leaderSize != 0 && !same(c.leaderOffset, c.leaderSize)) {
            if (c.leader != RecipeSource::kNoCandidate &&
                listStep[static_cast<std::size_t>(c.leader)] != kNoStep)
                follows_.push_back({PlaceOf(c.offset),
                                    c.size,
                                    {y.At(c.offset), y.At(c.offset + c.size - 1u)},
                                    listStep[static_cast<std::size_t>(c.leader)]});
            continue;
        }
        if (c.kind == Kind::List) {
            if (towards) {
                listStep[i] = static_cast<std::uint16_t>(lists_.size());
                lists_.push_back({PlaceOf(c.offset), x.At(c.offset), y.At(c.offset)});
            }
        } else if (c.kind == Kind::Points) {
            tracks_.push_back({c.offset, c.size, c.min, c.max});
        } else if (c.used && (c.size != 2 || (sound::IsSevenBit(x.At(c.offset + 1u)) &&
                                              sound::IsSevenBit(y.At(c.offset + 1u))))) {
            // A parameter its types leave unused in the child stays X's.
            const int a = value(x, c.offset, c.size);
            const int b = value(y, c.offset, c.size);
            const int far = std::clamp(towards ? a + (b - a) * kTowardsQuarters / 4
                                               : a - (b - a) * kAwayQuarters / 4,
                                       int{c.min}, int{c.max});
            if (c.octaves) {
                PlanOctaves(PlaceOf(c.offset), a, far, c.min, c.max);
                continue;
            }
            // X's own value may lie outside the range: the draw stays inside.
            const int low = std::clamp(std::min(a, far), int{c.min}, int{c.max});
            const int high = std::clamp(std::max(a, far), int{c.min}, int{c.max});
            (c.size == 2 ? pairs_ : singles_)
                .push_back({PlaceOf(c.offset), low, static_cast<std::uint32_t>(high - low + 1)});
        }
    }
}

void Recombination::Make(RandomSource& random, SoundCopy& child) const {
    child = x_;
    const std::array<Byte*, 2> parts = {child.sound.data(), child.supplement.data()};
    const auto byteAt = [&parts](Place place) -> Byte& { return parts[place.part][place.at]; };
    // One draw a list, then a number, one-byte ones first, then a track.
    std::array<std::uint32_t, sound::kParameters.size()> draws;
    random.ForEachR31(lists_.size(),
                      [&draws](std::size_t k, std::uint32_t draw) { draws[k] = draw; });
    std::array<bool, sound::kParameters.size()> fromY;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const ListStep& step = lists_[i];
        fromY[i] = draws[i] < kFromYBelow;
        byteAt(step.place) = fromY[i] ? step.y : step.x;
    }
    for (const FollowStep& step : follows_)
        if (fromY[step.list])
            for (std::size_t k = 0; k < step.size; ++k)
                parts[step.place.part][step.place.at + k] = step.y[k];
    // The most of them, written as they are drawn.
    random.ForEachR31(
        singles_.size(), [singles = singles_.data(), parts](std::size_t k, std::uint32_t draw) {
            const NumberStep& step = singles[k];
            parts[step.place.part][step.place.at] =
                static_cast<Byte>(step.low + static_cast<int>(Scaled(draw, step.values)));
        });
    random.ForEachR31(pairs_.size() + octaves_.size() + tracks_.size(),
                      [&draws](std::size_t k, std::uint32_t draw) { draws[k] = draw; });
    const std::uint32_t* next = draws.data();
    for (const NumberStep& step : pairs_) {
        const int value = step.low + static_cast<int>(Scaled(*next++, step.values));
        const sound::PairBytes pair = sound::SplitPair(value);
        Byte* bytes = &byteAt(step.place);
        bytes[0] = pair.high;
        bytes[1] = pair.low;
    }
    for (const NumberStep& step : octaves_)
        byteAt(step.place) =
            static_cast<Byte>(step.low + kOctave * static_cast<int>(Scaled(*next++, step.values)));
    for (const TrackStep& step : tracks_) {
        // Every point moved by the same fraction of its distance to Y.
        const int fraction =
            sign_ * static_cast<int>(Scaled(*next++, static_cast<std::uint32_t>(fractions_)));
        MoveTrack(x_.sound.data() + step.offset, y_.sound.data() + step.offset,
                  child.sound.data() + step.offset, step.size, fraction, step.min, step.max);
    }
}

void Recombination::PlanOctaves(Place place, int x, int far, int min, int max) {
    // The nearest whole octave to the far end, within the range.
    const int distance = far - x;
    int octaves = (std::abs(distance) + kOctave / 2) / kOctave;
    octaves = distance < 0 ? -octaves : octaves;
    while (x + octaves * kOctave > max)
        --octaves;
    while (x + octaves * kOctave < min)
        ++octaves;
    if (octaves != 0)
        octaves_.push_back({place, x + std::min(octaves, 0) * kOctave,
                            static_cast<std::uint32_t>(std::abs(octaves) + 1)});
}

void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child,
               bool adjustPitch) {
    Recombination(x, y, direction, options, adjustPitch).Make(random, child);
}

} // namespace an1x
