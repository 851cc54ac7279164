#include "breeding/mutation/Mutation.h"

#include "breeding/options/BreedingOptions.h"
#include "breeding/options/SoundLayout.h"
#include "sound/PairValue.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <string>
#include <utility>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;
using Move = MutationPlan::Move;

constexpr int kPercent = 100;

// A free EG track's shape: control points this many points apart, the last
// one past the track's end, joined by smooth steps.
constexpr int kShapeSpan = 48;
constexpr int kShapeControls = 192 / kShapeSpan + 1;

struct Range {
    int min;
    int max;
    bool used = true; // an unused parameter means nothing and stays as it is
};

Move MoveOf(const Parameter& parameter, bool coarsePitch, bool adjustPitch) {
    if (parameter.kind == Kind::Points)
        return Move::Shape;
    if (parameter.kind == Kind::List)
        return Move::List;
    return adjustPitch && coarsePitch ? Move::Octaves : Move::Number;
}

// How far a number may step: `depth` of its range, at least 1.
int Reach(int width, int depth) {
    return std::max(1, width * depth / kPercent);
}

// One of 0 to count - 1 from a draw of 31 bits, each alike but for a bias
// below count / 2^31: the draw scaled, not divided, as a mutation makes
// hundreds of them a child.
int Below(std::uint32_t draw, int count) {
    return static_cast<int>((std::uint64_t{draw} * static_cast<std::uint64_t>(count)) >> 31);
}

// A value past an end of [min, max] mirrored back into it, the end itself
// counting once on each side: max + 1 becomes max, max + 2 max - 1. A step
// is at most the range's width, so one mirror is enough. Worked out without
// a branch, as a wild mutation folds a good share of its steps, at random.
int Fold(int value, int min, int max) {
    const int below = 2 * min - 1 - value; // mirrored at the bottom
    const int above = 2 * max + 1 - value; // mirrored at the top
    const int inside = value < min ? below : value;
    return value > max ? above : inside;
}

using Step = MutationPlan::Step;

// Where a candidate that folded back onto the parent's own value goes
// instead: the step the other way, or a neighbour when that lands there too.
int TurnedBack(const Step& step, int candidate) {
    const int other = Fold(2 * step.own - candidate, step.low, step.high);
    if (other != step.own)
        return other;
    return step.own < step.high ? step.own + 1 : step.own - 1;
}

// The moved value from one draw. A list's candidates are its other items
// and an out-of-range value's are the whole range, so neither folds nor
// turns back; a number's are the steps of 1 to its reach either way. All
// take the same path, so that the kinds of move, mixed at random, cost no
// mispredicted branch. Counted as the candidates are: in values, or for a
// coarse pitch in octaves (Moved). Always inlined: it is most of a move.
[[gnu::always_inline]] inline int MovedCount(const Step& step, std::uint32_t draw) {
    int candidate = step.first + Below(draw, step.count);
    candidate += candidate >= step.skip ? 1 : 0;
    const int moved = Fold(candidate, step.low, step.high);
    if (moved == step.own) [[unlikely]]
        return TurnedBack(step, candidate);
    return moved;
}

int Moved(const Step& step, std::uint32_t draw) {
    return step.base + step.scale * MovedCount(step, draw);
}

// Each follower's legal range under each value its leader may take, from
// the table once for all runs: a range depends on the leader's value alone,
// and a child whose leader moved asks for it many times.
struct FollowerRanges {
    // A row holds a range for each value of the list and then, for any
    // other value, the parameter's own.
    struct Row {
        std::uint32_t first = 0; // where its ranges start in `ranges`
        int lowest = 0;          // the leader value the first is for
        int count = 0;           // the list's values
    };
    std::vector<Row> rows; // one for each parameter, empty without a leader
    std::vector<Range> ranges;
};

const FollowerRanges& TheFollowerRanges() {
    static const FollowerRanges made = [] {
        FollowerRanges ranges;
        ranges.rows.resize(sound::kParameters.size());
        for (std::size_t index = 0; index < sound::kParameters.size(); ++index) {
            const Parameter& parameter = sound::kParameters[index];
            const int leader = sound::LeaderIndexOf(parameter);
            if (leader < 0)
                continue;
            const Parameter& list = sound::kParameters[static_cast<std::size_t>(leader)];
            ranges.rows[index] = {static_cast<std::uint32_t>(ranges.ranges.size()), list.min,
                                  list.max - list.min + 1};
            for (int value = list.min; value <= list.max + 1; ++value) {
                const sound::Meaning meaning = sound::MeaningUnder(parameter, value);
                ranges.ranges.push_back({meaning.min, meaning.max, meaning.used});
            }
        }
        return ranges;
    }();
    return made;
}

// The one place mutation asks which values a parameter that has a leader
// may take in a sound whose leader holds `leaderValue`: the range the
// sound's own types give it (sound::MeaningUnder); one without a leader
// takes its own range in every sound. An unused one's range is a single
// value, so a parent's is never chosen.
Range RangeUnder(std::size_t index, int leaderValue) {
    const FollowerRanges& ranges = TheFollowerRanges();
    const FollowerRanges::Row& row = ranges.rows[index];
    const auto k = static_cast<std::uint32_t>(leaderValue - row.lowest);
    return ranges.ranges[row.first + std::min(k, static_cast<std::uint32_t>(row.count))];
}

bool Outside(int value, Range range) {
    return value < range.min || value > range.max;
}

// A value outside the range takes any value in it.
Step AnyIn(int value, Range range) {
    return {.own = value,
            .first = range.min,
            .count = range.max - range.min + 1,
            .skip = range.max + 1,
            .low = range.min,
            .high = range.max};
}

// A step of 1 to `reach` either way, folded into the range.
Step NumberStep(int value, Range range, int reach) {
    return {.own = value,
            .first = value - reach,
            .count = 2 * reach,
            .skip = value,
            .low = range.min,
            .high = range.max};
}

// Whole octaves from `value`, at least one, within the range.
Step OctaveStep(int value, Range range, int reach) {
    const int lowest = range.min + (value - range.min) % kOctave;
    Step step = NumberStep((value - lowest) / kOctave, {0, (range.max - lowest) / kOctave},
                           std::max(1, reach / kOctave));
    step.base = lowest;
    step.scale = kOctave;
    return step;
}

// Another item, each alike.
Step ItemStep(int value, Range range) {
    return {.own = value,
            .first = range.min,
            .count = range.max - range.min,
            .skip = value,
            .low = range.min,
            .high = range.max};
}

// The control points' offsets, up to `reach` either way.
Step ShapeStep(Range range, int reach) {
    return {.own = 0,
            .first = -reach,
            .count = 2 * reach + 1,
            .skip = reach + 1,
            .low = range.min,
            .high = range.max};
}

Step StepFor(Move move, int value, Range range, int depth) {
    const int reach = Reach(range.max - range.min, depth);
    if (move == Move::Shape)
        return ShapeStep(range, reach);
    if (Outside(value, range))
        return AnyIn(value, range);
    switch (move) {
    case Move::Number:
        return NumberStep(value, range, reach);
    case Move::Octaves:
        return OctaveStep(value, range, reach);
    case Move::List:
    case Move::Shape:
        break;
    }
    return ItemStep(value, range);
}

// 3t^2 - 2t^3 for t from 0 to 1 in kShapeSpan steps, in units of
// 2^-kStepBits: the smooth step between two control points, whose slope is
// zero at both.
constexpr int kStepBits = 16;
constexpr std::array<int, kShapeSpan> kSmoothStep = [] {
    constexpr std::int64_t kCube = std::int64_t{kShapeSpan} * kShapeSpan * kShapeSpan;
    std::array<int, kShapeSpan> weights{};
    for (std::int64_t t = 0; t < kShapeSpan; ++t)
        weights[static_cast<std::size_t>(t)] =
            static_cast<int>(((3 * t * t * kShapeSpan - 2 * t * t * t) << kStepBits) / kCube);
    return weights;
}();

// The smooth step's weights in 16 bits, for lanes of that width: a weight
// of 2^15 or more is held 2^16 lower, with a mask that says so. Then
// (rise * weight) >> 16 is the high half of rise times the held weight, plus
// rise where the mask is set, exactly, for any rise that fits 16 bits.
struct HalfWeights {
    std::array<std::int16_t, kShapeSpan> held{};
    std::array<std::int16_t, kShapeSpan> lowered{}; // -1 where held 2^16 lower
};
constexpr int kHalfRange = 1 << (kStepBits - 1);
constexpr HalfWeights kHalfWeights = [] {
    HalfWeights weights;
    for (std::size_t t = 0; t < kShapeSpan; ++t) {
        const bool lowered = kSmoothStep[t] >= kHalfRange;
        weights.held[t] =
            static_cast<std::int16_t>(kSmoothStep[t] - (lowered ? 2 * kHalfRange : 0));
        weights.lowered[t] = static_cast<std::int16_t>(lowered ? -1 : 0);
    }
    return weights;
}();

// One segment of a track: the points from `from` on moved by `rise` along
// the smooth step and folded into [low, high]. Every value fits 16 bits (a
// point, an offset of at most twice a range's width), so that the compiler
// moves many points at once.
void MoveSegment(Byte* __restrict points, int from, int rise, int low, int high) {
    const auto start = static_cast<std::int16_t>(from);
    const auto climb = static_cast<std::int16_t>(rise);
    const auto below = static_cast<std::int16_t>(2 * low - 1);
    const auto above = static_cast<std::int16_t>(2 * high + 1);
    for (std::size_t t = 0; t < kShapeSpan; ++t) {
        // An arithmetic shift: the step rounds down on either side of 0.
        const auto part =
            static_cast<std::int16_t>((int{climb} * int{kHalfWeights.held[t]}) >> kStepBits);
        const auto offset = static_cast<std::int16_t>(
            start + part + static_cast<std::int16_t>(climb & kHalfWeights.lowered[t]));
        const auto value = static_cast<std::int16_t>(points[t] + offset);
        // Fold, in 16 bits, as the larger of the value and its mirror at
        // the bottom, then the smaller of that and its mirror at the top:
        // the same as Fold's choices where one mirror is enough, in the
        // lanes' own maximum and minimum rather than in masks.
        const auto raised = std::max(value, static_cast<std::int16_t>(below - value));
        points[t] = static_cast<Byte>(std::min(raised, static_cast<std::int16_t>(above - raised)));
    }
}

// Adds a smooth curve through the control points' offsets to the track at
// `points`, in whole numbers so that every platform breeds the same bytes.
// Not inlined, so that the moves of single values, many more, stay short.
[[gnu::noinline]] void MoveShape(Byte* points, const Step& step, const std::uint32_t* draws) {
    std::array<int, kShapeControls> controls{};
    for (int& control : controls)
        control = step.first + Below(*draws++, step.count);
    if (std::ranges::all_of(controls, [](int control) { return control == 0; }))
        controls[kShapeControls / 2] = -step.first; // a chosen track always changes
    for (int segment = 0; segment + 1 < kShapeControls; ++segment) {
        const int from = controls[static_cast<std::size_t>(segment)];
        const int rise = controls[static_cast<std::size_t>(segment) + 1] - from;
        MoveSegment(points + segment * kShapeSpan, from, rise, step.low, step.high);
    }
}

// A unit's choice takes half a draw: 15 bits, which tell rates apart to
// 1/32768 of a percent's worth.
constexpr int kChoiceBits = 15;
constexpr std::uint32_t kChoiceMask = (std::uint32_t{1} << kChoiceBits) - 1;

// The most moves a child takes: one for each parameter, more for each track.
constexpr std::size_t kTrackCount = static_cast<std::size_t>(std::ranges::count_if(
    sound::kParameters, [](const Parameter& parameter) { return parameter.kind == Kind::Points; }));
constexpr std::size_t kMostDraws = sound::kParameters.size() + kTrackCount * (kShapeControls - 1);

// What the moves below take for granted of the table: a follower's step is
// picked by its leader's one byte in the sound record, no value lies across
// the two records, and a track lies whole in the sound record with a range
// of its own in every sound, that of a byte, so that each of its points
// lies in it and one mirror folds any point moved.
static_assert(std::ranges::none_of(sound::kParameters, [](const Parameter& parameter) {
    const int leader = sound::LeaderIndexOf(parameter);
    const bool inSound = parameter.End() <= sound::kSupplementOffset;
    return (leader >= 0 && sound::kParameters[static_cast<std::size_t>(leader)].size != 1) ||
           (leader >= 0 && sound::kParameters[static_cast<std::size_t>(leader)].End() >
                               sound::kSupplementOffset) ||
           (!inSound && parameter.offset < sound::kSupplementOffset) ||
           (parameter.kind == Kind::Points && (!inSound || !parameter.meanings.empty() ||
                                               parameter.min != 0 || parameter.max != 0xFF));
}));

// No follower leads another, and a plan's followers, and so its runs of
// followers of one leader, are told apart by the bits of a word.
constexpr std::size_t kMostFollowers = 64;
static_assert([] {
    std::size_t followers = 0;
    for (const Parameter& parameter : sound::kParameters) {
        const int leader = sound::LeaderIndexOf(parameter);
        followers += leader >= 0 ? 1 : 0;
        if (leader >= 0 &&
            sound::LeaderIndexOf(sound::kParameters[static_cast<std::size_t>(leader)]) >= 0)
            return false;
    }
    return followers <= kMostFollowers;
}());

// The tracks lie next to each other in the table, so that the units of a
// plan that are tracks do too.
static_assert([] {
    const auto isTrack = [](const Parameter& parameter) { return parameter.kind == Kind::Points; };
    const auto first = std::ranges::find_if(sound::kParameters, isTrack);
    const auto last = std::ranges::find_if_not(first, sound::kParameters.end(), isTrack);
    return std::ranges::none_of(last, sound::kParameters.end(), isTrack);
}());

using Place = MutationPlan::Place;

Place PlaceOf(const Parameter& parameter) {
    const bool pair = parameter.size == 2;
    const bool supplement = parameter.offset >= sound::kSupplementOffset;
    const std::size_t start = supplement ? sound::kSupplementOffset : 0;
    return {static_cast<std::uint16_t>(parameter.offset - start),
            static_cast<std::uint16_t>(parameter.End() - 1 - start),
            static_cast<std::uint8_t>(supplement ? 1 : 0),
            static_cast<std::uint8_t>(pair ? sound::kPairBits : 0),
            static_cast<std::uint8_t>(pair ? sound::kPairRadix - 1 : 0xFF)};
}

// What making a plan asks of each parameter of the table, the same for
// every plan, worked out once for all of them: a plan asks it of every
// parameter, and a climbing round makes several plans.
struct Facts {
    std::int16_t leader; // sound::LeaderIndexOf
    bool neverMutated;   // NeverMutated
    bool coarsePitch;    // IsCoarsePitch
    bool leads;          // some parameter's range depends on its value
    Place place;
    std::uint32_t firstRange; // its row of FollowerRanges
};

const std::vector<Facts>& TheFacts() {
    static const std::vector<Facts> made = [] {
        std::vector<Facts> facts(sound::kParameters.size());
        for (std::size_t index = 0; index < facts.size(); ++index) {
            const Parameter& parameter = sound::kParameters[index];
            facts[index] = {static_cast<std::int16_t>(sound::LeaderIndexOf(parameter)),
                            NeverMutated(parameter),
                            IsCoarsePitch(parameter),
                            false,
                            PlaceOf(parameter),
                            TheFollowerRanges().rows[index].first};
        }
        for (std::size_t index = 0; index < facts.size(); ++index)
            if (const int leader = facts[index].leader; leader >= 0)
                facts[static_cast<std::size_t>(leader)].leads = true;
        return facts;
    }();
    return made;
}

// A child's two records by Place::record: a store picks its record with one
// load, where asking the view compares each offset with the record's end.
// A third, a scratch record, takes the first moves of the units Mutate
// moves later (Unit::later).
constexpr std::uint8_t kScratchRecord = 2;
struct Records {
    Records(sound::MutableSoundView child, Byte* scratch)
        : at{&child.At(0), &child.At(sound::kSupplementOffset), scratch} {}
    Byte* Sound() const { return at[0]; }
    std::array<Byte*, 3> at;
};

// Two writes for every value, so that storing takes no branch: a single
// byte is written twice over. In `record`, which is the place's but where
// Mutate's first pass sends a move to scratch.
void Store(const Records& records, Place place, std::uint8_t record, int value) {
    Byte* const bytes = records.at[record];
    bytes[place.offset] = static_cast<Byte>(value >> place.highShift);
    bytes[place.lowOffset] = static_cast<Byte>(value & place.lowMask);
}

void Store(const Records& records, Place place, int value) {
    Store(records, place, place.record, value);
}

// A value, read where Store writes it. A single byte is read twice over,
// so that reading takes no branch.
int Load(const Records& records, Place place) {
    const Byte* const bytes = records.at[place.record];
    const int low = bytes[place.lowOffset];
    return (bytes[place.offset] << place.highShift) + (place.highShift == 0 ? 0 : low);
}

// A step that leaves the value as it is (scale 0): a follower's under a
// leader value that leaves it unused, where it stays as it is.
constexpr Step kUnused{
    .own = 0, .first = 0, .count = 0, .skip = 0, .low = 0, .high = 0, .scale = 0};

void ApplyStep(const MutationPlan::Unit& unit, const Step& step, const Records& child,
               const std::uint32_t* draws) {
    if (unit.move == Move::Shape)
        MoveShape(child.Sound() + unit.place.offset, step, draws);
    else
        Store(child, unit.place, Moved(step, *draws));
}

// A sound varied in place moves from its own value, at `depth` of `range`,
// the one its own types give; a parameter they give a single value stays
// as it is. Its values are not the parent's, so neither are its steps:
// each is worked out here, by the rules Mutate's are.
void MoveOwn(const MutationPlan::Unit& unit, int min, int max, const Records& child, int depth,
             const std::uint32_t* draws) {
    if (min == max)
        return;
    const int value = unit.move == Move::Shape ? 0 : Load(child, unit.place);
    ApplyStep(unit, StepFor(unit.move, value, {min, max}, depth), child, draws);
}

// The same within the range the sound's own types give: the parent's
// where its leader, if any, holds the parent's value, as it mostly does.
// The parent's range is passed on as two numbers, not as a Range, whose
// flag written alone and read back with its neighbours would cost more
// than the move.
[[gnu::noinline]] void ApplyOwn(const MutationPlan::Unit& unit, const Records& child, int depth,
                                const std::uint32_t* draws) {
    if (unit.ownLeader >= 0) {
        const Parameter& leader = sound::kParameters[static_cast<std::size_t>(unit.ownLeader)];
        const int leaderValue = child.Sound()[leader.offset];
        if (leaderValue != unit.leaderValue) {
            const Range range = RangeUnder(unit.parameter, leaderValue);
            if (range.used)
                MoveOwn(unit, range.min, range.max, child, depth, draws);
            return;
        }
    }
    MoveOwn(unit, unit.min, unit.max, child, depth, draws);
}

// `ifTrue` where `condition` holds, else `ifFalse`, without a branch: the
// compiler may choose one where the condition is as random as a move's.
inline int Select(bool condition, int ifTrue, int ifFalse) {
    const int mask = -static_cast<int>(condition);
    return (ifTrue & mask) | (ifFalse & ~mask);
}

// The most common move of a sound varied in place, a number or a list
// within the parent's range (its leader, if any, holds the parent's value),
// worked out as StepFor and MoveOwn would, but inline and with selects
// rather than branches: the chosen units come as a random mix of numbers
// and lists, a number's value in or out of its range, which branches would
// often mispredict. Returns false, having changed nothing, for any other
// move, which ApplyOwn makes.
[[gnu::always_inline]] inline bool MoveOwnSimply(const MutationPlan::OwnMove& unit,
                                                 const Records& child, int depth,
                                                 std::uint32_t draw) {
    const bool leaderMoved =
        unit.hasLeader & (child.Sound()[unit.leaderOffset] != unit.leaderValue);
    if (leaderMoved | !unit.common)
        return false;
    const int value = Load(child, unit.place);
    const int min = unit.min;
    const int max = unit.max;
    const int width = max - min;
    const int reach = Select(width * depth < kPercent, 1, width * depth / kPercent); // as Reach
    const bool outside = (value < min) | (value > max);
    // AnyIn where the value lies outside, else ItemStep or NumberStep.
    const Step step{.own = value,
                    .first = Select(outside | unit.list, min, value - reach),
                    .count = Select(outside, width + 1, Select(unit.list, width, 2 * reach)),
                    .skip = Select(outside, max + 1, value),
                    .low = min,
                    .high = max};
    Store(child, unit.place, MovedCount(step, draw));
    return true;
}

// A parameter whose leader changed may have left the range the child's own
// types give it: it takes a legal value then, any in that range. A sound
// varied in place, whose leaders may have held other values than the
// parent's before it moved, has every follower looked at (`all`). The
// followers of one leader share the row of their ranges, and a follower
// knows where its value lies, so that neither the table of parameters nor
// that of their meanings is looked at here.
void FitFollowers(const Records& child, const MutationPlan::Followers& followers, bool all,
                  RandomSource& random) {
    const std::span<const MutationPlan::Follower> each = followers.followers;
    const Range* const ranges = TheFollowerRanges().ranges.data();
    // First which leaders moved, then which of their followers lie outside
    // their ranges, as the bits of a word, without a branch on each, which
    // would be mispredicted about every other time in a wild mutation (half
    // the followers were moved into the ranges their leaders' new values
    // give). As no follower leads, fitting one changes neither a leader nor
    // another's range, so that all can be looked at before any is fitted.
    const std::span<const MutationPlan::Leading> leadings = followers.leadings;
    std::uint64_t moved = 0;
    for (std::size_t k = 0; k < leadings.size(); ++k) {
        const bool changed = child.Sound()[leadings[k].leaderOffset] != leadings[k].leaderValue;
        moved |= std::uint64_t{all || changed ? 1u : 0u} << k;
    }
    // Where each follower's range lies among the ranges; read for the bits set.
    std::array<std::uint32_t, kMostFollowers> fitted;
    std::uint64_t outside = 0;
    for (; moved != 0; moved &= moved - 1) {
        const MutationPlan::Leading& leading =
            leadings[static_cast<std::size_t>(std::countr_zero(moved))];
        const int leaderValue = child.Sound()[leading.leaderOffset];
        // A value outside the list takes each follower's own range, after
        // the list's values.
        const std::uint32_t row = std::min(static_cast<std::uint32_t>(leaderValue - leading.lowest),
                                           std::uint32_t{leading.values});
        for (std::size_t k = leading.first; k < leading.first + leading.count; ++k) {
            fitted[k] = each[k].firstRange + row;
            const Range range = ranges[fitted[k]];
            const int value = Load(child, each[k].place);
            const bool leaves = range.used & ((value < range.min) | (value > range.max));
            outside |= std::uint64_t{leaves ? 1u : 0u} << k;
        }
    }
    // Then each of those takes any value in its range, in table order.
    // Drawn from a copy, which can stay in a register: as far as the
    // compiler knows, a byte written to the child may be the source's.
    RandomSource draws = random;
    for (; outside != 0; outside &= outside - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(outside));
        const Range range = ranges[fitted[k]];
        Store(child, each[k].place, range.min + Below(draws.R31(), range.max - range.min + 1));
    }
    random = draws;
}

// Fills in `unit` where it lies, but for its step, for parameter `index`
// moving by `move` in `range`: a whole Unit made aside and copied in costs
// more than working out the rest of a plan, as its small fields are read
// back as wide ones before they have been written.
void FillUnit(MutationPlan::Unit& unit, std::size_t index, const Facts& facts, Move move,
              Range range) {
    unit.place = facts.place;
    unit.later = false;
    unit.firstRecord = unit.place.record;
    unit.draws = static_cast<std::uint8_t>(move == Move::Shape ? kShapeControls : 1);
    unit.move = move;
    unit.parameter = static_cast<std::uint16_t>(index);
    unit.leaderOffset = 0;
    unit.firstStep = 0;
    unit.leaderSteps = 0;
    unit.lowestLeader = 0;
    unit.leads = facts.leads;
    unit.ownLeader = facts.leader;
    unit.min = static_cast<std::int16_t>(range.min);
    unit.max = static_cast<std::int16_t>(range.max);
}

// The most steps of units moved later a plan holds: for each parameter
// whose range a list decides, one for each value of the list and one more,
// and one for each coarse pitch, in both scenes.
constexpr std::size_t kMostLeaderSteps = [] {
    std::size_t steps = 2 * std::size(kPitchOffsets);
    for (const Parameter& parameter : sound::kParameters)
        if (const int leader = sound::LeaderIndexOf(parameter);
            leader >= 0 && !parameter.meanings.empty()) {
            const Parameter& list = sound::kParameters[static_cast<std::size_t>(leader)];
            steps += static_cast<std::size_t>(list.max - list.min) + 2;
        }
    return steps;
}();

static_assert(sizeof(MutationPlan::Unit) <= 64);

// How many of `sorted` lie below `value`, by halving: the comparison moves
// the start of the half looked at, without a branch, as it would be
// mispredicted half the time.
std::size_t FirstNotBelow(std::span<const std::uint16_t> sorted, std::size_t value) {
    if (sorted.empty())
        return 0;
    const std::uint16_t* first = sorted.data();
    std::size_t length = sorted.size();
    while (length > 1) {
        const std::size_t half = length / 2;
        first += first[half] < value ? half : 0;
        length -= half;
    }
    return static_cast<std::size_t>(first - sorted.data()) + (*first < value ? 1 : 0);
}

// The scratch record's size: a unit's offsets lie within a record.
constexpr std::size_t kScratchSize = std::max(bankfile::kSoundSize, bankfile::kSupplementSize);

// A name with its trailing digits and spaces taken off.
std::string WithoutNumber(std::string name) {
    while (!name.empty() && (name.back() == ' ' || (name.back() >= '0' && name.back() <= '9')))
        name.pop_back();
    return name;
}

// `stem` cut to leave room for `separator` and `number`, then the two; a
// space is left out where it finds no room, and so is a space after nothing.
std::string Numbered(const std::string& stem, char separator, const std::string& number) {
    const std::size_t room = bankfile::kNameSize - number.size();
    const bool space = separator == ' ';
    std::string prefix = WithoutNumber(stem.substr(0, space ? room : room - 1));
    if (space && (prefix.empty() || prefix.size() + 1 > room))
        return prefix + number;
    return prefix + separator + number;
}

} // namespace

bool IsCoarsePitch(const Parameter& parameter) {
    return std::ranges::any_of(kPitchOffsets, [&](std::size_t pitch) {
        return parameter.offset == kScene1Begin + pitch || parameter.offset == kScene2Begin + pitch;
    });
}

bool NeverMutated(const Parameter& parameter) {
    return parameter.kind == Kind::Name || parameter.playing;
}

std::optional<MutationStrength> ParseStrengthName(std::string_view name) {
    const std::string word = LowerCase(name);
    for (const NamedStrength& named : kNamedStrengths)
        if (named.name == word)
            return named.strength;
    return std::nullopt;
}

std::optional<std::string_view> StrengthName(const MutationStrength& strength) {
    for (const NamedStrength& named : kNamedStrengths)
        if (named.strength == strength)
            return named.name;
    return std::nullopt;
}

MutationPlan::MutationPlan(const sound::SoundView& parent, const MutationStrength& strength,
                           const BreedingOptions& options, bool adjustPitch, Use use)
    : choiceThreshold_(ChoiceThreshold(strength.rate)),
      depth_(std::clamp(strength.depth, 0, kPercent)) {
    const bool mutates = use == Use::Mutate;
    std::vector<bool> isUnit(sound::kParameters.size()); // by table index
    units_.reserve(sound::kParameters.size());
    ownMoves_.reserve(mutates ? 0 : sound::kParameters.size());
    leaderSteps_.reserve(mutates ? kMostLeaderSteps : 0);
    (mutates ? followers_ : allFollowers_).followers.reserve(sound::kParameters.size());
    const std::vector<Facts>& facts = TheFacts();
    // Options at their defaults keep nothing, which need not be asked of
    // each parameter.
    const bool keepsNone = options.IsDefault();
    for (std::size_t index = 0; index < sound::kParameters.size(); ++index) {
        const Parameter& parameter = sound::kParameters[index];
        if (facts[index].neverMutated || (!keepsNone && options.KeepsParameter(parameter)))
            continue;
        const int listIndex = facts[index].leader;
        const int leaderIndex = mutates ? MovingLeaderOf(index, listIndex, parent, isUnit) : -1;
        const auto leaderValue = static_cast<std::int16_t>(
            listIndex < 0 ? 0
                          : parent.Value(sound::kParameters[static_cast<std::size_t>(listIndex)]));
        if (listIndex >= 0 && !mutates)
            Follow(allFollowers_, listIndex, parent, index);
        const Range range =
            listIndex < 0 ? Range{parameter.min, parameter.max} : RangeUnder(index, leaderValue);
        if (range.min == range.max)
            continue;
        const Move move = MoveOf(parameter, facts[index].coarsePitch, adjustPitch);
        if (move == Move::Shape && tracks_++ == 0)
            firstTrack_ = units_.size();
        isUnit[index] = true;
        Unit& unit = units_.emplace_back();
        FillUnit(unit, index, facts[index], move, range);
        unit.leaderValue = leaderValue;
        if (!mutates) {
            // From the facts and the range rather than from the unit just
            // filled in, whose small fields read back as wide ones would wait.
            ownMoves_.push_back(
                {facts[index].place, static_cast<std::int16_t>(range.min),
                 static_cast<std::int16_t>(range.max),
                 static_cast<std::uint16_t>(
                     listIndex < 0
                         ? 0
                         : sound::kParameters[static_cast<std::size_t>(listIndex)].offset),
                 leaderValue, move == Move::Number || move == Move::List, move == Move::List,
                 listIndex >= 0, facts[index].leads});
            continue;
        }
        const int value = move == Move::Shape ? 0 : parent.Value(parameter);
        unit.step = StepFor(move, value, range, depth_);
        if (leaderIndex >= 0 && !parameter.meanings.empty())
            AddLeaderSteps(unit, leaderIndex, value);
        else if (move == Move::Octaves)
            MoveLater(unit);
    }
}

void MutationPlan::MoveLater(Unit& unit) {
    unit.later = true;
    unit.firstRecord = kScratchRecord;
    unit.firstStep = static_cast<std::uint16_t>(leaderSteps_.size());
    leaderSteps_.push_back(unit.step);
}

void MutationPlan::AddLeaderSteps(Unit& unit, int leader, int value) {
    const Parameter& list = sound::kParameters[static_cast<std::size_t>(leader)];
    unit.later = true;
    unit.firstRecord = kScratchRecord;
    unit.leaderOffset = list.offset;
    unit.firstStep = static_cast<std::uint16_t>(leaderSteps_.size());
    unit.leaderSteps = static_cast<std::uint16_t>(list.max - list.min + 1);
    unit.lowestLeader = static_cast<std::int16_t>(list.min);
    // The ranges RangeUnder gives under each of the list's values.
    const FollowerRanges& ranges = TheFollowerRanges();
    const FollowerRanges::Row& row = ranges.rows[unit.parameter];
    for (const Range& range : std::span(ranges.ranges).subspan(row.first, unit.leaderSteps))
        leaderSteps_.push_back(range.used ? StepFor(unit.move, value, range, depth_) : kUnused);
    leaderSteps_.push_back(unit.step);
}

int MutationPlan::MovingLeaderOf(std::size_t index, int leader, const sound::SoundView& parent,
                                 const std::vector<bool>& isUnit) {
    // Units come in table order, and a leader before its followers.
    if (leader < 0 || !isUnit[static_cast<std::size_t>(leader)])
        return -1;
    Follow(followers_, leader, parent, index);
    return leader;
}

void MutationPlan::Follow(Followers& followers, int leader, const sound::SoundView& parent,
                          std::size_t index) {
    const Parameter& list = sound::kParameters[static_cast<std::size_t>(leader)];
    std::vector<Leading>& leadings = followers.leadings;
    // A run of followers of one leader in table order, so that followers
    // are fitted, and draw for it, in table order.
    if (leadings.empty() || leadings.back().leaderOffset != list.offset)
        leadings.push_back({list.offset, static_cast<std::int16_t>(parent.Value(list)),
                            static_cast<std::int16_t>(list.min),
                            static_cast<std::uint16_t>(list.max - list.min + 1),
                            static_cast<std::uint16_t>(followers.followers.size()), 0});
    const Facts& facts = TheFacts()[index];
    followers.followers.push_back({facts.firstRange, facts.place});
    ++leadings.back().count;
}

void MutationPlan::Mutate(sound::MutableSoundView child, RandomSource& random) const {
    Vary(child, false, choiceThreshold_, depth_, random);
}

void MutationPlan::VaryInPlace(sound::MutableSoundView sound, const MutationStrength& strength,
                               RandomSource& random) const {
    Vary(sound, true, ChoiceThreshold(strength.rate), std::clamp(strength.depth, 0, kPercent),
         random);
}

std::uint32_t MutationPlan::ChoiceThreshold(int rate) {
    return static_cast<std::uint32_t>((std::uint32_t{1} << kChoiceBits) *
                                      static_cast<std::uint32_t>(std::clamp(rate, 0, kPercent)) /
                                      kPercent);
}

void MutationPlan::Vary(sound::MutableSoundView child, bool own, std::uint32_t choiceThreshold,
                        int depth, RandomSource& random) const {
    // First each half of a draw (kChoiceBits each) says whether a unit is
    // chosen, two units a draw; then the moves are drawn, as many as the
    // chosen units would take if every track among them were chosen, and
    // the chosen units use them in table order. Only the first `count` and
    // the moves used are read of the arrays, which start unset.
    std::array<std::uint16_t, sound::kParameters.size()> chosen;
    std::array<std::uint32_t, kMostDraws> moves;
    std::size_t count = 0;
    const std::size_t units = units_.size();
    random.ForEachR31((units + 1) / 2, [&](std::size_t k, std::uint32_t draw) {
        chosen[count] = static_cast<std::uint16_t>(2 * k);
        count += (draw & kChoiceMask) < choiceThreshold ? 1 : 0;
        chosen[count] = static_cast<std::uint16_t>(2 * k + 1);
        count += ((draw >> kChoiceBits) & kChoiceMask) < choiceThreshold ? 1 : 0;
    });
    // An odd last draw's second half chooses no unit.
    count -= count > 0 && chosen[count - 1] == units ? 1 : 0;
    const std::size_t draws = count + tracks_ * (kShapeControls - 1);
    random.ForEachR31(draws, [&moves](std::size_t k, std::uint32_t draw) { moves[k] = draw; });
    const std::span<const std::uint16_t> picked(chosen.data(), count);
    if (own) {
        // Only a leader's move can take a follower out of its range.
        if (MoveFromOwn(child, picked, depth, moves.data()))
            FitFollowers(Records(child, nullptr), allFollowers_, true, random);
        return;
    }
    MoveFromParent(child, picked, moves.data());
    // Fitting looks at the leaders' values, which only a leader's move
    // changes, so that with no leader moved it changes nothing.
    FitFollowers(Records(child, nullptr), followers_, false, random);
}

void MutationPlan::MoveFromParent(sound::MutableSoundView child,
                                  std::span<const std::uint16_t> chosen,
                                  const std::uint32_t* draws) const {
    // Where the units moved after the others lie among the chosen, in order.
    std::array<std::uint16_t, sound::kParameters.size()> later; // only `laters` are read
    std::size_t laters = 0;
    std::array<Byte, kScratchSize> scratch;
    // Read once: a byte written to the child may, as far as the compiler
    // knows, be any of the plan's, so that it would read them again at
    // every move.
    const Records records(child, scratch.data());
    const Unit* const units = units_.data();
    // The chosen tracks, which lie next to each other as in the table, take
    // several draws each: the units before them and those after them are
    // two runs of one draw a unit, the second `skipped` draws further on.
    const std::size_t tracksFrom = FirstNotBelow(chosen, firstTrack_);
    const std::size_t tracksTo = FirstNotBelow(chosen, firstTrack_ + tracks_);
    const std::size_t skipped = (tracksTo - tracksFrom) * (kShapeControls - 1);
    // Every unit of a run takes one path, without a branch, as the
    // followers of moving leaders come at random among the chosen units,
    // and a branch for them would often be mispredicted; that path counts
    // in values, as all but the coarse pitches do. The followers and the
    // pitches are noted and moved after the others, which their moves
    // cannot change: a follower after its leader has moved, by the step
    // under the leader's value in the child.
    const auto moveRun = [&](std::size_t from, std::size_t to, const std::uint32_t* runDraws) {
        for (std::size_t i = from; i < to; ++i) {
            const Unit& unit = units[chosen[i]];
            Store(records, unit.place, unit.firstRecord, MovedCount(unit.step, runDraws[i]));
            later[laters] = static_cast<std::uint16_t>(i);
            laters += unit.later ? 1 : 0;
        }
    };
    moveRun(0, tracksFrom, draws);
    const std::uint32_t* trackDraws = draws + tracksFrom;
    for (const std::uint16_t track : chosen.subspan(tracksFrom, tracksTo - tracksFrom)) {
        MoveShape(records.Sound() + units[track].place.offset, units[track].step, trackDraws);
        trackDraws += kShapeControls;
    }
    moveRun(tracksTo, chosen.size(), draws + skipped);
    const Step* const leaderSteps = leaderSteps_.data();
    for (const std::uint16_t i : std::span(later.data(), laters)) {
        const Unit& unit = units[chosen[i]];
        const std::uint32_t draw = draws[i + (i < tracksTo ? 0 : skipped)];
        const std::uint32_t row = std::min(
            static_cast<std::uint32_t>(records.Sound()[unit.leaderOffset] - unit.lowestLeader),
            std::uint32_t{unit.leaderSteps});
        const Step& step = leaderSteps[unit.firstStep + row];
        if (step.scale != 0)
            Store(records, unit.place, unit.place.record, Moved(step, draw));
    }
}

bool MutationPlan::MoveFromOwn(sound::MutableSoundView child, std::span<const std::uint16_t> chosen,
                               int depth, const std::uint32_t* draws) const {
    const Records records(child, nullptr);
    const OwnMove* const ownMoves = ownMoves_.data();
    bool leaderMoved = false;
    for (const std::uint16_t chosenUnit : chosen) {
        const OwnMove& move = ownMoves[chosenUnit];
        if (!MoveOwnSimply(move, records, depth, *draws)) [[unlikely]] {
            ApplyOwn(units_[chosenUnit], records, depth, draws);
            draws += units_[chosenUnit].draws - 1;
        }
        ++draws;
        leaderMoved |= move.leads;
    }
    return leaderMoved;
}

void MutateSound(const sound::SoundView& parent, sound::MutableSoundView child,
                 const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
                 RandomSource& random) {
    MutationPlan(parent, strength, options, adjustPitch).Mutate(child, random);
}

ChildNames::ChildNames(std::string parentName) : trimmed_(std::move(parentName)) {
    while (!trimmed_.empty() && trimmed_.back() == ' ')
        trimmed_.pop_back();
    stem_ = WithoutNumber(trimmed_);
}

std::string ChildNames::Of(int number) const {
    const std::string digits = std::to_string(number);
    for (const char separator : {' ', '-'})
        if (std::string name = Numbered(stem_, separator, digits); name != trimmed_)
            return name;
    return Numbered(stem_, '.', digits);
}

std::string ChildName(const std::string& parentName, int number) {
    return ChildNames(parentName).Of(number);
}

void MutateRun(const CAN1xEditDoc& bank, int slot, CAN1xEditDoc& offspring,
               const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
               RandomSource& random) {
    const SoundRecord& parentSound = bank.Sound(slot);
    const SupplementRecord& parentSupplement = bank.Supplement(slot);
    const sound::SoundView parent(parentSound, parentSupplement);
    const ChildNames names(parent.Name());
    const MutationPlan plan(parent, strength, options, adjustPitch);
    for (int child = 0; child < static_cast<int>(bankfile::kSlotCount); ++child) {
        SoundRecord& sound = offspring.Sound(child);
        SupplementRecord& supplement = offspring.Supplement(child);
        sound = parentSound;
        supplement = parentSupplement;
        plan.Mutate({sound, supplement}, random);
        if (!options.Keeps(SoundSection::Name)) {
            std::string name = names.Of(child + 1);
            name.resize(bankfile::kNameSize, ' ');
            std::copy(name.begin(), name.end(), sound.begin());
        }
        offspring.ExtensionA(child).fill(0);
    }
}

} // namespace an1x
