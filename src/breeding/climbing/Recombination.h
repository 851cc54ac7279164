#pragma once

#include "bank/BankFormat.h"
#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"
#include "sound/Parameter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace an1x {

// Which way a recombination of X with Y goes.
enum class Direction : std::uint8_t {
    Towards, // between X and three quarters of the way to Y
    Away,    // between X and three quarters of the distance beyond X, away from Y
};

// How often Towards takes a list item from Y rather than keeping X's.
inline constexpr int kListFromYPercent = 35;
// How far towards Y a Towards number may go, and how far beyond X, away
// from Y, an Away one, in quarters of the distance between them: a whole
// distance beyond X gives near-silent children now and then.
inline constexpr int kTowardsQuarters = 3;
inline constexpr int kAwayQuarters = 3;

// What the recipes may change in one sound X, read from the parameter table
// once: each parameter that is not X's in every child (the mode byte, which
// pairs the scenes, the parameters that never change and those `options`
// keep), with the range X's own types give it and the list it follows. Each
// recombination of X starts from it, so that a round reads the table once a
// pick rather than once a recipe. With `adjustPitch`, a coarse pitch moves
// from X's by whole octaves only, so that the intervals between X's
// oscillators survive.
class RecipeSource {
    struct Candidate;

public:
    // The candidates of any sound under the same options, before X's values
    // and ranges are read: what the picks of a round share, worked out once
    // for all of them.
    class Layout {
    public:
        Layout(const BreedingOptions& options, bool adjustPitch);

    private:
        friend class RecipeSource;
        std::vector<Candidate> lists_;
        std::vector<Candidate> numbers_;
        std::vector<Candidate> tracks_;
        std::vector<std::uint16_t> numberIndexes_; // each number's index in the table
    };

    RecipeSource(const SoundCopy& x, const Layout& layout);
    RecipeSource(const SoundCopy& x, const BreedingOptions& options, bool adjustPitch = false);

    const SoundCopy& X() const { return x_; }

    // A sound's record and supplement end to end, each byte at the offset
    // the parameter table gives it, so that a plan and a child read and
    // write every parameter alike, wherever it lies.
    using Bytes = std::array<Byte, bankfile::kBytesPerSound>;

private:
    friend class Recombination;
    static constexpr std::int16_t kNoCandidate = -1;
    struct Candidate {
        std::uint16_t offset;
        std::uint8_t size;
        // The list whose value decides what it means (leaderSize 0 for
        // none), and its place among the candidate lists, or kNoCandidate
        // where it is X's in every child.
        std::uint16_t leaderOffset;
        std::uint8_t leaderSize;
        std::int16_t leader;
        std::int16_t min;
        std::int16_t max;
        // X's value of a number, and whether it may be drawn as one: its
        // types give it a meaning in X, and a pair's low byte holds seven
        // bits.
        std::int32_t value;
        bool drawn;
        bool octaves; // a coarse pitch that moves by whole octaves
    };

    SoundCopy x_;
    Bytes bytes_; // X's
    // The candidates by kind, each in table order, so that a plan's loop
    // over each takes the same branches candidate after candidate: the
    // lists (which lead the others), the numbers and the free EG tracks.
    std::vector<Candidate> lists_;
    std::vector<Candidate> numbers_;
    std::vector<Candidate> tracks_;
};

// Children of X and Y by whole parameters: a two-byte number as one value,
// a list whole, the parameters that follow a list (the effects'
// parameters) from the sound whose list the child took, and each free EG
// track by one fraction for all its points, so that its shape stays
// smooth. Numbers stay within their legal ranges (as X's types give them;
// where a child's list came from Y, its followers came with it). The mode
// byte, the parameters that never change and those `options` keep are X's.
// Y's scenes meet X's as a crossing pairs them.
//
// The steps are worked out once for the pair, so that a round pays for
// them once a recipe rather than once a child; each child then draws one
// value a step.
class Recombination {
public:
    Recombination(const RecipeSource& x, const SoundCopy& y, Direction direction);
    Recombination(const SoundCopy& x, const SoundCopy& y, Direction direction,
                  const BreedingOptions& options, bool adjustPitch = false);

    // Plans X with another Y in place of this pair, keeping the room its
    // steps took: a round plans X+(Y+Z) anew for each child, since Y+Z is.
    void Replan(const RecipeSource& x, const SoundCopy& y, Direction direction);

    void Make(RandomSource& random, SoundCopy& child) const;

    const SoundCopy& X() const { return x_; }
    // Y as the recipe meets it, its scenes paired with X's.
    const SoundCopy& PairedY() const { return y_; }

private:
    using Bytes = RecipeSource::Bytes;
    // A list, one byte at `at`, that takes Y's item now and then.
    struct ListStep {
        std::uint16_t at;
        std::array<Byte, 2> items; // X's, then Y's
    };
    // A parameter that goes with its list: Y's bytes where the list is Y's.
    struct FollowStep {
        std::uint16_t at;
        std::uint8_t size;
        std::array<std::array<Byte, 2>, 2> bytes; // X's, then Y's
        std::uint16_t list;                       // the ListStep it follows
    };
    // A number drawn from `values` values from `low` on.
    struct NumberStep {
        std::uint16_t at;
        std::int32_t low;
        std::uint32_t values;
    };
    struct TrackStep {
        std::uint16_t offset;
        std::uint16_t size;
        std::int16_t min;
        std::int16_t max;
    };

    void Plan(const RecipeSource& source, Direction direction);
    // A coarse pitch of X's value `x` whose draw reaches `far`.
    void PlanOctaves(std::uint16_t at, int x, int far, int min, int max);

    SoundCopy x_;
    SoundCopy y_;
    Bytes xBytes_;
    Bytes yBytes_;
    int sign_ = 1;
    int fractions_ = 0; // how many fractions a track's draw chooses from
    std::vector<ListStep> lists_;
    std::vector<FollowStep> follows_;
    // One-byte numbers and two-byte ones apart, so that a child's loop
    // over each writes alike every time.
    std::vector<NumberStep> singles_;
    std::vector<NumberStep> pairs_;
    // Coarse pitches: X's plus whole octaves, `values` of them from `low`.
    std::vector<NumberStep> octaves_;
    std::vector<TrackStep> tracks_;
};

// One child of X and Y, planned and made at once.
void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child,
               bool adjustPitch = false);

} // namespace an1x
