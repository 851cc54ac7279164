// Speed of judging a round by ear without listening: the analysis of 128
// three-second previews (loudness, true peak, pitch, brightness, onset,
// fingerprints, the sound-alikes and the map), which must take less time
// than recording one child (about 3.2 s), on threads beside the window's.
#include "preview/Round.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

namespace an1x {
namespace {

using preview::Preview;

constexpr int kRoundSize = 128;
constexpr int kRate = 48000;
constexpr double kHoldSeconds = 2.0;
constexpr double kSeconds = 3.0;

// A synth's note, as a round brings them: some harmonics of a pitch near
// the note, each of its own strength, held and then released, over noise.
Preview SynthNote(std::mt19937& pick) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double hz = 261.63 * std::pow(2.0, std::round(unit(pick) * 24.0 - 12.0) / 12.0);
    const int harmonics = 1 + static_cast<int>(unit(pick) * 12.0);
    const double slope = 0.5 + unit(pick) * 1.5;
    const double release = 0.05 + unit(pick) * 1.5;
    const double level = 0.05 + unit(pick) * 0.6;
    std::normal_distribution<float> noise(0.0f, 1e-4f);
    Preview note{kRate, 1, std::vector<float>(static_cast<std::size_t>(kSeconds * kRate))};
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double sample = 0.0;
        for (int h = 1; h <= harmonics; ++h)
            sample += std::sin(2.0 * std::numbers::pi * hz * h * t) / std::pow(h, slope);
        const double envelope = t < kHoldSeconds ? 1.0 : std::exp(-(t - kHoldSeconds) / release);
        note.samples[i] = static_cast<float>(level * envelope * sample) + noise(pick);
    }
    return note;
}

std::vector<preview::SharedPreview> Round() {
    std::mt19937 pick(2027);
    std::vector<preview::SharedPreview> round;
    for (int i = 0; i < kRoundSize; ++i)
        round.push_back(std::make_shared<const Preview>(SynthNote(pick)));
    return round;
}

void BM_AnalyseRoundOfPreviews(benchmark::State& state) {
    const std::vector<preview::SharedPreview> round = Round();
    const preview::RecordingSettings settings;
    for (auto _ : state) {
        // Off the calling thread, as the window asks for it.
        const preview::RoundAnalysis analysed = preview::AnalyseRoundAsync(round, settings).get();
        benchmark::DoNotOptimize(analysed.map.data());
    }
}
BENCHMARK(BM_AnalyseRoundOfPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on one thread: what a machine of one core would take.
void BM_AnalyseRoundOfPreviewsOnOneThread(benchmark::State& state) {
    const std::vector<preview::SharedPreview> round = Round();
    const preview::RecordingSettings settings;
    for (auto _ : state) {
        const preview::RoundAnalysis analysed = preview::AnalyseRound(round, settings, 1);
        benchmark::DoNotOptimize(analysed.map.data());
    }
}
BENCHMARK(BM_AnalyseRoundOfPreviewsOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace an1x
