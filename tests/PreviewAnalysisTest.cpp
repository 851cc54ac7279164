/*
 * Feeds synthesised signals with known answers to the preview analysis and checks what comes back.
 * Tone and its companions build a recording; Analyse turns it into figures and flags, OnsetFrame
 * finds where its note begins, MakeFingerprint makes it comparable with others, and AnalyseRound
 * judges a whole set of children together. Expected levels and pitches come from arithmetic on the
 * signal, so they are compared within a tolerance, while flags get cases on both sides of their
 * limits.
 */
#include "PreviewFixtures.h"
#include "preview/Analysis.h"
#include "preview/Onset.h"
#include "preview/PlaybackGain.h"
#include "preview/Round.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace an1x::test {
namespace {

using namespace preview;

// A sine's loudness: a full-scale 1 kHz sine in one channel measures -3.01
// LUFS, and the K weighting leaves 1 kHz as it is.
double SineLufs(double amplitude) {
    // An amplitude of 0.25 gives -12.04 - 3.01 = -15.05 LUFS. The amplitude must be above zero, as
    // the logarithm of zero is minus infinity.
    return 20.0 * std::log10(amplitude) - 3.01;
}

RecordingSettings OnNote(int note) {
    RecordingSettings settings;
    settings.note = note;
    return settings;
}

TEST(PreviewAnalysis, measuresASinesLoudnessPeakPitchAndBrightness) {
    // 1000 Hz lies about 21 cents above note 83 (987.77 Hz), near enough to leave offPitch unset.
    const Analysis analysis = Analyse(Tone(Wave::Sine, 1000.0, 0.25, 3.0), OnNote(83));
    EXPECT_NEAR(analysis.loudnessLufs, SineLufs(0.25), 0.5);
    EXPECT_NEAR(analysis.truePeakDbtp, 20.0 * std::log10(0.25), 0.2);
    ASSERT_TRUE(analysis.pitchHz);
    EXPECT_NEAR(CentsFromNote(*analysis.pitchHz, 1000.0), 0.0, 5.0);
    EXPECT_NEAR(analysis.brightnessHz, 1000.0, 50.0);
    EXPECT_FALSE(analysis.flags.silent);
    EXPECT_FALSE(analysis.flags.clipped);
    EXPECT_FALSE(analysis.flags.offPitch);
    // It never dies away.
    EXPECT_TRUE(analysis.flags.sounding);
}

TEST(PreviewAnalysis, hearsThePitchOfTonesAcrossTheKeyboard) {
    struct Case {
        Wave wave;
        int note;
    };
    for (const Case& c : {Case{Wave::Sine, 36}, Case{Wave::Sine, 60}, Case{Wave::Sine, 69},
                          Case{Wave::Sine, 96}, Case{Wave::Saw, 48}, Case{Wave::Square, 60}}) {
        const double hz = NoteHz(c.note);
        const Analysis analysis = Analyse(Tone(c.wave, hz, 0.3, 1.0), OnNote(c.note));
        ASSERT_TRUE(analysis.pitchHz) << "note " << c.note;
        // offPitch overlooks whole octaves, so this is the check that catches a pitch heard an
        // octave out, which would be 1200 cents off.
        EXPECT_NEAR(1200.0 * std::log2(*analysis.pitchHz / hz), 0.0, 5.0) << "note " << c.note;
        EXPECT_FALSE(analysis.flags.offPitch) << "note " << c.note;
    }
}

TEST(PreviewAnalysis, flagsAPitchOffTheNoteBeyondWholeOctaves) {
    struct Case {
        double cents;
        bool off;
    };
    // The error counts from the nearest octave of the note: -2400 cents folds to 0, but 1200 + 300
    // leaves 300 and is off. The cases at 45 and 60 cents put the limit somewhere between them,
    // above and below the note.
    for (const Case& c :
         {Case{0, false}, Case{1200, false}, Case{-2400, false}, Case{45, false}, Case{-45, false},
          Case{60, true}, Case{-60, true}, Case{100, true}, Case{1200 + 300, true}}) {
        const double hz = NoteHz(60) * std::pow(2.0, c.cents / 1200.0);
        const Analysis analysis = Analyse(Tone(Wave::Sine, hz, 0.3, 1.0), OnNote(60));
        EXPECT_EQ(analysis.flags.offPitch, c.off) << c.cents << " cents";
    }
}

TEST(PreviewAnalysis, flagsSilenceAsSilent) {
    // The quiet sine measures about -66 - 3 = -69 LUFS and must count as silent; the one after the
    // loop, at 0.002, measures about -57 and must not. The noise and the quiet sine last to their
    // end, yet a silent preview is not flagged as sounding.
    for (const Preview& quiet : {Silence(2.0), Preview{}, WithNoise(Silence(2.0), -80.0),
                                 Tone(Wave::Sine, 1000.0, 0.0005, 2.0)}) {
        const Analysis analysis = Analyse(quiet, RecordingSettings{});
        EXPECT_TRUE(analysis.flags.silent) << analysis.loudnessLufs;
        EXPECT_FALSE(analysis.flags.sounding);
        EXPECT_FALSE(analysis.flags.offPitch);
    }
    EXPECT_FALSE(Analyse(Tone(Wave::Sine, 1000.0, 0.002, 2.0), OnNote(84)).flags.silent);
}

TEST(PreviewAnalysis, flagsASoundAtFullScaleAsClipped) {
    // Tone holds samples at full scale, so both of these have flat tops at 1.0. The square at 0.9
    // is just as flat but lower, so flatness alone must not count as clipping.
    EXPECT_TRUE(Analyse(Tone(Wave::Square, 261.63, 1.5, 1.0), OnNote(60)).flags.clipped);
    EXPECT_TRUE(Analyse(Tone(Wave::Sine, 261.63, 3.0, 1.0), OnNote(60)).flags.clipped);
    EXPECT_FALSE(Analyse(Tone(Wave::Square, 261.63, 0.9, 1.0), OnNote(60)).flags.clipped);
}

TEST(PreviewAnalysis, flagsAReleaseLongerThanTheTailAsSounding) {
    struct Case {
        double releaseSeconds;
        bool sounding;
    };
    for (const Case& c : {Case{0.02, false}, Case{0.08, false}, Case{0.5, true}, Case{3.0, true}}) {
        // The note is let go at 1.5 s of 2.5 s, which leaves a tail of 1 s. With a release of 0.08
        // s the level falls by e^-12.5, about 109 dB, and is lost in the noise; with 0.5 s it
        // falls by only e^-2, about 17 dB. The noise goes on last so that the release does not
        // fade it.
        const Preview note =
            WithNoise(WithRelease(Tone(Wave::Saw, 130.81, 0.5, 2.5), 1.5, c.releaseSeconds), -85.0);
        EXPECT_EQ(Analyse(note, OnNote(48)).flags.sounding, c.sounding) << c.releaseSeconds;
    }
}

TEST(PreviewAnalysis, measuresANoteShorterThanALoudnessBlock) {
    // Loudness is measured in blocks of 400 ms, so 0.25 s does not fill one. It must still give
    // about -9.03 LUFS rather than pass for silence.
    const Analysis analysis = Analyse(Tone(Wave::Sine, 1000.0, 0.5, 0.25), OnNote(84));
    EXPECT_FALSE(analysis.flags.silent);
    EXPECT_NEAR(analysis.loudnessLufs, SineLufs(0.5), 0.5);
}

TEST(PreviewAnalysis, measuresStereoAsBothChannels) {
    const Analysis analysis = Analyse(Tone(Wave::Sine, 1000.0, 0.25, 2.0, 44100, 2), OnNote(84));
    // Two channels alike are 3 dB louder than one.
    EXPECT_NEAR(analysis.loudnessLufs, SineLufs(0.25) + 3.01, 0.5);
    // This tone is at 44100 Hz: a scale fixed for 48000 Hz would put the brightness near 1088 Hz,
    // outside the tolerance.
    EXPECT_NEAR(analysis.brightnessHz, 1000.0, 50.0);
}

TEST(PreviewOnset, findsWhereTheNoteStartsAfterTheLatency) {
    for (const double latency : {0.0, 0.0123, 0.137, 0.5}) {
        // The noise is added after the delay, so the lead-in is faint hiss, not exact zeros, and
        // the onset has to stand out from it.
        const Preview recording =
            WithNoise(Delayed(Tone(Wave::Saw, 220.0, 0.4, 1.0), latency), -80.0);
        const auto onset = OnsetFrame(recording);
        ASSERT_TRUE(onset) << latency;
        EXPECT_NEAR(static_cast<double>(*onset) / 48000.0, latency, 0.002) << latency;
        const Preview trimmed = TrimmedToOnset(recording);
        EXPECT_EQ(trimmed.Frames(), recording.Frames() - *onset);
    }
}

TEST(PreviewOnset, findsTheStartOfASlowAttack) {
    for (const double attack : {0.1, 0.5, 1.0}) {
        const Preview recording =
            WithNoise(Delayed(WithAttack(Tone(Wave::Saw, 220.0, 0.5, 2.0), attack), 0.1), -80.0);
        const auto onset = OnsetFrame(recording);
        ASSERT_TRUE(onset) << attack;
        // The rise is linear: 0.01 s into an attack of 1 s the saw has reached 1% of its 0.5, so
        // the onset must be found while the note is still about 46 dB below full scale.
        EXPECT_NEAR(static_cast<double>(*onset) / 48000.0, 0.1, 0.01) << attack;
    }
}

TEST(PreviewOnset, leavesSilenceAsItIs) {
    const Preview silence = WithNoise(Silence(1.0), -90.0);
    EXPECT_FALSE(OnsetFrame(silence));
    EXPECT_EQ(TrimmedToOnset(silence).samples, silence.samples);
}

TEST(PreviewFingerprint, tellsSoundsApartWhateverTheirLevel) {
    const Preview sine = Tone(Wave::Sine, 261.63, 0.5, 2.0);
    const Fingerprint reference = MakeFingerprint(sine);
    EXPECT_EQ(FingerprintDistance(reference, reference), 0.0);

    // 0.05 against 0.5 is 20 dB quieter and must hardly count; 15 cents moves 261.63 Hz to about
    // 263.91 Hz and must still sound alike. The release variant keeps wave and pitch, so its
    // distance can come only from how the level runs over time.
    const double quieter =
        FingerprintDistance(reference, MakeFingerprint(Tone(Wave::Sine, 261.63, 0.05, 2.0)));
    const double detuned = FingerprintDistance(
        reference,
        MakeFingerprint(Tone(Wave::Sine, 261.63 * std::pow(2.0, 15.0 / 1200.0), 0.5, 2.0)));
    const double square =
        FingerprintDistance(reference, MakeFingerprint(Tone(Wave::Square, 261.63, 0.5, 2.0)));
    const double saw =
        FingerprintDistance(reference, MakeFingerprint(Tone(Wave::Saw, 261.63, 0.5, 2.0)));
    const double shorter = FingerprintDistance(
        reference, MakeFingerprint(WithRelease(Tone(Wave::Sine, 261.63, 0.5, 2.0), 0.3, 0.05)));
    EXPECT_LT(quieter, kSoundAlikeDistance / 10);
    EXPECT_LT(detuned, kSoundAlikeDistance);
    EXPECT_GT(square, kSoundAlikeDistance);
    EXPECT_GT(saw, kSoundAlikeDistance);
    EXPECT_GT(shorter, kSoundAlikeDistance);
    EXPECT_LT(detuned, square);
    const Fingerprint squareFingerprint = MakeFingerprint(Tone(Wave::Square, 261.63, 0.5, 2.0));
    EXPECT_EQ(FingerprintDistance(reference, squareFingerprint),
              FingerprintDistance(squareFingerprint, reference));
}

std::vector<SharedPreview> Shared(std::vector<Preview> previews) {
    std::vector<SharedPreview> shared;
    for (Preview& preview : previews)
        shared.push_back(std::make_shared<const Preview>(std::move(preview)));
    return shared;
}

TEST(PreviewRound, marksEachChildThatSoundsLikeAnEarlierOne) {
    std::vector<SharedPreview> round = Shared({
        Tone(Wave::Sine, 261.63, 0.5, 1.5),
        Tone(Wave::Square, 261.63, 0.3, 1.5),
        Silence(1.5),
        Tone(Wave::Sine, 261.63, 0.1, 1.5),
        Silence(1.5),
        Tone(Wave::Saw, 261.63, 0.3, 1.5),
        Tone(Wave::Square, 261.63, 0.6, 1.5),
    });
    // A child without a recording goes in at index 4 and pushes the later ones up by one: the
    // second silence to 5, the saw to 6 and the louder square to 7.
    round.insert(round.begin() + 4, nullptr);
    const RoundAnalysis analysed = AnalyseRound(round, OnNote(60), 3);
    ASSERT_EQ(analysed.analyses.size(), round.size());
    std::vector<std::optional<int>> like;
    for (const auto& analysis : analysed.analyses)
        like.push_back(analysis ? analysis->flags.like : std::nullopt);
    // The marks are indices that count the null entry too: the quiet sine at 3 is like 0, the
    // square at 7 like 1. The second silence is not marked as like the first.
    const std::vector<std::optional<int>> expected{std::nullopt, std::nullopt, std::nullopt, 0,
                                                   std::nullopt, std::nullopt, std::nullopt, 1};
    EXPECT_EQ(like, expected);
    EXPECT_FALSE(analysed.analyses[4]);
    EXPECT_FALSE(analysed.map[4]);
}

TEST(PreviewRound, laysSoundsThatSoundAlikeNearEachOtherOnTheMap) {
    const std::vector<SharedPreview> round = Shared({
        Tone(Wave::Sine, 261.63, 0.5, 1.5),
        Tone(Wave::Square, 261.63, 0.3, 1.5),
        Tone(Wave::Sine, 277.18, 0.2, 1.5),
        Tone(Wave::Square, 277.18, 0.6, 1.5),
        WithRelease(Tone(Wave::Saw, 261.63, 0.3, 1.5), 0.2, 0.05),
    });
    const RoundAnalysis analysed = AnalyseRound(round, OnNote(60));
    std::vector<MapPoint> points;
    for (const auto& point : analysed.map) {
        ASSERT_TRUE(point);
        EXPECT_GE(point->x, 0.0);
        EXPECT_LE(point->x, 1.0);
        EXPECT_GE(point->y, 0.0);
        EXPECT_LE(point->y, 1.0);
        points.push_back(*point);
    }
    const auto apart = [&](std::size_t a, std::size_t b) {
        return std::hypot(points[a].x - points[b].x, points[a].y - points[b].y);
    };
    // Sounds 0 and 2, and 1 and 3, share a wave a semitone apart. Only the order of distances is
    // checked, so the layout may be turned or mirrored without failing.
    EXPECT_LT(apart(0, 2), apart(0, 1));
    EXPECT_LT(apart(1, 3), apart(1, 2));
    EXPECT_LT(apart(0, 2), apart(0, 4));
}

TEST(PreviewRound, analysesOffTheCallersThreadAsOnIt) {
    const std::vector<SharedPreview> round =
        Shared({Tone(Wave::Sine, 440.0, 0.5, 1.0), Tone(Wave::Saw, 440.0, 0.5, 1.0),
                Tone(Wave::Sine, 440.0, 0.2, 1.0)});
    const RoundAnalysis here = AnalyseRound(round, OnNote(69), 1);
    const RoundAnalysis there = AnalyseRoundAsync(round, OnNote(69)).get();
    ASSERT_EQ(there.analyses.size(), here.analyses.size());
    for (std::size_t i = 0; i < here.analyses.size(); ++i) {
        EXPECT_EQ(there.analyses[i]->loudnessLufs, here.analyses[i]->loudnessLufs);
        EXPECT_EQ(there.analyses[i]->flags.like, here.analyses[i]->flags.like);
        EXPECT_NEAR(there.map[i]->x, here.map[i]->x, 1e-9);
    }
}

TEST(PreviewRound, leavesWhatItHadNotAnalysedWhenStopped) {
    const std::vector<SharedPreview> round =
        Shared({Tone(Wave::Sine, 440.0, 0.5, 1.0), Tone(Wave::Saw, 440.0, 0.5, 1.0)});
    std::stop_source stop;
    // Stopped before the work begins, so the outcome does not hang on timing. The result still has
    // one entry for each child, left empty.
    stop.request_stop();
    const RoundAnalysis analysed = AnalyseRoundAsync(round, OnNote(69), stop.get_token()).get();
    ASSERT_EQ(analysed.analyses.size(), round.size());
    for (std::size_t i = 0; i < round.size(); ++i) {
        EXPECT_FALSE(analysed.analyses[i]);
        EXPECT_FALSE(analysed.map[i]);
    }
}

TEST(PreviewPlayback, playsEveryPreviewAtTheSameLoudnessWithoutClipping) {
    for (const Preview& preview :
         {Tone(Wave::Sine, 1000.0, 0.01, 2.0), Tone(Wave::Saw, 220.0, 0.9, 2.0),
          Tone(Wave::Square, 110.0, 0.05, 2.0, 44100, 2)}) {
        const Analysis before = Analyse(preview, RecordingSettings{});
        // The gain comes from a first measurement and is judged by a second. All three reach the
        // target loudness, so the ceiling holds none of them back.
        const Analysis after =
            Analyse(WithGain(preview, PlaybackGain(before)), RecordingSettings{});
        EXPECT_NEAR(after.loudnessLufs, kPlaybackLufs, 0.1);
        EXPECT_LE(after.truePeakDbtp, kPlaybackCeilingDbtp + 0.1);
    }
}

TEST(PreviewPlayback, holdsPeaksBelowTheCeilingBeforeMatchingLoudness) {
    // A click: little loudness, a peak at full scale.
    Preview click = Silence(2.0);
    click.samples[1000] = 0.9f;
    const Analysis before = Analyse(click, RecordingSettings{});
    // A silent preview would get a gain of 1 and not put the ceiling to the test, so this must
    // hold first.
    ASSERT_FALSE(before.flags.silent);
    const Analysis after = Analyse(WithGain(click, PlaybackGain(before)), RecordingSettings{});
    EXPECT_LE(after.truePeakDbtp, kPlaybackCeilingDbtp + 0.1);
    EXPECT_LT(after.loudnessLufs, kPlaybackLufs);
    // Digital silence has no level that a gain could bring up to the target, so it is left at
    // exactly 1.
    EXPECT_EQ(PlaybackGain(Analyse(Silence(1.0), RecordingSettings{})), 1.0);
}

} // namespace
} // namespace an1x::test
