#pragma once

#include "preview/Analysis.h"

namespace an1x::preview {

// Every preview is played at this integrated loudness, so that louder
// never sounds better.
inline constexpr double kPlaybackLufs = -23.0;
// No peak played goes above this true peak.
inline constexpr double kPlaybackCeilingDbtp = -1.0;

// The linear gain that plays a preview of these figures at kPlaybackLufs,
// lowered where that would lift its true peak above kPlaybackCeilingDbtp.
// A silent preview is played as it is (1), its noise not raised.
double PlaybackGain(const Analysis& analysis);

// `preview` with every sample multiplied by `gain`.
Preview WithGain(const Preview& preview, double gain);

} // namespace an1x::preview
