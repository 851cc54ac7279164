#include "MemoryStore.h"
#include "PreviewFixtures.h"
#include "SoundFixtures.h"
#include "StandInTone.h"
#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/JumpSize.h"
#include "match/Distance.h"
#include "match/MatchSearch.h"
#include "match/Target.h"
#include "preview/PreviewFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace an1x {
namespace {

using match::SoundDistance;
using preview::Preview;
using test::StandInTone;
using test::Wave;

// Short notes: the search's rules, not its real times, are tested here.
preview::RecordingSettings ShortNotes() {
    preview::RecordingSettings settings;
    settings.holdSeconds = 0.5;
    settings.tailSeconds = 0.25;
    return settings;
}

// The tone is written last, over the sound the seed gives, so its values win wherever both set the
// same byte.
sysex::Voice VoiceOf(const StandInTone& tone, std::uint32_t seed = 1) {
    test::TestSound sound = test::TestSound::InRange(seed);
    tone.WriteTo(sound.sound, sound.supplement);
    return {sound.sound, sound.supplement};
}

Preview Rendered(const StandInTone& tone) {
    return test::RenderStandIn(VoiceOf(tone), ShortNotes());
}

TEST(SoundDistance, isZeroForTheSameRecordingAndNearerForADetunedCopyThanForAnotherWave) {
    const Preview saw = test::Tone(Wave::Saw, 220.0, 0.3, 1.0);
    // Compared exactly: a recording against itself may not leave even a rounding error.
    EXPECT_EQ(SoundDistance(saw, saw), 0.0);
    // Loudness is set aside.
    EXPECT_LT(SoundDistance(saw, test::Tone(Wave::Saw, 220.0, 0.05, 1.0)), 0.05);
    // 222 Hz against 220 Hz is about 16 cents sharp, a small mistuning that must count for less
    // than a change of wave.
    const double detuned = SoundDistance(saw, test::Tone(Wave::Saw, 222.0, 0.3, 1.0));
    const double square = SoundDistance(saw, test::Tone(Wave::Square, 220.0, 0.3, 1.0));
    const double sine = SoundDistance(saw, test::Tone(Wave::Sine, 220.0, 0.3, 1.0));
    EXPECT_LT(detuned, square);
    EXPECT_LT(detuned, sine);
    // The distance is the same both ways round. EXPECT_DOUBLE_EQ forgives the last few bits, which
    // a different order of summing can change.
    EXPECT_DOUBLE_EQ(sine, SoundDistance(test::Tone(Wave::Sine, 220.0, 0.3, 1.0), saw));
}

// A sweep of one parameter on the stand-in: the farther the cutoff from the
// target's, the farther the sound, up to where the filter lets every
// harmonic of the note through.
TEST(SoundDistance, growsWithTheCutoffSweptAwayFromTheTargets) {
    StandInTone tone;
    tone.wave = 1;
    tone.cutoff = 40;
    tone.resonance = 20;
    const Preview target = Rendered(tone);
    // The first cutoff is the target's own 40 and gives a distance of 0, which must still pass the
    // strict comparison below; hence a start under zero.
    double last = -1.0;
    for (const int cutoff : {40, 45, 50, 60, 75}) {
        tone.cutoff = cutoff;
        const double distance = SoundDistance(Rendered(tone), target);
        EXPECT_GT(distance, last) << "cutoff " << cutoff;
        last = distance;
    }
}

// Gives each test a folder of its own for audio files and removes it with all its content
// afterwards.
class TargetFile : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so two tests of this fixture do not write into
        // the same place.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("an1x-match-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Returns the path even when the write failed, since the fatal ASSERT macros need a function
    // that returns void. The failure is still recorded, with its reason.
    std::filesystem::path Written(const std::string& name, const Preview& sound) {
        const std::filesystem::path path = folder_ / name;
        std::string reason;
        EXPECT_TRUE(preview::WriteFlacFile(path, sound, reason)) << reason;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(TargetFile, isResampledTrimmedAndPlayedOnTheNoteOfItsPitch) {
    // Stereo at 44.1 kHz, after a quarter second of nothing.
    const Preview a4 = test::Delayed(test::Tone(Wave::Saw, 440.0, 0.3, 1.0, 44100, 2), 0.25);
    match::Target target;
    std::string reason;
    ASSERT_TRUE(match::LoadTarget(Written("a4.flac", a4), target, reason)) << reason;
    EXPECT_EQ(target.sound.sampleRate, match::kTargetRate);
    // 440 Hz is A4, MIDI note 69.
    EXPECT_EQ(target.note, 69);
    // The file lasts 1.25 s, a quarter second of silence and one second of tone. Left untrimmed it
    // would miss the 0.05 s tolerance by far.
    EXPECT_NEAR(target.sound.Seconds(), 1.0, 0.05);
    EXPECT_GT(target.fingerprint.Frames(), 40u);
}

TEST_F(TargetFile, thatHoldsNoSoundOrIsNoAudioIsRefusedSayingSo) {
    match::Target target;
    std::string reason;
    EXPECT_FALSE(match::LoadTarget(Written("quiet.flac", test::Silence(1.0)), target, reason));
    EXPECT_NE(reason.find("holds no sound"), std::string::npos) << reason;

    const std::filesystem::path text = folder_ / "notes.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadTarget opens the file.
    std::ofstream(text) << "not a sound at all\n";
    // Cleared before each further load, or the reason of the refusal before would satisfy the
    // check that one was given.
    reason.clear();
    EXPECT_FALSE(match::LoadTarget(text, target, reason));
    EXPECT_FALSE(reason.empty());
    reason.clear();
    EXPECT_FALSE(match::LoadTarget(folder_ / "missing.wav", target, reason));
    EXPECT_FALSE(reason.empty());
}

// A bank of 128 sounds whose stand-in tones are drawn at random.
std::unique_ptr<CAN1xEditDoc> RandomToneBank(std::uint32_t seed) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    // One generator serves all slots in turn, so the seed alone fixes the whole bank and a failing
    // run can be repeated.
    std::mt19937 draws(seed);
    for (int slot = 0; slot < 128; ++slot) {
        const StandInTone tone = StandInTone::Drawn(draws);
        // With 128 slots and steps of 1000, banks of different seeds share no voice seed: seed 5
        // uses 5000 to 5127, seed 9 uses 9000 to 9127.
        const sysex::Voice voice = VoiceOf(tone, seed * 1000 + static_cast<std::uint32_t>(slot));
        bank->Sound(slot) = voice.sound;
        bank->Supplement(slot) = voice.supplement;
    }
    return bank;
}

// How far the stand-in's own values lie apart, each over its range.
double ToneGap(const StandInTone& a, const StandInTone& b) {
    // Another wave weighs as much as one value moved across its full range. With equal waves and
    // only the cutoff apart, 55 against 118, the gap is 63 / 127, about 0.5. The volume is left
    // out.
    return (a.wave != b.wave ? 1.0 : 0.0) + std::abs(a.cutoff - b.cutoff) / 127.0 +
           std::abs(a.resonance - b.resonance) / 127.0 + std::abs(a.attack - b.attack) / 127.0 +
           std::abs(a.sustain - b.sustain) / 127.0;
}

// Holds what a search works on. The fields stay open so that a test can change the settings
// between runs or read the player's count.
struct Search {
    test::StandInRenderer player;
    test::MemoryStore store;
    match::Target target;
    match::MatchSettings settings;

    // A failure to make the target is recorded with EXPECT, as a constructor cannot use the fatal
    // ASSERT macros.
    explicit Search(const StandInTone& hidden, int rounds) {
        std::string reason;
        EXPECT_TRUE(match::MakeTarget(Rendered(hidden), target, reason)) << reason;
        settings.rounds = rounds;
        settings.recording = ShortNotes();
    }
    // Builds a new MatchSearch for each run, so what one run hands to the next passes through the
    // player and the store.
    match::MatchReport Run(const CAN1xEditDoc& start, const match::MatchCalls& calls = {}) {
        match::MatchSearch search(player, store, target, settings);
        return search.Run(start, calls);
    }
};

StandInTone Hidden() {
    StandInTone hidden;
    hidden.wave = 1;
    hidden.cutoff = 55;
    hidden.resonance = 70;
    hidden.attack = 30;
    hidden.sustain = 90;
    return hidden;
}

TEST(MatchSearch, comesNearerToAHiddenVoiceRoundByRoundInItsRenderedValuesToo) {
    const StandInTone hidden = Hidden();
    const auto start = RandomToneBank(5);
    Search search(hidden, 20);
    // Stays empty if round 0 is never reported, which the check further down tells apart from a
    // bad result.
    std::optional<match::Found> startNearest;
    match::MatchCalls calls;
    calls.roundDone = [&](const match::RoundFigures& figures,
                          const std::vector<match::Found>& best) {
        // Round 0 is the start bank itself, heard before anything is bred from it.
        if (figures.round == 0)
            startNearest = best.front();
    };
    const match::MatchReport report = search.Run(*start, calls);
    ASSERT_EQ(report.outcome, match::MatchOutcome::Complete) << report.reason;
    // Round 0 and the 20 rounds asked for.
    ASSERT_EQ(report.rounds.size(), 21u);
    // The best distance may stand still from one round to the next, but it must not get worse.
    for (std::size_t round = 1; round < report.rounds.size(); ++round)
        EXPECT_LE(report.rounds[round].best, report.rounds[round - 1].best);
    EXPECT_LT(report.rounds.back().best, 0.5 * report.rounds.front().best);
    // The values the stand-in renders came nearer to the hidden voice's.
    ASSERT_TRUE(startNearest.has_value());
    const match::Found last = report.best.front();
    // A round above 0 shows that the nearest sound was bred and was not already in the start bank.
    EXPECT_GT(last.round, 0);
    const auto toneOf = [](const match::Found& found) {
        return StandInTone::Of({found.sound.sound, found.sound.supplement});
    };
    // A smaller distance alone could come from a measure that favours the wrong sounds, so the
    // tone's own values are compared as well.
    EXPECT_LT(ToneGap(toneOf(last), hidden), 0.5 * ToneGap(toneOf(*startNearest), hidden));
    // Nearest first, each sound once, a bank's worth.
    EXPECT_EQ(report.best.size(), 128u);
    for (std::size_t i = 1; i < report.best.size(); ++i)
        EXPECT_LE(report.best[i - 1].distance, report.best[i].distance);
}

TEST(MatchSearch, hearsEachSoundOnceAndStopsAtTheDistanceAskedFor) {
    const auto start = RandomToneBank(9);
    Search search(Hidden(), 2);
    const match::MatchReport first = search.Run(*start);
    ASSERT_EQ(first.outcome, match::MatchOutcome::Complete) << first.reason;
    const int played = search.player.played;
    // The start bank and two rounds of 128 new sounds make 384 notes, with none played twice.
    EXPECT_EQ(played, 3 * 128);
    // The same search again hears nothing anew: the same rounds, from the store.
    const match::MatchReport again = search.Run(*start);
    EXPECT_EQ(search.player.played, played);
    ASSERT_EQ(again.rounds.size(), first.rounds.size());
    EXPECT_EQ(again.best.front().distance, first.best.front().distance);

    search.settings.rounds = 20;
    // The same start repeats the same rounds, so the distance found in round 1 is met again there.
    // Being equal to it is enough, and rounds 0 and 1 give two figures, far short of the 20 now
    // allowed.
    search.settings.until = first.rounds[1].best;
    const match::MatchReport reached = search.Run(*start);
    EXPECT_EQ(reached.outcome, match::MatchOutcome::Reached);
    EXPECT_EQ(reached.rounds.size(), 2u);
}

// Silence is no candidate, however its noise compares with the target.
TEST(MatchSearch, leavesSilentSoundsOut) {
    auto start = RandomToneBank(4);
    for (int slot = 0; slot < 128; slot += 2) {
        // Reads the tone back from the voice and changes its volume alone, so nothing else sets
        // the silent sounds apart.
        StandInTone tone = StandInTone::Of({start->Sound(slot), start->Supplement(slot)});
        tone.volume = 0;
        tone.WriteTo(start->Sound(slot), start->Supplement(slot));
    }
    // With no rounds to breed, the report holds the start bank's own sounds: the 64 in odd slots
    // that kept their volume.
    Search search(Hidden(), 0);
    const match::MatchReport report = search.Run(*start);
    ASSERT_EQ(report.outcome, match::MatchOutcome::Complete) << report.reason;
    EXPECT_EQ(report.best.size(), 64u);
    for (const match::Found& found : report.best)
        EXPECT_NE(StandInTone::Of({found.sound.sound, found.sound.supplement}).volume, 0);
}

TEST(MatchSearch, stoppedKeepsTheRoundsHeardAndRefusesABankWithoutSounds) {
    const auto start = RandomToneBank(3);
    Search search(Hidden(), 5);
    // Built here and not through Search::Run, because the progress callback needs the search
    // object to stop it.
    match::MatchSearch running(search.player, search.store, search.target, search.settings);
    match::MatchCalls calls;
    calls.progress = [&](const match::MatchProgress& progress) {
        EXPECT_EQ(progress.rounds, 5);
        EXPECT_GE(progress.secondsLeft, 0.0);
        // Stops in the middle of round 2, which is then not reported: rounds 0 and 1 leave two
        // figures.
        if (progress.round == 2 && progress.done == 10)
            running.Stop();
    };
    const match::MatchReport stopped = running.Run(*start, calls);
    EXPECT_EQ(stopped.outcome, match::MatchOutcome::Stopped);
    EXPECT_EQ(stopped.rounds.size(), 2u);
    EXPECT_FALSE(stopped.best.empty());

    // A bank with nothing to breed from fails with a reason, and differs in that from a search
    // that was stopped.
    const CAN1xEditDoc empty;
    const match::MatchReport none = search.Run(empty);
    EXPECT_EQ(none.outcome, match::MatchOutcome::Failed);
    EXPECT_NE(none.reason.find("empty"), std::string::npos) << none.reason;
}

} // namespace
} // namespace an1x
