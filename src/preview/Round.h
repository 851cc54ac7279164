#pragma once

#include "preview/Analysis.h"
#include "preview/Preview.h"
#include "preview/RecordingSettings.h"

#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace an1x::preview {

// A point of the offspring map "by sound", each coordinate between 0 and 1.
struct MapPoint {
    double x = 0.5;
    double y = 0.5;
};

// A round of previews analysed together: one entry for each preview given,
// in the same order, empty where no preview was given.
struct RoundAnalysis {
    std::vector<std::optional<Analysis>> analyses;
    // Where each sound lies on the map: those that sound alike near each
    // other. Empty where there is no analysis.
    std::vector<std::optional<MapPoint>> map;
};

using SharedPreview = std::shared_ptr<const Preview>;

// Analyses every preview of `previews` (null where a position has none),
// on up to `threads` threads (0: as many as the machine has), marks each
// that sounds like an earlier one (flags.like: the earlier one's index)
// and lays them out on the map. Blocks until done, or until `stop` is
// asked for: the previews not analysed by then are left without analysis.
RoundAnalysis AnalyseRound(const std::vector<SharedPreview>& previews,
                           const RecordingSettings& settings, unsigned threads = 0,
                           const std::stop_token& stop = {});

// AnalyseRound on a thread of its own, so that a window's thread goes on.
// The future waits for the analysis when it ends; `stop` cuts it short.
std::future<RoundAnalysis> AnalyseRoundAsync(std::vector<SharedPreview> previews,
                                             RecordingSettings settings, std::stop_token stop = {});

// For each fingerprint, the index of the first earlier one within
// kSoundAlikeDistance of it; none where there is none, and for those
// flagged silent (all silences sound alike and say nothing).
std::vector<std::optional<int>> SoundAlikes(const std::vector<std::optional<Analysis>>& analyses);

// Lays the fingerprints out on a plane by their two main directions of
// difference (principal components of their summaries), scaled into 0 to 1.
std::vector<std::optional<MapPoint>>
MapBySound(const std::vector<std::optional<Analysis>>& analyses);

} // namespace an1x::preview
