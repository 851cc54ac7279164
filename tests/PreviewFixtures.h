#pragma once

#include "preview/Preview.h"

#include <cstdint>

namespace an1x::test {

enum class Wave { Sine, Square, Saw };

// A steady tone of `amplitude` (linear, of full scale) held for `seconds`,
// every channel alike; samples beyond full scale are held at it, as an
// input that is driven too hard holds them.
preview::Preview Tone(Wave wave, double hz, double amplitude, double seconds,
                      int sampleRate = 48000, int channels = 1);

preview::Preview Silence(double seconds, int sampleRate = 48000);

// `preview` held at its level for `holdSeconds`, then dying away with a
// time constant of `releaseSeconds` (its level falls to 1/e in that time).
preview::Preview WithRelease(preview::Preview preview, double holdSeconds, double releaseSeconds);

// `preview` rising from nothing over its first `attackSeconds`.
preview::Preview WithAttack(preview::Preview preview, double attackSeconds);

// `preview` after `seconds` of nothing, as a recording begins with the
// way to the synth and back.
preview::Preview Delayed(const preview::Preview& preview, double seconds);

// `preview` with white noise of `rmsDbfs` added, drawn from `seed`.
preview::Preview WithNoise(preview::Preview preview, double rmsDbfs, std::uint32_t seed = 1);

} // namespace an1x::test
