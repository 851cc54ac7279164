#pragma once

#include "sound/Parameter.h"
#include "sound/ParameterTable.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace an1x {

// The parts of a sound that a crossing can keep from parent 1, in the order
// the crossing meets them. SoundLayout.h gives their bytes.
enum class SoundSection { Name, Common, FreeEg, Scene1, Scene2, StepSequence };

inline constexpr std::size_t kSoundSectionCount = 6;
inline constexpr std::array<SoundSection, kSoundSectionCount> kSoundSections = {
    SoundSection::Name,   SoundSection::Common, SoundSection::FreeEg,
    SoundSection::Scene1, SoundSection::Scene2, SoundSection::StepSequence};

// A set of sections, one bit each, indexed by the enum's value.
using SectionSet = std::bitset<kSoundSectionCount>;

// A set of the synth's parameter groups, one bit each, indexed by the enum's
// value; only the lockable ones (sound/GroupNames.h) are ever set.
using GroupSet = std::bitset<sound::kGroupCount>;

// A set of single parameters, one bit each, indexed as sound::kParameters.
using ParameterSet = std::bitset<sound::kParameters.size()>;

// What a user keeps from the first parent: whole sections and parameter groups.
struct KeptParts {
    SectionSet sections;
    GroupSet groups;
    bool operator==(const KeptParts&) const = default;
};

// How a run steers its crossings. The default (nothing kept, amount 100,
// bytes crossed one by one) breeds exactly what a crossing without options
// breeds.
class BreedingOptions {
public:
    static constexpr int kFullAmount = 100;

    bool Keeps(SoundSection section) const { return kept_[Index(section)]; }
    void SetKept(SoundSection section, bool kept = true) { kept_.set(Index(section), kept); }
    const SectionSet& Kept() const { return kept_; }
    void SetKept(const SectionSet& kept) { kept_ = kept; }

    bool KeepsGroup(sound::Group group) const { return groups_[GroupIndex(group)]; }
    void SetGroupKept(sound::Group group, bool kept = true) {
        groups_.set(GroupIndex(group), kept);
    }
    const GroupSet& KeptGroups() const { return groups_; }
    // Whether a parameter's group is kept: a lockable group by its word, or
    // the Free EG's own settings (trigger, loop, length, tracks' routing),
    // which lie among the common bytes, with the Free EG section, as `show`
    // labels them all "freeeg".
    bool KeepsGroupOf(const sound::Parameter& parameter) const;
    bool KeepsAnyGroup() const { return groups_.any() || Keeps(SoundSection::FreeEg); }

    // Parameters locked one by one, beside the sections and groups kept.
    bool Locks(const sound::Parameter& parameter) const {
        return locks_[sound::ParameterIndex(parameter)];
    }
    void SetLocked(const sound::Parameter& parameter, bool locked = true) {
        locks_.set(sound::ParameterIndex(parameter), locked);
    }
    const ParameterSet& Locked() const { return locks_; }
    void SetLocked(const ParameterSet& locks) { locks_ = locks; }

    // Whether some parameter is kept by its group or locked on its own:
    // the crossing then has bytes to keep beyond whole sections.
    bool KeepsAnyParameter() const { return KeepsAnyGroup() || locks_.any(); }
    // Whether a parameter stays the first parent's: its section or its
    // group is kept, or it is locked.
    bool KeepsParameter(const sound::Parameter& parameter) const;
    void SetKeptGroups(const GroupSet& groups) { groups_ = groups; }
    void SetKept(const KeptParts& kept) {
        kept_ = kept.sections;
        groups_ = kept.groups;
    }

    // Whether two-byte numbers are drawn as one value and list parameters
    // taken whole from one parent (CrossingPlan.h), instead of byte by byte.
    bool Whole() const { return whole_; }
    void SetWhole(bool whole) { whole_ = whole; }

    // How far towards parent 2 a child may be drawn, in whole percent: 0
    // gives parent 1, 100 the whole range between the parents.
    int Amount() const { return amount_; }
    // Takes 0 to 100; a value outside that counts as the nearer end.
    void SetAmount(int percent);

    bool IsDefault() const {
        return kept_.none() && groups_.none() && locks_.none() && amount_ == kFullAmount && !whole_;
    }
    bool operator==(const BreedingOptions&) const = default;

    static constexpr std::size_t Index(SoundSection section) {
        return static_cast<std::size_t>(section);
    }
    static constexpr std::size_t GroupIndex(sound::Group group) {
        return static_cast<std::size_t>(group);
    }

private:
    SectionSet kept_;
    GroupSet groups_;
    ParameterSet locks_;
    int amount_ = kFullAmount;
    bool whole_ = false;
};

// The command-line names: name, common, freeeg, scene1, scene2, seq.
std::string_view SectionName(SoundSection section);
[[nodiscard]] std::optional<SoundSection> ParseSectionName(std::string_view name);

// Every section name, in order, joined by `separator`.
std::string SectionNames(std::string_view separator);

// Names of sections, groups and strengths are taken in any case: "Filter",
// "SEQ" and "WILD" are filter, seq and wild. This gives the lower case of
// the letters A to Z in `word`.
std::string LowerCase(std::string_view word);

// A comma-separated list of section names, each at least once ("scene1,seq"),
// in any case ("Scene1,SEQ"). Returns nothing for an empty list, an empty
// item or an unknown name.
[[nodiscard]] std::optional<SectionSet> ParseSectionList(std::string_view list);

// The same list that also takes the lockable group words ("scene1,osc,lfo").
[[nodiscard]] std::optional<KeptParts> ParseKeepList(std::string_view list);
// Every word that ParseKeepList takes, sections first, joined by `separator`.
std::string KeepWords(std::string_view separator);

// A comma-separated list of parameters by the names `an1x-breed show`
// prints ("Scene 1 VCF Cutoff,Portamento Time"), in any case, each name's
// spaces around it ignored. Returns nothing for an empty item or an unknown
// name, with the name in `unknown`.
[[nodiscard]] std::optional<ParameterSet> ParseLockList(std::string_view list,
                                                        std::string& unknown);
// The same list for a set, in record order; empty for none.
std::string LockList(const ParameterSet& locks);

} // namespace an1x
