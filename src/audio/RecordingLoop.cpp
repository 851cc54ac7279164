/*
 * Sorts the slots asked for into empty, cached and still to record, then plays and stores the last
 * group one by one. The report fills as it goes, so a run that stops or fails still lists what it
 * finished.
 */
#include "audio/RecordingLoop.h"

#include "bank/HeldSounds.h"

namespace an1x::audio {

RecordingReport RecordingLoop::Run(const CAN1xEditDoc& bank, std::span<const int> slots,
                                   const preview::RecordingSettings& settings,
                                   const RecordingCalls& calls) {
    RecordingReport report;
    std::vector<int> toRecord;
    for (const int slot : slots) {
        if (!HoldsSound(bank, slot)) {
            report.empty.push_back(slot);
        } else if (store_.Has({bank.Sound(slot), bank.Supplement(slot)}, settings)) {
            report.cached.push_back(slot);
            if (calls.previewed)
                calls.previewed(slot, nullptr);
        } else {
            toRecord.push_back(slot);
        }
    }
    // A run with nothing to record ends here without asking the player, so it succeeds even with
    // no synth connected.
    if (toRecord.empty())
        return report;
    if (!player_.Ready(report.reason)) {
        report.outcome = RecordingOutcome::Failed;
        return report;
    }
    const double perSound = player_.SecondsPerSound(settings);
    const int total = static_cast<int>(toRecord.size());
    preview::Preview heard;
    for (int done = 0; done < total; ++done) {
        // Looked at only between sounds: one being played is finished and stored first.
        if (stopping_) {
            report.outcome = RecordingOutcome::Stopped;
            return report;
        }
        const int slot = toRecord[static_cast<std::size_t>(done)];
        const sysex::Voice voice{bank.Sound(slot), bank.Supplement(slot)};
        if (!player_.Play(voice, settings, heard, report.reason) ||
            !store_.Put(voice, settings, heard, report.reason)) {
            // Slots count from 0, positions from 1: slot 4 is reported as position 5.
            report.reason = "position " + std::to_string(slot + 1) + ": " + report.reason;
            report.outcome = RecordingOutcome::Failed;
            return report;
        }
        report.recorded.push_back(slot);
        if (calls.previewed)
            calls.previewed(slot, &heard);
        // After the second of five sounds `done` is 1, so three times `perSound` is left.
        if (calls.progress)
            calls.progress({done + 1, total, slot, (total - done - 1) * perSound});
    }
    return report;
}

} // namespace an1x::audio
