#pragma once

#include "audio/RecordingLoop.h"
#include "audio/SoundPlayer.h"
#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/ClimbRound.h"
#include "breeding/climbing/JumpSize.h"
#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/options/BreedingOptions.h"
#include "match/Target.h"
#include "preview/RecordingSettings.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace an1x::match {

// How a search goes: how many climbing rounds after the sounds it starts
// from, the distance at which it may stop early, how each sound is played,
// and the rules every climbing round keeps.
struct MatchSettings {
    int rounds = 10;
    std::optional<double> until;
    preview::RecordingSettings recording;
    BreedingOptions options;
    ClimbControls controls;
    std::uint64_t seed = 1;
    // How many of the nearest sounds found are kept: a bank's worth.
    std::size_t kept = bankfile::kSlotCount;
};

// A sound the search heard, how far it lay from the target, and the round
// it was bred in (0 for the sounds it started from).
struct Found {
    SoundCopy sound;
    double distance = 0.0;
    int round = 0;
};

// The distances of one round heard: the nearest found so far, and the
// median of the round's own.
struct RoundFigures {
    int round = 0;
    double best = 0.0;
    double median = 0.0;
};

// How far a search has come, after each sound heard.
struct MatchProgress {
    int round = 0;  // the round being heard, 0 for the sounds started from
    int rounds = 0; // climbing rounds in all
    int done = 0;   // sounds of this round heard, of `total`
    int total = 0;
    std::optional<double> best; // the nearest so far, none before the first
    double secondsLeft = 0.0;   // as the player counts its time
};

enum class MatchOutcome {
    Complete, // every round was heard
    Reached,  // a sound lay at or below the distance asked for
    Stopped,  // Stop was called
    Failed,   // the sounds could not be played or heard
};

struct MatchReport {
    MatchOutcome outcome = MatchOutcome::Complete;
    // The nearest sounds of all rounds, nearest first, each once.
    std::vector<Found> best;
    std::vector<RoundFigures> rounds;
    std::string reason; // why it failed, or why a round could not be bred
};

struct MatchCalls {
    std::function<void(const MatchProgress&)> progress;
    std::function<void(const RoundFigures&, const std::vector<Found>& best)> roundDone;
};

// Climbs toward a target by ear: hears the sounds it starts from, takes the
// three nearest as picks A, B and C, breeds a climbing round from them (the
// A of the round before as Z), hears that round, and goes on with the
// nearest of all rounds. Each sound is heard once through `player` and kept
// in `store`, so that a sound heard before, in this search or an earlier
// one, costs nothing. Runs on the caller's thread; Stop from any other
// thread ends it after the sound being played, with what was found.
class MatchSearch {
public:
    MatchSearch(audio::SoundPlayer& player, audio::PreviewStore& store, const Target& target,
                const MatchSettings& settings);

    MatchReport Run(const CAN1xEditDoc& start, const MatchCalls& calls = {});
    void Stop();

private:
    // The distance of each slot's sound from the target, none for a slot
    // without one or whose sound is silent; false where the round could not be heard or was
    // stopped.
    bool Hear(const CAN1xEditDoc& round, int number, const MatchCalls& calls,
              std::vector<std::optional<double>>& distances, MatchReport& report);
    // Keeps the round's sounds among the nearest found.
    void Keep(const CAN1xEditDoc& round, int number,
              const std::vector<std::optional<double>>& distances, MatchReport& report) const;
    double SecondsAfter(int round) const;

    audio::SoundPlayer& player_;
    audio::PreviewStore& store_;
    const Target& target_;
    MatchSettings settings_;
    audio::RecordingLoop loop_;
    std::atomic<bool> stopping_ = false;
};

// How the next round climbs: as the last did while it came nearer (by a
// fiftieth of the distance at least), one jump
// size bigger after a round that did not, up to the biggest; so a search
// that has climbed as far as small steps take it leaps further. The jump the
// user chose is where it starts.
ClimbControls NextControls(const ClimbControls& last, const std::vector<RoundFigures>& rounds);

// The picks of the next round: the three nearest found, as A, B and C, and
// `previous` (the A of the round before) as Z where it is another sound.
ClimbPicks NextPicks(const std::vector<Found>& best, const std::optional<SoundCopy>& previous);

} // namespace an1x::match
