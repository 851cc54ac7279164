#include "breeding/Mutation.h"

#include "breeding/SoundLayout.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;
using Move = MutationPlan::Move;

constexpr int kPercent = 100;
constexpr int kOctave = 12;

// A free EG track's shape: control points this many points apart, the last
// one past the track's end, joined by smooth steps.
constexpr int kShapeSpan = 48;
constexpr int kShapeControls = 192 / kShapeSpan + 1;

struct Range {
    int min;
    int max;
    bool used = true; // an unused parameter means nothing and stays as it is
};

// The one place mutation asks which values a parameter may take in a sound:
// the range the sound's own types give it (sound::MeaningIn). An unused
// one's range is a single value, so a parent's is never chosen.
Range LegalRange(const Parameter& parameter, const sound::SoundView& sound) {
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    return {meaning.min, meaning.max, meaning.used};
}

const Parameter& ParameterOf(const MutationPlan::Unit& unit) {
    return sound::kParameters[unit.parameter];
}

bool IsCoarsePitch(const Parameter& parameter) {
    return std::ranges::any_of(sound::kPitchOffsets, [&](std::size_t pitch) {
        return parameter.offset == sound::kHalfABegin + pitch ||
               parameter.offset == sound::kHalfBBegin + pitch;
    });
}

Move MoveOf(const Parameter& parameter, bool adjustPitch) {
    if (parameter.kind == Kind::Points)
        return Move::Shape;
    if (parameter.kind == Kind::List)
        return Move::List;
    return adjustPitch && IsCoarsePitch(parameter) ? Move::Octaves : Move::Number;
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

// A step of 1 to `reach` either way, from one draw.
int Step(std::uint32_t draw, int reach) {
    const int k = Below(draw, 2 * reach);
    return k - reach + static_cast<int>(k >= reach);
}

// A value past an end of [min, max] mirrored back into it, the end itself
// counting once on each side: max + 1 becomes max, max + 2 max - 1. A step
// is at most the range's width, so one mirror is enough.
int Fold(int value, int min, int max) {
    const int below = value < min ? 2 * min - 1 - value : value;
    return value > max ? 2 * max + 1 - value : below;
}

// `value` moved by `step` and folded into [min, max], never back onto
// `value` itself: the step the other way when the fold lands there, a
// neighbour when that does too.
int Stepped(int value, int step, int min, int max) {
    for (const int tried : {step, -step}) {
        const int moved = Fold(value + tried, min, max);
        if (moved != value)
            return moved;
    }
    return value < max ? value + 1 : value - 1;
}

bool Outside(int value, Range range) {
    return value < range.min || value > range.max;
}

// A value outside the range takes any value in it.
int MovedNumber(int value, Range range, int reach, std::uint32_t draw) {
    if (Outside(value, range))
        return range.min + Below(draw, range.max - range.min + 1);
    return Stepped(value, Step(draw, reach), range.min, range.max);
}

// Whole octaves from `value`, within the range.
int MovedOctaves(int value, Range range, int reach, std::uint32_t draw) {
    if (value < range.min || value > range.max)
        return MovedNumber(value, range, reach, draw);
    const int lowest = range.min + (value - range.min) % kOctave;
    const int top = (range.max - lowest) / kOctave;
    const int octaves = std::max(1, reach / kOctave);
    const int moved = Stepped((value - lowest) / kOctave, Step(draw, octaves), 0, top);
    return lowest + moved * kOctave;
}

int MovedItem(int value, Range range, std::uint32_t draw) {
    const int count = range.max - range.min + 1;
    if (Outside(value, range))
        return range.min + Below(draw, count);
    const int item = range.min + Below(draw, count - 1);
    return item >= value ? item + 1 : item;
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

// Adds a smooth curve through the control points' offsets to the track, in
// whole numbers so that every platform breeds the same bytes.
void MoveShape(sound::MutableSoundView& child, const Parameter& track, Range range, int reach,
               const std::uint32_t* draws) {
    std::array<int, kShapeControls> controls{};
    for (int& control : controls)
        control = Below(*draws++, 2 * reach + 1) - reach;
    if (std::ranges::all_of(controls, [](int control) { return control == 0; }))
        controls[kShapeControls / 2] = reach; // a chosen track always changes
    Byte* points = &child.At(track.offset);   // a track lies whole in the sound record
    for (int segment = 0; segment + 1 < kShapeControls; ++segment) {
        const int from = controls[static_cast<std::size_t>(segment)];
        const int rise = controls[static_cast<std::size_t>(segment) + 1] - from;
        for (int t = 0; t < kShapeSpan; ++t) {
            Byte& point = points[segment * kShapeSpan + t];
            // An arithmetic shift: the step rounds down on either side of 0.
            const int offset =
                from + ((rise * kSmoothStep[static_cast<std::size_t>(t)]) >> kStepBits);
            point = static_cast<Byte>(Fold(point + offset, range.min, range.max));
        }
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

// Whether some parameter's range depends on the value of parameter `index`.
bool Leads(std::size_t index) {
    static const std::vector<bool> leaders = [] {
        std::vector<bool> made(sound::kParameters.size());
        for (const Parameter& parameter : sound::kParameters)
            if (const int leader = sound::LeaderIndexOf(parameter); leader >= 0)
                made[static_cast<std::size_t>(leader)] = true;
        return made;
    }();
    return leaders[index];
}

int DrawsFor(Move move) {
    return move == Move::Shape ? kShapeControls : 1;
}

// Most values are one byte, written at once.
void Store(sound::MutableSoundView& child, const MutationPlan::Unit& unit, int value) {
    if (unit.size == 1)
        child.At(unit.offset) = static_cast<Byte>(value);
    else
        child.SetValue(ParameterOf(unit), value);
}

// A unit whose range depends on a leader asks for it in the child when the
// child's leader has moved; otherwise its range is the parent's. A sound
// varied in place (`own`) moves from its own values, at `depth` of its
// range, and leaves a parameter its range gives a single value.
void Apply(const MutationPlan::Unit& unit, sound::MutableSoundView& child, int depth, bool own,
           const std::uint32_t* draws) {
    Range range{unit.min, unit.max};
    int reach = unit.reach;
    if (unit.leader >= 0 &&
        child.View().Value(sound::kParameters[static_cast<std::size_t>(unit.leader)]) !=
            unit.leaderValue) {
        range = LegalRange(ParameterOf(unit), child.View());
        reach = Reach(range.max - range.min, depth);
        if (!range.used)
            return;
    }
    int value = unit.value;
    if (own) {
        if (range.min == range.max)
            return;
        reach = Reach(range.max - range.min, depth);
        value = unit.move == Move::Shape ? 0
                : unit.size == 1         ? child.At(unit.offset)
                                         : child.View().Value(ParameterOf(unit));
    }
    switch (unit.move) {
    case Move::Number:
        Store(child, unit, MovedNumber(value, range, reach, *draws));
        break;
    case Move::List:
        Store(child, unit, MovedItem(value, range, *draws));
        break;
    case Move::Octaves:
        Store(child, unit, MovedOctaves(value, range, reach, *draws));
        break;
    case Move::Shape:
        MoveShape(child, ParameterOf(unit), range, reach, draws);
        break;
    }
}

// A parameter whose leader changed may have left the range the child's own
// types give it: it takes a legal value then. A sound varied in place
// (`own`) may hold other leader values than the parent's before it moves:
// each of its followers is looked at.
void FitFollowers(sound::MutableSoundView& child, std::span<const MutationPlan::Follower> followers,
                  bool own, RandomSource& random) {
    for (const MutationPlan::Follower& follower : followers) {
        const Parameter& parameter = sound::kParameters[follower.parameter];
        if (!own && child.View().Value(sound::kParameters[follower.leader]) == follower.leaderValue)
            continue;
        const Range range = LegalRange(parameter, child.View());
        const int value = child.View().Value(parameter);
        if (range.used && (value < range.min || value > range.max))
            child.SetValue(parameter, range.min + Below(random.R31(), range.max - range.min + 1));
    }
}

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

bool NeverMutated(const Parameter& parameter) {
    return parameter.kind == Kind::Name || parameter.playing;
}

std::optional<MutationStrength> ParseStrengthName(std::string_view name) {
    if (name == "gentle")
        return kGentle;
    if (name == "medium")
        return kMedium;
    if (name == "wild")
        return kWild;
    return std::nullopt;
}

std::optional<std::string_view> StrengthName(const MutationStrength& strength) {
    if (strength == kGentle)
        return "gentle";
    if (strength == kMedium)
        return "medium";
    if (strength == kWild)
        return "wild";
    return std::nullopt;
}

MutationPlan::MutationPlan(const sound::SoundView& parent, const MutationStrength& strength,
                           const BreedingOptions& options, bool adjustPitch)
    : choiceThreshold_(ChoiceThreshold(strength.rate)),
      depth_(std::clamp(strength.depth, 0, kPercent)) {
    for (std::size_t index = 0; index < sound::kParameters.size(); ++index) {
        const Parameter& parameter = sound::kParameters[index];
        if (NeverMutated(parameter) || options.KeepsParameter(parameter))
            continue;
        const Parameter* leader = sound::LeaderOf(parameter);
        const auto leaderIndex =
            static_cast<std::int16_t>(leader == nullptr ? -1 : leader - sound::kParameters.data());
        const auto leaderValue =
            static_cast<std::int16_t>(leader == nullptr ? 0 : parent.Value(*leader));
        if (leader != nullptr)
            followers_.push_back({static_cast<std::uint16_t>(index),
                                  static_cast<std::uint16_t>(leaderIndex), leaderValue});
        const Range range = LegalRange(parameter, parent);
        if (range.min == range.max)
            continue;
        const Move move = MoveOf(parameter, adjustPitch);
        tracks_ += move == Move::Shape ? 1 : 0;
        units_.push_back({.parameter = static_cast<std::uint16_t>(index),
                          .offset = parameter.offset,
                          .size = static_cast<std::uint8_t>(parameter.size),
                          .move = move,
                          .value = move == Move::Shape ? 0 : parent.Value(parameter),
                          .min = static_cast<std::int16_t>(range.min),
                          .max = static_cast<std::int16_t>(range.max),
                          .reach = static_cast<std::int16_t>(Reach(range.max - range.min, depth_)),
                          .leader = leaderIndex,
                          .leaderValue = leaderValue,
                          .leads = Leads(index)});
    }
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
    const std::uint32_t* next = moves.data();
    bool leaderMoved = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Unit& unit = units_[chosen[i]];
        Apply(unit, child, depth, own, next);
        next += DrawsFor(unit.move);
        leaderMoved = leaderMoved || unit.leads;
    }
    // Only a leader's move can take a follower out of its range.
    if (leaderMoved)
        FitFollowers(child, followers_, own, random);
}

void MutateSound(const sound::SoundView& parent, sound::MutableSoundView child,
                 const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
                 RandomSource& random) {
    MutationPlan(parent, strength, options, adjustPitch).Mutate(child, random);
}

std::string ChildName(const std::string& parentName, int number) {
    std::string trimmed = parentName;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    const std::string stem = WithoutNumber(trimmed);
    const std::string digits = std::to_string(number);
    for (const char separator : {' ', '-'})
        if (std::string name = Numbered(stem, separator, digits); name != trimmed)
            return name;
    return Numbered(stem, '.', digits);
}

void MutateRun(const CAN1xEditDoc& bank, int slot, CAN1xEditDoc& offspring,
               const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
               RandomSource& random) {
    const SoundRecord& parentSound = bank.Sound(slot);
    const SupplementRecord& parentSupplement = bank.Supplement(slot);
    const sound::SoundView parent(parentSound, parentSupplement);
    const std::string parentName = parent.Name();
    const MutationPlan plan(parent, strength, options, adjustPitch);
    for (int child = 0; child < static_cast<int>(bankfile::kSlotCount); ++child) {
        SoundRecord& sound = offspring.Sound(child);
        SupplementRecord& supplement = offspring.Supplement(child);
        sound = parentSound;
        supplement = parentSupplement;
        plan.Mutate({sound, supplement}, random);
        if (!options.Keeps(SoundSection::Name)) {
            std::string name = ChildName(parentName, child + 1);
            name.resize(bankfile::kNameSize, ' ');
            std::copy(name.begin(), name.end(), sound.begin());
        }
        offspring.ExtensionA(child).fill(0);
    }
}

} // namespace an1x
