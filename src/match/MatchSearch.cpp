/*
 * Climbs toward a target in rounds that go through the same steps. Run has Hear record a bank and
 * measure its slots, then Keep merges the results into the report's nearest list. From the figures
 * and that list, NextControls and NextPicks choose how ClimbRound breeds the next bank into
 * `round`. The report fills as the rounds go, so an early end still returns what was found.
 */
#include "match/MatchSearch.h"

#include "bank/HeldSounds.h"
#include "match/Distance.h"
#include "preview/Analysis.h"

#include <algorithm>
#include <future>
#include <thread>

namespace an1x::match {
namespace {

constexpr int kSlots = static_cast<int>(bankfile::kSlotCount);
constexpr std::size_t kPickCount = 3;

sysex::Voice VoiceAt(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// Takes its own copy, since nth_element reorders it. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 yields 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Calls `work(slot)` for every slot, spread over the machine's cores: a
// fingerprint takes milliseconds, a round's 128 of them add up.
template <typename Work> void ForEachSlot(Work work) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    std::vector<std::future<void>> running;
    for (int first = 0; first < threads; ++first)
        running.push_back(std::async(std::launch::async, [=] {
            // Strides keep the threads apart: with 8 of them, the one with first = 3 takes slots
            // 3, 11, 19 and so on, so no slot is worked twice and results stored by slot need no
            // lock.
            for (int slot = first; slot < kSlots; slot += threads)
                work(slot);
        }));
    for (std::future<void>& each : running)
        each.get();
}

} // namespace

// Player, store and target are held by reference and must outlive the search; the settings are
// copied.
MatchSearch::MatchSearch(audio::SoundPlayer& player, audio::PreviewStore& store,
                         const Target& target, const MatchSettings& settings)
    : player_(player), store_(store), target_(target), settings_(settings), loop_(player, store) {}

void MatchSearch::Stop() {
    // Set before the loop is stopped, so that Run sees it once Hear returns. Nothing clears it: a
    // search stopped once stays stopped.
    stopping_ = true;
    loop_.Stop();
}

double MatchSearch::SecondsAfter(int round) const {
    // With 10 rounds and round 4 being heard, 6 are left, each counted as a full kSlots sounds.
    const int roundsLeft = std::max(0, settings_.rounds - round);
    return roundsLeft * kSlots * player_.SecondsPerSound(settings_.recording);
}

bool MatchSearch::Hear(const CAN1xEditDoc& round, int number, const MatchCalls& calls,
                       std::vector<std::optional<double>>& distances, MatchReport& report) {
    std::vector<int> slots(kSlots);
    for (int slot = 0; slot < kSlots; ++slot)
        slots[static_cast<std::size_t>(slot)] = slot;
    const std::optional<double> best =
        report.best.empty() ? std::nullopt : std::optional(report.best.front().distance);
    audio::RecordingCalls recording;
    recording.progress = [&](const audio::RecordingProgress& progress) {
        if (calls.progress)
            calls.progress({number, settings_.rounds, progress.done, progress.total, best,
                            progress.secondsLeft + SecondsAfter(number)});
    };
    const audio::RecordingReport heard = loop_.Run(round, slots, settings_.recording, recording);
    if (heard.outcome != audio::RecordingOutcome::Complete) {
        report.outcome = heard.outcome == audio::RecordingOutcome::Stopped ? MatchOutcome::Stopped
                                                                           : MatchOutcome::Failed;
        report.reason = heard.reason;
        return false;
    }
    distances.assign(kSlots, std::nullopt);
    // Looked up on this thread before the work is spread, so the workers touch their own slot's
    // elements and not the store.
    std::vector<std::optional<preview::Preview>> previews(kSlots);
    for (int slot = 0; slot < kSlots; ++slot)
        if (HoldsSound(round, slot))
            previews[static_cast<std::size_t>(slot)] =
                store_.Find(VoiceAt(round, slot), settings_.recording);
    // A silent sound is no candidate: with the loudness set aside, the
    // timbre of the input's noise could lie near anything.
    ForEachSlot([&](int slot) {
        const std::optional<preview::Preview>& preview = previews[static_cast<std::size_t>(slot)];
        if (preview && !preview::Analyse(*preview, settings_.recording).flags.silent)
            distances[static_cast<std::size_t>(slot)] =
                SoundDistance(*preview, target_.fingerprint);
    });
    return true;
}

void MatchSearch::Keep(const CAN1xEditDoc& round, int number,
                       const std::vector<std::optional<double>>& distances,
                       MatchReport& report) const {
    std::vector<Found>& best = report.best;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<double>& distance = distances[static_cast<std::size_t>(slot)];
        if (!distance)
            continue;
        const SoundCopy sound{round.Sound(slot), round.Supplement(slot)};
        // Compares the sound data alone, not the supplement: the copy found first stays, with its
        // distance and round.
        const bool known = std::ranges::any_of(
            best, [&](const Found& found) { return found.sound.sound == sound.sound; });
        if (!known)
            best.push_back({sound, *distance, number});
    }
    // Nearest first; of two as near, the one found first.
    std::ranges::stable_sort(best, {}, &Found::distance);
    if (best.size() > settings_.kept)
        best.resize(settings_.kept);
}

MatchReport MatchSearch::Run(const CAN1xEditDoc& start, const MatchCalls& calls) {
    MatchReport report;
    RandomSource random(settings_.seed);
    CAN1xEditDoc round = start;
    std::optional<SoundCopy> previous;
    ClimbControls controls = settings_.controls;
    // Round 0 hears the starting bank and breeding comes after hearing, so 10 rounds mean 11
    // hearings, numbered 0 to 10.
    for (int number = 0;; ++number) {
        std::vector<std::optional<double>> distances;
        if (stopping_ || !Hear(round, number, calls, distances, report)) {
            // A stop between rounds skips Hear, which would leave the outcome at its default of
            // Complete; set here, it also outranks a failure.
            if (stopping_)
                report.outcome = MatchOutcome::Stopped;
            return report;
        }
        Keep(round, number, distances, report);
        std::vector<double> heard;
        for (const std::optional<double>& distance : distances)
            if (distance)
                heard.push_back(*distance);
        if (report.best.empty()) {
            report.outcome = MatchOutcome::Failed;
            report.reason = "no sound to start from: every position is empty";
            return report;
        }
        const RoundFigures figures{number, report.best.front().distance, Median(heard)};
        report.rounds.push_back(figures);
        if (calls.roundDone)
            calls.roundDone(figures, report.best);
        // Asked before the round count, so a last round that gets there reports Reached; the
        // starting sounds may do so too.
        if (settings_.until && figures.best <= *settings_.until) {
            report.outcome = MatchOutcome::Reached;
            return report;
        }
        if (number >= settings_.rounds) {
            report.outcome = MatchOutcome::Complete;
            return report;
        }
        controls = NextControls(controls, report.rounds);
        const ClimbPicks picks = NextPicks(report.best, previous);
        if (!ClimbRound(picks, settings_.options, controls, random, round)) {
            report.outcome = MatchOutcome::Failed;
            report.reason = "the nearest sounds found cannot be climbed from";
            return report;
        }
        // Updated after NextPicks has used it, so that it names the A of the round before and not
        // the one just chosen.
        previous = picks.chosen.front();
    }
}

ClimbControls NextControls(const ClimbControls& last, const std::vector<RoundFigures>& rounds) {
    ClimbControls next = last;
    // A round comes nearer when it takes off a fiftieth of the distance at
    // least: less is a climb that has stalled.
    constexpr double kNearer = 0.98;
    // With 0.50 before, 0.48 is below 0.98 * 0.50 = 0.49 and keeps the jump; 0.495 is not and
    // makes it one size bigger. A single round counts as nearer, so the first climb uses the jump
    // given.
    const bool nearer =
        rounds.size() < 2 || rounds.back().best < kNearer * rounds[rounds.size() - 2].best;
    // Steps to the next enumerator, so JumpSize's values must rise without gaps up to MuchBigger.
    if (!nearer && last.jump != JumpSize::MuchBigger)
        next.jump = static_cast<JumpSize>(static_cast<int>(last.jump) + 1);
    return next;
}

ClimbPicks NextPicks(const std::vector<Found>& best, const std::optional<SoundCopy>& previous) {
    ClimbPicks picks;
    for (const Found& found : best) {
        if (picks.chosen.size() == kPickCount)
            break;
        picks.chosen.push_back(found.sound);
    }
    if (previous && !picks.chosen.empty() && !(*previous == picks.chosen.front()))
        picks.previous = previous;
    return picks;
}

} // namespace an1x::match
