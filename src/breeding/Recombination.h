#pragma once

#include "breeding/BreedingOptions.h"
#include "breeding/OffspringOrigins.h"
#include "breeding/RandomSource.h"

#include <cstdint>
#include <vector>

namespace an1x {

// Which way a recombination of X with Y goes.
enum class Direction : std::uint8_t {
    Towards, // between X and three quarters of the way to Y
    Away,    // between X and a point as far beyond X, away from Y
};

// How often Towards takes a list item from Y rather than keeping X's.
inline constexpr int kListFromYPercent = 35;
// How far towards Y a Towards number may go, in quarters.
inline constexpr int kTowardsQuarters = 3;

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
    Recombination(const SoundCopy& x, const SoundCopy& y, Direction direction,
                  const BreedingOptions& options);

    void Make(RandomSource& random, SoundCopy& child) const;

    const SoundCopy& X() const { return x_; }
    // Y as the recipe meets it, its scenes paired with X's.
    const SoundCopy& PairedY() const { return y_; }

private:
    struct ListStep {
        std::uint16_t offset;
        std::uint16_t size;
    };
    struct FollowStep {
        std::uint16_t offset;
        std::uint16_t size;
        std::uint16_t list; // the ListStep it follows
    };
    struct NumberStep {
        std::uint16_t offset;
        std::uint16_t size;
        std::int32_t low;
        std::uint32_t values;
    };
    struct TrackStep {
        std::uint16_t offset;
        std::uint16_t size;
        std::int16_t min;
        std::int16_t max;
    };

    void Plan(Direction direction, const BreedingOptions& options);

    SoundCopy x_;
    SoundCopy y_;
    int sign_ = 1;
    int fractions_ = 0; // how many fractions a track's draw chooses from
    std::vector<ListStep> lists_;
    std::vector<FollowStep> follows_;
    std::vector<NumberStep> numbers_;
    std::vector<TrackStep> tracks_;
};

// One child of X and Y, planned and made at once.
void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child);

} // namespace an1x
