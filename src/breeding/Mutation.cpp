#include "breeding/Mutation.h"

#include "breeding/FastModulo.h"
#include "breeding/SoundCrossing.h"
#include "breeding/SoundLayout.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

// One value a mutation may change: a parameter, or one free EG point, with
// what its draw needs worked out once a run: a chosen unit becomes
// base + draw % range, moved up past `skip` (a list's own item) and kept
// between min and max.
struct Unit {
    std::uint16_t offset;
    std::uint8_t size;
    int min;
    int max;
    int base;
    int skip;
    FastModulo range;
};

constexpr int kNoSkip = 1 << 30;

constexpr std::size_t kPercent = 100;

// What a player relies on to play the sound at all.
bool IsPlayingControl(const Parameter& parameter) {
    constexpr std::string_view kFixed[] = {
        "Voice Category",      "Scene Select",          "Layer Mode",    "Split Point", "Poly Mode",
        "Pitch Bend Range Up", "Pitch Bend Range Down", "Arp/Seq Switch"};
    const std::string_view name = parameter.name;
    if (std::find(std::begin(kFixed), std::end(kFixed), name) != std::end(kFixed))
        return true;
    const bool matrix = name.find("Ctrl Matrix") != std::string_view::npos;
    return matrix && (name.ends_with("Source") || name.ends_with("Param"));
}

int ValueAt(const sound::SoundView& sound, std::size_t offset, std::size_t size) {
    return size == 2 ? sound.At(offset) * sound::kPairRadix + sound.At(offset + 1u)
                     : sound.At(offset);
}

// How a chosen unit moves from the parent's `value`: a number within the
// depth either way, a list to another item, each alike (any item when its
// own lies outside the range).
Unit MakeUnit(std::size_t offset, std::size_t size, bool isList, int min, int max, int value,
              int depth) {
    Unit unit{static_cast<std::uint16_t>(offset),
              static_cast<std::uint8_t>(size),
              min,
              max,
              min,
              kNoSkip,
              FastModulo(1)};
    const auto count = static_cast<std::uint32_t>(max - min + 1);
    if (!isList) {
        const int reach = (max - min) * depth / static_cast<int>(kPercent);
        unit.base = value - reach;
        unit.range = FastModulo(2u * static_cast<std::uint32_t>(reach) + 1u);
    } else if (value < min || value > max) {
        unit.range = FastModulo(count);
    } else if (count >= 2) {
        unit.skip = value;
        unit.range = FastModulo(count - 1);
    } else {
        unit.base = value;
    }
    return unit;
}

std::vector<Unit> MutableUnits(const sound::SoundView& parent, const BreedingOptions& options,
                               int depth) {
    std::vector<Unit> units;
    for (const Parameter& parameter : sound::kParameters) {
        if (parameter.kind == Kind::Name || IsPlayingControl(parameter) ||
            options.KeepsGroup(parameter.group) ||
            options.Keeps(sound::SectionAt(parameter.offset)))
            continue;
        if (parameter.kind == Kind::Points) {
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                units.push_back(
                    MakeUnit(k, 1, false, parameter.min, parameter.max, parent.At(k), depth));
            continue;
        }
        // The range the parent's own types give it.
        const sound::Meaning meaning = sound::MeaningIn(parent, parameter);
        units.push_back(MakeUnit(parameter.offset, parameter.size, parameter.kind == Kind::List,
                                 meaning.min, meaning.max,
                                 ValueAt(parent, parameter.offset, parameter.size), depth));
    }
    return units;
}

// The new value of a chosen unit from one draw.
int Mutated(const Unit& unit, std::uint32_t draw) {
    int value = unit.base + static_cast<int>(unit.range(draw));
    if (value >= unit.skip)
        ++value;
    return std::clamp(value, unit.min, unit.max);
}

void Store(sound::MutableSoundView& out, const Unit& unit, int value) {
    if (unit.size == 2) {
        out.At(unit.offset) = static_cast<Byte>(value / sound::kPairRadix);
        out.At(unit.offset + 1u) = static_cast<Byte>(value % sound::kPairRadix);
    } else {
        out.At(unit.offset) = static_cast<Byte>(value);
    }
}

// A parameter whose leader the mutation moved means what the child's own
// leader makes it mean: a value that lies outside that range is drawn back
// to its nearest end.
void KeepFollowersLegal(sound::MutableSoundView& out, const sound::SoundView& parent) {
    const sound::SoundView child = out.View();
    for (const Parameter& parameter : sound::kParameters) {
        const Parameter* leader = sound::LeaderOf(parameter);
        if (leader == nullptr || child.Value(*leader) == parent.Value(*leader) ||
            child.InRange(parameter))
            continue;
        const sound::Meaning meaning = sound::MeaningIn(child, parameter);
        out.SetValue(parameter, std::clamp<int>(child.Value(parameter), meaning.min, meaning.max));
    }
}

// The parent's name with the child's number at its end, within the name's
// ten characters: "Warm Pad 7", "BrassLea12".
void NameChild(SoundRecord& child, const std::string& parentName, int number) {
    std::string base = parentName;
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    const std::string suffix = std::to_string(number);
    const std::size_t room = bankfile::kNameSize - suffix.size();
    std::string name = base.size() < room ? base + " " + suffix : base.substr(0, room) + suffix;
    name.resize(bankfile::kNameSize, ' ');
    std::copy(name.begin(), name.end(), child.begin());
}

} // namespace

bool NeverMutated(const Parameter& parameter) {
    return parameter.kind == Kind::Name || IsPlayingControl(parameter);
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

void MutateRun(const CAN1xEditDoc& bank, int slot, CAN1xEditDoc& offspring,
               const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
               RandomSource& random) {
    const SoundRecord& parentSound = bank.Sound(slot);
    const SupplementRecord& parentSupplement = bank.Supplement(slot);
    const sound::SoundView parent(parentSound, parentSupplement);
    const std::string parentName = parent.Name();
    const int depth = std::clamp(strength.depth, 0, static_cast<int>(kPercent));
    const std::vector<Unit> units = MutableUnits(parent, options, depth);
    // A draw below the threshold chooses its unit: rate % of the 2^31 values.
    const std::uint64_t threshold = (std::uint64_t{1} << 31) *
                                    static_cast<std::uint64_t>(std::clamp(strength.rate, 0, 100)) /
                                    kPercent;
    const bool snapA = adjustPitch && !options.Keeps(SoundSection::Scene1) &&
                       !options.KeepsGroup(sound::Group::Oscillators);
    const bool snapB = adjustPitch && !options.Keeps(SoundSection::Scene2) &&
                       !options.KeepsGroup(sound::Group::Oscillators);
    std::vector<std::uint32_t> chosen(units.size());
    for (int child = 0; child < static_cast<int>(bankfile::kSlotCount); ++child) {
        SoundRecord& sound = offspring.Sound(child);
        SupplementRecord& supplement = offspring.Supplement(child);
        sound = parentSound;
        supplement = parentSupplement;
        // Every unit's index is written; only a chosen one moves the count on.
        std::size_t count = 0;
        random.ForEachR31(units.size(),
                          [&chosen, &count, threshold](std::size_t k, std::uint32_t draw) {
                              chosen[count] = static_cast<std::uint32_t>(k);
                              count += draw < threshold ? 1 : 0;
                          });
        sound::MutableSoundView out(sound, supplement);
        random.ForEachR31(count, [&](std::size_t i, std::uint32_t draw) {
            const Unit& unit = units[chosen[i]];
            Store(out, unit, Mutated(unit, draw));
        });
        KeepFollowersLegal(out, parent);
        if (!options.Keeps(SoundSection::Name))
            NameChild(sound, parentName, child + 1);
        for (const auto& [half, snap] :
             {std::pair{sound::kHalfABegin, snapA}, std::pair{sound::kHalfBBegin, snapB}})
            if (snap)
                for (const std::size_t pitch : sound::kPitchOffsets)
                    SnapPitch(sound[half + pitch]);
        offspring.ExtensionA(child).fill(0);
    }
}

} // namespace an1x
