#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/BreedingOptions.h"
#include "breeding/RandomSource.h"
#include "sound/SoundView.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace an1x {

// How far a mutation strays from its parent, in whole percent: each
// parameter changes with probability `rate`, a number by up to `depth` of
// its legal range either way.
struct MutationStrength {
    int rate = 20;
    int depth = 25;
    bool operator==(const MutationStrength&) const = default;
};

inline constexpr MutationStrength kGentle{10, 10};
inline constexpr MutationStrength kMedium{20, 25};
inline constexpr MutationStrength kWild{50, 60};

// Whether a mutation leaves a parameter as the parent has it: the name and
// what a player relies on (Parameter::playing).
bool NeverMutated(const sound::Parameter& parameter);

// The command-line and menu names: gentle, medium, wild.
[[nodiscard]] std::optional<MutationStrength> ParseStrengthName(std::string_view name);
// The name of a strength that has one, or nothing for another.
std::optional<std::string_view> StrengthName(const MutationStrength& strength);

// What mutating one parent takes, worked out once for it: the parameters a
// mutation may choose and how each moves. Each of them is chosen with
// probability `rate` and then always changes; the rest stay exactly as they
// are. Never chosen: the name, what a player relies on (Parameter::playing),
// the parts `options` keep, and a parameter with a single legal value.
//
// - A number takes a step of 1 up to `depth` of its legal range either way;
//   a step past an end folds back into the range, so that the ends are no
//   likelier than their neighbours.
// - With `adjustPitch`, a coarse pitch moves by whole octaves from its own
//   value (a step of up to `depth` of its range, in octaves, at least one),
//   so the intervals between the oscillators survive; without, it is a
//   number like any other.
// - A list takes another legal item, each alike (any item when its own lies
//   outside the range).
// - A free EG track moves as a shape: a smooth curve through a few control
//   points, each up to `depth` of the range either way, is added to it and
//   folded into the range.
class MutationPlan {
public:
    MutationPlan(const sound::SoundView& parent, const MutationStrength& strength,
                 const BreedingOptions& options, bool adjustPitch);

    // Turns `child`, a copy of the parent, into one variation of it.
    void Mutate(sound::MutableSoundView child, RandomSource& random) const;
    // Turns `sound` into a variation of itself by the same rules at
    // `strength`: for sounds bred from the parent that share its kept parts
    // (a climbing round's children), so that one plan serves them all. Each
    // move starts from the sound's own value, within the range its own types
    // give; a parameter they give a single value stays as it is.
    void VaryInPlace(sound::MutableSoundView sound, const MutationStrength& strength,
                     RandomSource& random) const;

    // How many parameters a mutation may choose.
    std::size_t ChoosableCount() const { return units_.size(); }

    enum class Move : std::uint8_t { Number, Octaves, List, Shape };
    // One parameter a mutation may choose, with what its move needs.
    struct Unit {
        std::uint16_t parameter; // its index in the table
        // Where its value lies and in how many bytes, read from the table
        // once, so that a move need not look there.
        std::uint16_t offset;
        std::uint8_t size;
        Move move;
        int value; // the parent's
        // Its range in the parent and how far a step may reach in it.
        std::int16_t min;
        std::int16_t max;
        std::int16_t reach;
        // The table index of the list whose value decides its range, or -1,
        // and that list's value in the parent.
        std::int16_t leader;
        std::int16_t leaderValue;
        bool leads; // another's range depends on its value
    };

    // A parameter whose range depends on another's value (its leader),
    // and that the mutation may change: when the leader moved, it is
    // brought into the range the child's own leader gives.
    struct Follower {
        std::uint16_t parameter;
        std::uint16_t leader;
        int leaderValue; // the parent's
    };

private:
    static std::uint32_t ChoiceThreshold(int rate);
    // Mutate's work, from the sound's own values where `own`, else from the
    // parent's.
    void Vary(sound::MutableSoundView child, bool own, std::uint32_t choiceThreshold, int depth,
              RandomSource& random) const;

    std::vector<Unit> units_;
    std::vector<Follower> followers_;
    std::uint32_t choiceThreshold_; // half a draw below it chooses its unit
    std::size_t tracks_ = 0;        // free EG tracks among the units
    int depth_;
};

// One variation of `parent` in `child`, which starts as a copy of it: the
// same as a MutationPlan of the parent would make.
void MutateSound(const sound::SoundView& parent, sound::MutableSoundView child,
                 const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
                 RandomSource& random);

// Fills all 128 offspring slots with variations of `slot` of `bank`, clears
// their extensionA records as a run does, and names each child after its
// parent and its number (NameChild), unless `options` keep the name.
void MutateRun(const CAN1xEditDoc& bank, int slot, CAN1xEditDoc& offspring,
               const MutationStrength& strength, const BreedingOptions& options, bool adjustPitch,
               RandomSource& random);

// The name of child `number` (from 1) of a parent so named: the parent's
// name with the number at its end, within the ten characters ("Warm Pad 7",
// "BrassLea12"). A number the parent's name ends with is replaced, not
// added to ("Strings 2" gives "Strings 1", "Strings 12"), so that the 128
// names differ from each other; the one that would be the parent's own
// name takes a dash ("Strings-2").
std::string ChildName(const std::string& parentName, int number);

} // namespace an1x
