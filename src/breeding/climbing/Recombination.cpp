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
#include <cstring>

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

// The sound's two records end to end, and back.
RecipeSource::Bytes Joined(const SoundCopy& sound) {
    RecipeSource::Bytes bytes;
    const auto supplement = std::copy(sound.sound.begin(), sound.sound.end(), bytes.begin());
    std::copy(sound.supplement.begin(), sound.supplement.end(), supplement);
    return bytes;
}

void Split(const RecipeSource::Bytes& bytes, SoundCopy& sound) {
    const auto supplement = bytes.begin() + static_cast<std::ptrdiff_t>(bankfile::kSoundSize);
    std::copy(bytes.begin(), supplement, sound.sound.begin());
    std::copy(supplement, bytes.end(), sound.supplement.begin());
}

// Whether a parameter's bytes are the same in both: a number or a list in
// place, a track through memcmp.
bool Same(const Byte* x, const Byte* y, std::size_t size) {
    if (size <= 2)
        return x[0] == y[0] && x[size - 1] == y[size - 1];
    return std::memcmp(x, y, size) == 0;
}

int ValueAt(const Byte* bytes, std::size_t size) {
    return size == 2 ? sound::JoinPair(bytes[0], bytes[1]) : int{bytes[0]};
}

} // namespace

RecipeSource::Layout::Layout(const BreedingOptions& options, bool adjustPitch) {
    // Where each list stands among the candidate lists, for its followers.
    std::array<std::int16_t, sound::kParameters.size()> place;
    place.fill(kNoCandidate);
    for (auto* candidates : {&lists_, &numbers_})
        candidates->reserve(sound::kParameters.size());
    numberIndexes_.reserve(sound::kParameters.size());
    for (std::size_t i = 0; i < sound::kParameters.size(); ++i) {
        const Parameter& parameter = sound::kParameters[i];
        if (Fixed(parameter, options))
            continue;
        if (parameter.kind == Kind::List)
            place[i] = static_cast<std::int16_t>(lists_.size());
        if (parameter.kind == Kind::Number)
            numberIndexes_.push_back(static_cast<std::uint16_t>(i));
        Candidate& candidate = (parameter.kind == Kind::List     ? lists_
                                : parameter.kind == Kind::Points ? tracks_
                                                                 : numbers_)
                                   .emplace_back();
        candidate.offset = parameter.offset;
        candidate.size = static_cast<std::uint8_t>(parameter.size);
        candidate.leaderSize = 0;
        candidate.leader = kNoCandidate;
        candidate.min = static_cast<std::int16_t>(parameter.min);
        candidate.max = static_cast<std::int16_t>(parameter.max);
        candidate.value = 0;
        candidate.drawn = false;
        candidate.octaves = adjustPitch && IsCoarsePitch(parameter);
        if (const int index = sound::LeaderIndexOf(parameter); index != sound::detail::kNoIndex) {
            const Parameter& leader = sound::kParameters[static_cast<std::size_t>(index)];
            candidate.leaderOffset = leader.offset;
            candidate.leaderSize = static_cast<std::uint8_t>(leader.size);
            candidate.leader = place[static_cast<std::size_t>(index)];
        }
    }
}

RecipeSource::RecipeSource(const SoundCopy& x, const Layout& layout)
    : x_(x), bytes_(Joined(x)), lists_(layout.lists_), numbers_(layout.numbers_),
      tracks_(layout.tracks_) {
    const sound::SoundView view(x_.sound, x_.supplement);
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
        const Parameter& parameter = sound::kParameters[layout.numberIndexes_[k]];
        const ValueRange range = LegalRange(parameter, view);
        Candidate& number = numbers_[k];
        const Byte* bytes = bytes_.data() + number.offset;
        number.min = static_cast<std::int16_t>(range.min);
        number.max = static_cast<std::int16_t>(range.max);
        number.value = ValueAt(bytes, parameter.size);
        number.drawn = range.used && (parameter.size != 2 || sound::IsSevenBit(bytes[1]));
    }
}

RecipeSource::RecipeSource(const SoundCopy& x, const BreedingOptions& options, bool adjustPitch)
    : RecipeSource(x, Layout(options, adjustPitch)) {}

Recombination::Recombination(const RecipeSource& x, const SoundCopy& y, Direction direction)
    : x_(x.X()), y_(PairedWith(x.X(), y)), xBytes_(x.bytes_), yBytes_(Joined(y_)) {
    Plan(x, direction);
}

Recombination::Recombination(const SoundCopy& x, const SoundCopy& y, Direction direction,
                             const BreedingOptions& options, bool adjustPitch)
    : Recombination(RecipeSource(x, options, adjustPitch), y, direction) {}

void Recombination::Replan(const RecipeSource& x, const SoundCopy& y, Direction direction) {
    x_ = x.X();
    y_ = PairedWith(x_, y);
    xBytes_ = x.bytes_;
    yBytes_ = Joined(y_);
    lists_.clear();
    follows_.clear();
    singles_.clear();
    pairs_.clear();
    octaves_.clear();
    tracks_.clear();
    Plan(x, direction);
}

void Recombination::Plan(const RecipeSource& source, Direction direction) {
    const bool towards = direction == Direction::Towards;
    sign_ = towards ? 1 : -1;
    fractions_ = kWhole * (towards ? kTowardsQuarters : kAwayQuarters) / 4 + 1;
    // How far a number's draw reaches, in quarters of the way to Y.
    const int quarters = towards ? kTowardsQuarters : -kAwayQuarters;
    // Each candidate's bytes are compared where they lie, X's value read
    // once for the pick: a round plans a dozen pairs and one more a child
    // of X+(Y+Z), so that these loops run thousands of times a round.
    const Byte* xs = xBytes_.data();
    const Byte* ys = yBytes_.data();
    // The ListStep of each candidate list that may come from Y; kNoStep
    // where the child's list is surely X's.
    std::array<std::uint16_t, sound::kParameters.size()> listStep;
    // Whether a candidate is drawn in its own right: it differs in Y and
    // the list that decides what it means does not. Where the list differs,
    // the parameter means what its list makes it mean: it goes with it.
    const auto ownStep = [&](const RecipeSource::Candidate& c) {
        const Byte* y = ys + c.offset;
        if (Same(xs + c.offset, y, c.size))
            return false;
        if (c.leaderSize == 0 || Same(xs + c.leaderOffset, ys + c.leaderOffset, c.leaderSize))
            return true;
        if (c.leader != RecipeSource::kNoCandidate &&
            listStep[static_cast<std::size_t>(c.leader)] != kNoStep)
            follows_.push_back(
                {c.offset,
                 c.size,
                 {{{xs[c.offset], xs[c.offset + c.size - 1u]}, {y[0], y[c.size - 1u]}}},
                 listStep[static_cast<std::size_t>(c.leader)]});
        return false;
    };
    // Lists first: they lead the others.
    lists_.reserve(source.lists_.size());
    for (std::size_t i = 0; i < source.lists_.size(); ++i) {
        const RecipeSource::Candidate& c = source.lists_[i];
        listStep[i] = kNoStep;
        if (ownStep(c) && towards) {
            listStep[i] = static_cast<std::uint16_t>(lists_.size());
            lists_.push_back({c.offset, {xs[c.offset], ys[c.offset]}});
        }
    }
    for (auto* steps : {&singles_, &pairs_})
        steps->reserve(source.numbers_.size());
    for (const RecipeSource::Candidate& c : source.numbers_) {
        const Byte* y = ys + c.offset;
        // A parameter its types leave unused in the child stays X's.
        if (!ownStep(c) || !c.drawn || (c.size == 2 && !sound::IsSevenBit(y[1])))
            continue;
        // Division truncates alike on either side of 0: away is the same
        // step as towards, negated.
        const int a = c.value;
        const int b = ValueAt(y, c.size);
        const int far = std::clamp(a + (b - a) * quarters / 4, int{c.min}, int{c.max});
        if (c.octaves) {
            PlanOctaves(c.offset, a, far, c.min, c.max);
            continue;
        }
        // X's own value may lie outside the range: the draw stays inside,
        // where `far` lies.
        const int low = std::max(std::min(a, far), int{c.min});
        const int high = std::min(std::max(a, far), int{c.max});
        (c.size == 2 ? pairs_ : singles_)
            .push_back({c.offset, low, static_cast<std::uint32_t>(high - low + 1)});
    }
    for (const RecipeSource::Candidate& c : source.tracks_)
        if (ownStep(c))
            tracks_.push_back({c.offset, c.size, c.min, c.max});
}

void Recombination::Make(RandomSource& random, SoundCopy& child) const {
    // Made end to end, and only then split into the child's two records:
    // each step writes at its offset without asking which record it is in.
    Bytes bytes = xBytes_;
    // One draw a list, then a number, one-byte ones first, then a track.
    // Each list's item, and its followers' bytes, are taken by index rather
    // than by a branch: a list takes Y's item at random, which no branch
    // predicts.
    std::array<std::uint8_t, sound::kParameters.size()> fromY;
    random.ForEachR31(lists_.size(), [lists = lists_.data(), into = bytes.data(),
                                      taken = fromY.data()](std::size_t k, std::uint32_t draw) {
        taken[k] = draw < kFromYBelow ? 1 : 0;
        into[lists[k].at] = lists[k].items[taken[k]];
    });
    for (const FollowStep& step : follows_)
        for (std::size_t k = 0; k < step.size; ++k)
            bytes[step.at + k] = step.bytes[fromY[step.list]][k];
    // The most of them, written as they are drawn.
    random.ForEachR31(singles_.size(), [singles = singles_.data(),
                                        into = bytes.data()](std::size_t k, std::uint32_t draw) {
        const NumberStep& step = singles[k];
        into[step.at] = static_cast<Byte>(step.low + static_cast<int>(Scaled(draw, step.values)));
    });
    std::array<std::uint32_t, sound::kParameters.size()> draws;
    random.ForEachR31(pairs_.size() + octaves_.size() + tracks_.size(),
                      [&draws](std::size_t k, std::uint32_t draw) { draws[k] = draw; });
    const std::uint32_t* next = draws.data();
    for (const NumberStep& step : pairs_) {
        const int value = step.low + static_cast<int>(Scaled(*next++, step.values));
        const sound::PairBytes pair = sound::SplitPair(value);
        bytes[step.at] = pair.high;
        bytes[step.at + 1u] = pair.low;
    }
    for (const NumberStep& step : octaves_)
        bytes[step.at] =
            static_cast<Byte>(step.low + kOctave * static_cast<int>(Scaled(*next++, step.values)));
    for (const TrackStep& step : tracks_) {
        // Every point moved by the same fraction of its distance to Y.
        const int fraction =
            sign_ * static_cast<int>(Scaled(*next++, static_cast<std::uint32_t>(fractions_)));
        MoveTrack(xBytes_.data() + step.offset, yBytes_.data() + step.offset,
                  bytes.data() + step.offset, step.size, fraction, step.min, step.max);
    }
    Split(bytes, child);
}

void Recombination::PlanOctaves(std::uint16_t at, int x, int far, int min, int max) {
    // The nearest whole octave to the far end, within the range.
    const int distance = far - x;
    int octaves = (std::abs(distance) + kOctave / 2) / kOctave;
    octaves = distance < 0 ? -octaves : octaves;
    while (x + octaves * kOctave > max)
        --octaves;
    while (x + octaves * kOctave < min)
        ++octaves;
    if (octaves != 0)
        octaves_.push_back({at, x + std::min(octaves, 0) * kOctave,
                            static_cast<std::uint32_t>(std::abs(octaves) + 1)});
}

void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child,
               bool adjustPitch) {
    Recombination(x, y, direction, options, adjustPitch).Make(random, child);
}

} // namespace an1x
