// The recording loop on the stand-in's renderer, with no device: which
// positions it plays, what it keeps when stopped or failing, what it says
// of the time left.

#include "audio/RecordingLoop.h"

#include "MemoryStore.h"
#include "StandInTone.h"
#include "SynthStandIn.h"

#include <gtest/gtest.h>

namespace an1x::audio {
namespace {

using test::MemoryStore;

// Hold and tail make 0.3 seconds a sound, the figure the time-left test multiplies; change either
// and that test must follow.
const preview::RecordingSettings kShortNote{
    .note = 60, .velocity = 100, .holdSeconds = 0.2, .tailSeconds = 0.1};

// The renderer, failing where told.
class FailingPlayer : public test::StandInRenderer {
public:
    // The reason is set even when ready, so only the returned value tells whether playing can go
    // on.
    bool Ready(std::string& reason) override {
        reason = "not wired";
        return ready;
    }
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        // The base class raises played only on success, so failAt = 3 lets three sounds through
        // and refuses the fourth, again and again if it is retried. The default -1 never matches.
        if (played == failAt) {
            reason = "the device went away";
            return false;
        }
        return StandInRenderer::Play(voice, settings, heard, reason);
    }

    bool ready = true;
    int failAt = -1;
};

// Positions 1 and 4 get a value-initialised sound, which the loop is expected to report as empty;
// their supplements are left as they were.
std::unique_ptr<CAN1xEditDoc> BankWithGaps() {
    auto bank = test::SendableBank(3);
    for (const int slot : {1, 4})
        bank->Sound(slot) = {};
    return bank;
}

TEST(RecordingLoop, recordsEachSoundOnceAndLeavesEmptyPositionsOut) {
    const auto bank = BankWithGaps();
    const std::vector<int> slots{0, 1, 2, 3, 4, 5};
    test::StandInRenderer player;
    MemoryStore store;
    RecordingLoop loop(player, store);
    std::vector<int> previewed;
    const RecordingReport first =
        loop.Run(*bank, slots, kShortNote,
                 {.progress = {}, .previewed = [&](int slot, const preview::Preview* heard) {
                      // A preview is noted by its slot, a null one by -1 - slot, so that even slot
                      // 0 differs between the two: 0 or -1.
                      previewed.push_back(heard ? slot : -1 - slot);
                  }});
    EXPECT_EQ(first.outcome, RecordingOutcome::Complete);
    EXPECT_EQ(first.recorded, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(first.empty, (std::vector<int>{1, 4}));
    EXPECT_EQ(previewed, first.recorded);
    const sysex::Voice voice{bank->Sound(2), bank->Supplement(2)};
    // Samples can be compared exactly because the renderer gives the same ones for the same voice
    // and settings.
    EXPECT_EQ(store.kept.at(bank->Sound(2)).samples,
              test::RenderStandIn(voice, kShortNote).samples);

    // The same sounds again: all from the store, nothing played.
    previewed.clear();
    const RecordingReport second =
        loop.Run(*bank, slots, kShortNote,
                 {.progress = {}, .previewed = [&](int slot, const preview::Preview* heard) {
                      previewed.push_back(heard ? slot : -1 - slot);
                  }});
    EXPECT_EQ(second.outcome, RecordingOutcome::Complete);
    EXPECT_TRUE(second.recorded.empty());
    EXPECT_EQ(second.cached, first.recorded);
    // For a sound already in the store the callback gets null: slots 0, 2, 3 and 5 become -1, -3,
    // -4 and -6.
    EXPECT_EQ(previewed, (std::vector<int>{-1, -3, -4, -6}));
    // Both runs share the player, so a count still at 4 shows that the second played nothing.
    EXPECT_EQ(player.played, 4);
}

TEST(RecordingLoop, countsTheTimeLeftInWhatEachSoundTakes) {
    const auto bank = test::SendableBank(4);
    const std::vector<int> slots{0, 1, 2};
    test::StandInRenderer player;
    MemoryStore store;
    RecordingLoop loop(player, store);
    std::vector<RecordingProgress> seen;
    (void)loop.Run(
        *bank, slots, kShortNote,
        {.progress = [&](const RecordingProgress& now) { seen.push_back(now); }, .previewed = {}});
    // Ends the test on a wrong count, as the loop below indexes three entries.
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].done, i + 1);
        EXPECT_EQ(seen[i].total, 3);
        EXPECT_EQ(seen[i].slot, i);
        // Progress comes after each sound, so two are left at the first call: 0.6, then 0.3, then
        // 0 seconds.
        EXPECT_DOUBLE_EQ(seen[i].secondsLeft, (2 - i) * 0.3);
    }
}

TEST(RecordingLoop, keepsWhatWasRecordedWhenStoppedOrFailing) {
    const auto bank = test::SendableBank(5);
    const std::vector<int> slots{0, 1, 2, 3, 4};
    {
        test::StandInRenderer player;
        MemoryStore store;
        RecordingLoop loop(player, store);
        const RecordingReport report = loop.Run(*bank, slots, kShortNote,
                                                {.progress =
                                                     [&](const RecordingProgress& now) {
                                                         // Stop is called from within Run, after the second
                                                         // sound; that sound is still reported and stored,
                                                         // and the third is not.
                                                         if (now.done == 2)
                                                             loop.Stop();
                                                     },
                                                 .previewed = {}});
        EXPECT_EQ(report.outcome, RecordingOutcome::Stopped);
        EXPECT_EQ(report.recorded, (std::vector<int>{0, 1}));
        EXPECT_EQ(store.kept.size(), 2u);
    }
    {
        FailingPlayer player;
        player.failAt = 3;
        MemoryStore store;
        RecordingLoop loop(player, store);
        const RecordingReport report = loop.Run(*bank, slots, kShortNote);
        EXPECT_EQ(report.outcome, RecordingOutcome::Failed);
        // The message counts positions from 1, failAt and recorded from 0: slot 3 is position 4.
        EXPECT_EQ(report.reason, "position 4: the device went away");
        EXPECT_EQ(report.recorded, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(store.kept.size(), 3u);
    }
}

TEST(RecordingLoop, playsNothingWhenTheWayToTheSynthIsNotReady) {
    const auto bank = test::SendableBank(6);
    const std::vector<int> slots{0, 1};
    FailingPlayer player;
    player.ready = false;
    MemoryStore store;
    RecordingLoop loop(player, store);
    const RecordingReport report = loop.Run(*bank, slots, kShortNote);
    EXPECT_EQ(report.outcome, RecordingOutcome::Failed);
    EXPECT_EQ(report.reason, "not wired");
    // failAt is still -1, so a Play would have succeeded and been counted; 0 shows that none was
    // made.
    EXPECT_EQ(player.played, 0);
    EXPECT_TRUE(store.kept.empty());
}

} // namespace
} // namespace an1x::audio
