#include "breeding/Mutation.h"

#include "breeding/SoundLayout.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <array>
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
};

// The one place mutation asks which values a parameter may take in a sound:
// the range the table gives it.
Range LegalRange(const Parameter& parameter, const sound::SoundView& /*sound*/) {
    return {parameter.min, parameter.max};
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

// A step of 1 to `reach` either way, from one draw.
int Step(std::uint32_t draw, int reach) {
    const int k = static_cast<int>(draw % static_cast<std::uint32_t>(2 * reach));
    return k < reach ? k - reach : k - reach + 1;
}

// A value past an end of [min, max] mirrored back into it, the end itself
// counting once on each side: max + 1 becomes max, max + 2 max - 1. A step
// is at most the range's width, so one mirror is enough.
int Fold(int value, int min, int max) {
    if (value > max)
        return 2 * max + 1 - value;
    if (value < min)
        return 2 * min - 1 - value;
    return value;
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

int MovedNumber(int value, Range range, int depth, std::uint32_t draw) {
    if (value < range.min || value > range.max)
        return range.min +
               static_cast<int>(draw % static_cast<std::uint32_t>(range.max - range.min + 1));
    return Stepped(value, Step(draw, Reach(range.max - range.min, depth)), range.min, range.max);
}

// Whole octaves from `value`, within the range.
int MovedOctaves(int value, Range range, int depth, std::uint32_t draw) {
    if (value < range.min || value > range.max)
        return MovedNumber(value, range, depth, draw);
    const int lowest = range.min + (value - range.min) % kOctave;
    const int top = (range.max - lowest) / kOctave;
    const int octaves = std::max(1, Reach(range.max - range.min, depth) / kOctave);
    const int moved = Stepped((value - lowest) / kOctave, Step(draw, octaves), 0, top);
    return lowest + moved * kOctave;
}

int MovedItem(int value, Range range, std::uint32_t draw) {
    const auto count = static_cast<std::uint32_t>(range.max - range.min + 1);
    if (value < range.min || value > range.max)
        return range.min + static_cast<int>(draw % count);
    const int item = range.min + static_cast<int>(draw % (count - 1));
    return item >= value ? item + 1 : item;
}

// Adds a smooth curve through the control points' offsets to the track:
// between two control points it follows 3t^2 - 2t^3, whose slope is zero at
// both, in whole numbers so that every platform breeds the same bytes.
void MoveShape(sound::MutableSoundView& child, const Parameter& track, Range range, int depth,
               const std::uint32_t* draws) {
    const int reach = Reach(range.max - range.min, depth);
    std::array<int, kShapeControls> controls{};
    for (int& control : controls)
        control = static_cast<int>(*draws++ % static_cast<std::uint32_t>(2 * reach + 1)) - reach;
    if (std::ranges::all_of(controls, [](int control) { return control == 0; }))
        controls[kShapeControls / 2] = reach; // a chosen track always changes
    constexpr int kCube = kShapeSpan * kShapeSpan * kShapeSpan;
    for (int i = 0; i < track.size; ++i) {
        const int segment = i / kShapeSpan;
        const int t = i % kShapeSpan;
        const int rise = controls[segment + 1] - controls[segment];
        const int offset =
            controls[segment] + rise * (3 * t * t * kShapeSpan - 2 * t * t * t) / kCube;
        Byte& point = child.At(track.offset + static_cast<std::size_t>(i));
        point = static_cast<Byte>(Fold(point + offset, range.min, range.max));
    }
}

int DrawsFor(Move move) {
    return move == Move::Shape ? kShapeControls : 1;
}

void Apply(const MutationPlan::Unit& unit, sound::MutableSoundView& child, int depth,
           const std::uint32_t* draws) {
    const Parameter& parameter = ParameterOf(unit);
    const Range range = LegalRange(parameter, child.View());
    switch (unit.move) {
    case Move::Number:
        child.SetValue(parameter, MovedNumber(unit.value, range, depth, *draws));
        break;
    case Move::Octaves:
        child.SetValue(parameter, MovedOctaves(unit.value, range, depth, *draws));
        break;
    case Move::List:
        child.SetValue(parameter, MovedItem(unit.value, range, *draws));
        break;
    case Move::Shape:
        MoveShape(child, parameter, range, depth, draws);
        break;
    }
}

// A parameter whose leader changed may have left the range the child's own
// types give it: it takes a legal value then.
void FitFollowers(const sound::SoundView& parent, sound::MutableSoundView& child,
                  const BreedingOptions& options, RandomSource& random) {
    for (const Parameter& parameter : sound::kParameters) {
        const Parameter* leader = sound::LeaderOf(parameter);
        if (leader == nullptr || parameter.playing || options.KeepsParameter(parameter) ||
            child.View().Value(*leader) == parent.Value(*leader))
            continue;
        const Range range = LegalRange(parameter, child.View());
        const int value = child.View().Value(parameter);
        if (value < range.min || value > range.max)
            child.SetValue(parameter, range.min + static_cast<int>(random.R31() %
                                                                   static_cast<std::uint32_t>(
                                                                       range.max - range.min + 1)));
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
    : options_(options),
      threshold_(static_cast<std::uint32_t>(
          (std::uint64_t{1} << 31) *
          static_cast<std::uint64_t>(std::clamp(strength.rate, 0, kPercent)) / kPercent)),
      depth_(std::clamp(strength.depth, 0, kPercent)) {
    for (std::size_t k = 0; k < parentSound_.size(); ++k)
        parentSound_[k] = parent.At(k);
    for (std::size_t k = 0; k < parentSupplement_.size(); ++k)
        parentSupplement_[k] = parent.At(sound::kSupplementOffset + k);
    for (std::size_t index = 0; index < sound::kParameters.size(); ++index) {
        const Parameter& parameter = sound::kParameters[index];
        if (parameter.kind == Kind::Name || parameter.playing || options.KeepsParameter(parameter))
            continue;
        const Range range = LegalRange(parameter, parent);
        if (range.min == range.max)
            continue;
        const Move move = MoveOf(parameter, adjustPitch);
        units_.push_back({static_cast<std::uint16_t>(index), move,
                          move == Move::Shape ? 0 : parent.Value(parameter)});
    }
}

void MutationPlan::Mutate(sound::MutableSoundView child, RandomSource& random) const {
    // First one draw a unit says whether it is chosen, then the chosen ones
    // draw their moves, in table order.
    std::vector<std::uint16_t> chosen(units_.size());
    std::size_t count = 0;
    std::size_t draws = 0;
    random.ForEachR31(units_.size(), [&](std::size_t k, std::uint32_t draw) {
        chosen[count] = static_cast<std::uint16_t>(k);
        const bool choose = draw < threshold_;
        count += choose ? 1 : 0;
        draws += choose ? static_cast<std::size_t>(DrawsFor(units_[k].move)) : 0;
    });
    std::vector<std::uint32_t> moves(draws);
    random.ForEachR31(draws, [&moves](std::size_t k, std::uint32_t draw) { moves[k] = draw; });
    const std::uint32_t* next = moves.data();
    bool leaderMoved = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Unit& unit = units_[chosen[i]];
        Apply(unit, child, depth_, next);
        next += DrawsFor(unit.move);
        leaderMoved = leaderMoved || ParameterOf(unit).kind == Kind::List;
    }
    if (leaderMoved)
        FitFollowers({parentSound_, parentSupplement_}, child, options_, random);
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
