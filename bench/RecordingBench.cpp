// The recording loop against the stand-in synth on JACK, at the default
// note settings: how long the loop takes beside what the synth needs for the
// same sounds (the edit buffer on the cable, the pauses, the hold and the
// tail). Run by bench/measure-recording.sh, which starts a JACK server and
// the stand-in (an1x-sounding) for it.
//
//   an1x-recording-bench [SOUNDS]

#include "MemoryStore.h"
#include "StandInTone.h"
#include "audio/RecordingLoop.h"
#include "audio/SynthPlayer.h"
#include "midi/MidiTiming.h"
#include "midi/RtMidiOutput.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    using namespace an1x;
    constexpr double kMostRatio = 1.05;
    const int count = argc > 1 ? std::atoi(argv[1]) : 8;
    if (count < 1 || count > 128) {
        std::fputs("usage: an1x-recording-bench [SOUNDS, 1 to 128]\n", stderr);
        return 2;
    }
    midi::RtMidiOutput output("an1x-recording-bench");
    if (const std::string reason = output.Open("JACK: an1x-sounding:midi_in"); !reason.empty()) {
        std::fprintf(stderr, "an1x-recording-bench: %s\n", reason.c_str());
        return 1;
    }
    audio::AudioCapture capture;
    if (std::string reason; !capture.Open("JACK: an1x-sounding", 1, 1, reason)) {
        std::fprintf(stderr, "an1x-recording-bench: %s\n", reason.c_str());
        return 1;
    }
    audio::SynthPlayer player(output, capture, {.pauseMs = midi::kDefaultPauseMs});
    // A sound a slot, each a semitone above the one before.
    const auto bank = std::make_unique<CAN1xEditDoc>();
    std::vector<int> slots;
    for (int slot = 0; slot < count; ++slot) {
        const test::StandInTone tone{.coarse = 52 + slot % 24, .cutoff = 100, .volume = 80};
        tone.WriteTo(bank->Sound(slot), bank->Supplement(slot));
        slots.push_back(slot);
    }
    test::MemoryStore store;
    audio::RecordingLoop loop(player, store);
    const preview::RecordingSettings settings;
    const auto start = std::chrono::steady_clock::now();
    const audio::RecordingReport report = loop.Run(*bank, slots, settings);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (report.outcome != audio::RecordingOutcome::Complete) {
        std::fprintf(stderr, "an1x-recording-bench: %s\n", report.reason.c_str());
        return 1;
    }
    const double bound = count * player.SecondsPerSound(settings);
    const double ratio = took.count() / bound;
    std::printf("recording %d sounds: %.3f s, the synth needs %.3f s (%.3f s a sound): "
                "%.4f x, at most %.2f x\n",
                count, took.count(), bound, bound / count, ratio, kMostRatio);
    return ratio <= kMostRatio ? 0 : 1;
}
