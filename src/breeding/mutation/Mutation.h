#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"
#include "sound/SoundView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace an1x {

// How far a mutation strays from its parent, in whole percent: each
// parameter changes with probability `rate`, a number by up to `depth` of
// its legal range either way.
struct MutationStrength {
    int rate;
    int depth;
    bool operator==(const MutationStrength&) const = default;
};

// The strengths that have a name, mildest first: the one list that the
// command line, its help and the Breeding menu read.
struct NamedStrength {
    std::string_view name;     // on the command line: "gentle"
    std::string_view menuText; // in the menu, with its key: "&Gentle"
    MutationStrength strength;
};
inline constexpr NamedStrength kNamedStrengths[] = {
    {"gentle", "&Gentle", {10, 10}},
    {"medium", "&Medium", {20, 25}},
    {"wild", "&Wild", {50, 60}},
};

inline constexpr MutationStrength kGentle = kNamedStrengths[0].strength;
inline constexpr MutationStrength kMedium = kNamedStrengths[1].strength;
inline constexpr MutationStrength kWild = kNamedStrengths[2].strength;
// What a mutation takes unless told otherwise.
inline constexpr MutationStrength kDefaultStrength = kMedium;

inline constexpr int kOctave = 12;

// Whether a parameter is one of the oscillators' coarse pitches, which
// "Adjust Pitch" moves by whole octaves only.
bool IsCoarsePitch(const sound::Parameter& parameter);

// Whether a mutation leaves a parameter as the parent has it: the name and
// what a player relies on (Parameter::playing).
bool NeverMutated(const sound::Parameter& parameter);

// The command-line and menu names: gentle, medium, wild, in any case.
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
    // What a plan serves, which works out only what that needs: Mutate,
    // from the parent's values, or VaryInPlace, from the sound's own, so
    // that neither a run of mutations nor a climbing round's light
    // mutations pay for the other's tables.
    enum class Use : std::uint8_t { Mutate, VaryInPlace };

    MutationPlan(const sound::SoundView& parent, const MutationStrength& strength,
                 const BreedingOptions& options, bool adjustPitch, Use use = Use::Mutate);

    // Turns `child`, a copy of the parent, into one variation of it (a
    // plan for Use::Mutate).
    void Mutate(sound::MutableSoundView child, RandomSource& random) const;
    // Turns `sound` into a variation of itself by the same rules at
    // `strength`: for sounds bred from the parent that share its kept parts
    // (a climbing round's children), so that one plan serves them all. Each
    // move starts from the sound's own value, within the range its own types
    // give; a parameter they give a single value stays as it is (a plan
    // for Use::VaryInPlace).
    void VaryInPlace(sound::MutableSoundView sound, const MutationStrength& strength,
                     RandomSource& random) const;

    // How many parameters a mutation may choose.
    std::size_t ChoosableCount() const { return units_.size(); }

    enum class Move : std::uint8_t { Number, Octaves, List, Shape };
    // How a chosen value moves, worked out from its range and the parent's
    // value so that one short path serves every kind of move: a draw picks
    // one of `count` candidates from `first` on, the one at `skip` passed
    // over; the candidate is folded into [low, high] and, should it land
    // on `own`, turned back; the value is `base` + `scale` times it. A
    // coarse pitch counts in octaves from its lowest octave (scale 12),
    // everything else in values. For a free EG track, the candidates are
    // its control points' offsets and [low, high] the points' range.
    struct Step {
        int own;   // the parent's value, counted as the candidates are
        int first; // the lowest candidate
        int count;
        int skip; // past the candidates where none is passed over
        int low;
        int high;
        int base = 0;
        int scale = 1;
    };
    // Where a value lies, read from the table once, so that a move need not
    // look there: in `record` (0 for the sound record, 1 for the
    // supplement), a pair's high byte at `offset` (its value shifted by
    // `highShift`), then `lowMask` of it at `lowOffset`; a single byte is
    // both. Offsets count from the start of that record.
    struct Place {
        std::uint16_t offset;
        std::uint16_t lowOffset;
        std::uint8_t record;
        std::uint8_t highShift;
        std::uint8_t lowMask;
    };
    // One parameter a mutation may choose, with what its move needs.
    struct Unit {
        // Its move under the parent's range.
        Step step;
        Place place;
        // Mutate moves a follower of a moving leader, and a coarse pitch
        // moving by octaves, after the others (`later`), and writes its
        // first move, which it takes like any other unit so that its path
        // has no branch, to a scratch record (`firstRecord`, else its
        // place's).
        bool later;
        std::uint8_t firstRecord;
        std::uint8_t draws; // the draws its move takes
        Move move;
        std::uint16_t parameter; // its index in the table
        // A unit moved later has a step for each value of its leader's list
        // from `lowestLeader` on, `leaderSteps` of MutationPlan's steps
        // from `firstStep` on, and then the parent's, for a leader value
        // outside the list, which only the parent's own can be; the list's
        // value in the child, at `leaderOffset` in the sound record, picks
        // one. A coarse pitch has only the parent's. Any unit whose range a
        // list decides has that list's offset there (ownLeader), else 0.
        std::uint16_t leaderOffset;
        std::uint16_t firstStep;
        std::uint16_t leaderSteps;
        std::int16_t lowestLeader;
        bool leads; // another's range depends on its value
        // For a sound varied in place, whose leaders may hold other values:
        // the table index of the list that decides its range, or -1 where
        // none does; its range is the parent's [min, max] where that list
        // holds the parent's value, `leaderValue`.
        std::int16_t ownLeader;
        std::int16_t leaderValue;
        // Sixteen bits, as every range is, so that a unit takes one line of
        // the cache.
        std::int16_t min;
        std::int16_t max;
    };

    // What a sound varied in place reads of a unit for its most common
    // move (a number or a list whose range is the parent's), apart from the
    // rest, so that the chosen units' moves read a few lines of the cache
    // rather than one a unit: a plan's units fill more lines than a round's
    // light mutations find room for.
    struct OwnMove {
        Place place;
        std::int16_t min; // the parent's range
        std::int16_t max;
        // The list that decides its range, if any (hasLeader), at
        // `leaderOffset` in the sound record, and the parent's value of it.
        std::uint16_t leaderOffset;
        std::int16_t leaderValue;
        bool common; // a number or a list, not a coarse pitch by octaves or a track
        bool list;
        bool hasLeader;
        bool leads; // another's range depends on its value
    };

    // A follower to be brought into its range: where its value lies, and
    // where its ranges under its leader's values start in the table of them
    // all that mutation keeps.
    struct Follower {
        std::uint32_t firstRange;
        Place place;
    };
    // A list that the mutation may change, and parameters next to each
    // other in the table whose range its value may decide (its followers):
    // when it moved in a child, each of them that lies outside the range
    // the child's own value gives is brought into it.
    struct Leading {
        std::uint16_t leaderOffset; // a list is a single byte
        std::int16_t leaderValue;   // the parent's
        std::int16_t lowest;        // the list's lowest value
        std::uint16_t values;       // how many it has
        // Its followers: `count` of Followers::followers from `first` on.
        std::uint16_t first;
        std::uint16_t count;
    };
    // Leading lists and their followers, in table order, the followers of
    // all of them in one list so that a plan allocates once for them.
    struct Followers {
        std::vector<Leading> leadings;
        std::vector<Follower> followers;
    };

private:
    // `leader`, the list that decides the range of the parameter at `index`,
    // where the mutation may change that list, else -1; with its followers
    // noted.
    int MovingLeaderOf(std::size_t index, int leader, const sound::SoundView& parent,
                       const std::vector<bool>& isUnit);
    // Notes the parameter at `index` as a follower of `leader`.
    static void Follow(Followers& followers, int leader, const sound::SoundView& parent,
                       std::size_t index);
    // Gives `unit`, moving from `value`, whose range the list at table
    // index `leader` decides, its steps under each value of that list.
    void AddLeaderSteps(Unit& unit, int leader, int value);
    // Has Mutate move `unit` after the others, by its own step.
    void MoveLater(Unit& unit);
    static std::uint32_t ChoiceThreshold(int rate);
    // Mutate's work, from the sound's own values where `own`, else from the
    // parent's.
    void Vary(sound::MutableSoundView child, bool own, std::uint32_t choiceThreshold, int depth,
              RandomSource& random) const;
    // The chosen units' moves from the parent's values, and from the
    // sound's own; the latter says whether a leader moved.
    void MoveFromParent(sound::MutableSoundView child, std::span<const std::uint16_t> chosen,
                        const std::uint32_t* draws) const;
    bool MoveFromOwn(sound::MutableSoundView child, std::span<const std::uint16_t> chosen,
                     int depth, const std::uint32_t* draws) const;

    std::vector<Unit> units_;
    std::vector<OwnMove> ownMoves_; // by unit
    // The steps of the followers of moving leaders (Unit::firstStep).
    std::vector<Step> leaderSteps_;
    Followers followers_;
    // The same for every parameter the mutation may change that has a
    // leader, whether or not the mutation may change that leader: a sound
    // varied in place may hold other leader values than the parent's, so
    // each of them is looked at there.
    Followers allFollowers_;
    std::uint32_t choiceThreshold_; // half a draw below it chooses its unit
    std::size_t tracks_ = 0;        // free EG tracks among the units
    std::size_t firstTrack_ = 0;    // the first of them; the rest follow it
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

// The names of a parent's children (ChildName), with what is the same for
// all of them worked out once: the parent's name without its trailing
// spaces, and that without its number.
class ChildNames {
public:
    explicit ChildNames(std::string parentName);
    std::string Of(int number) const;

private:
    std::string trimmed_;
    std::string stem_;
};

} // namespace an1x
