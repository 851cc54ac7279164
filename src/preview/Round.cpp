/*
 * Analyses a round of previews on several threads, then compares the results with each other. The
 * analyses come first, since both the sound-alike marks and the map are worked out from their
 * fingerprints. The map centres the fingerprint summaries, finds their two main directions one
 * after the other, and scales each sound's place along them into 0 to 1. Results keep the index of
 * their preview throughout, with empty entries for those that have no analysis.
 */
#include "preview/Round.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace an1x::preview {
namespace {

// The count is fixed, with no test for having settled, so the work is bounded.
constexpr int kPowerIterations = 100;

using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;

std::vector<std::optional<Analysis>> AnalyseAll(const std::vector<SharedPreview>& previews,
                                                const RecordingSettings& settings, unsigned threads,
                                                const std::stop_token& stop) {
    // Sized in full before any thread starts: each thread writes only to the elements it has
    // claimed, so no lock is needed.
    std::vector<std::optional<Analysis>> analyses(previews.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Taking the next index is atomic, so no two threads analyse the same preview. A stop is
        // noticed between previews; one already begun is finished.
        for (std::size_t i = next++; i < previews.size() && !stop.stop_requested(); i = next++)
            if (previews[i])
                analyses[i] = Analyse(*previews[i], settings);
    };
    // hardware_concurrency may return 0 when it cannot tell, hence at least one.
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, previews.size()));
    std::vector<std::jthread> workers;
    // Counts from 1 because the calling thread does a share itself: 4 threads means 3 workers.
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    return analyses;
}

// The direction along which `covariance` spreads most, by power iteration
// from a fixed start, so that every run lays the map out alike; its
// largest element positive.
Vector MainDirection(const Matrix& covariance) {
    const std::size_t size = covariance.size();
    Vector direction(size);
    // The elements differ, 1, 1.25, 1.5 and 1.75 for a size of 4. A start of equal elements would
    // be at right angles to any direction whose elements sum to zero, and could not turn towards
    // it.
    for (std::size_t i = 0; i < size; ++i)
        direction[i] = 1.0 + static_cast<double>(i) / static_cast<double>(size);
    for (int iteration = 0; iteration < kPowerIterations; ++iteration) {
        Vector next(size, 0.0);
        for (std::size_t r = 0; r < size; ++r)
            for (std::size_t c = 0; c < size; ++c)
                next[r] += covariance[r][c] * direction[c];
        double norm = 0.0;
        for (const double value : next)
            norm += value * value;
        norm = std::sqrt(norm);
        // No spread is left, as with a single sound. The zero direction avoids a division by zero
        // and puts every sound at the same place on that axis.
        if (norm <= 0.0)
            return Vector(size, 0.0);
        for (std::size_t i = 0; i < size; ++i)
            direction[i] = next[i] / norm;
    }
    // A direction and its opposite fit equally well, so fixing the sign keeps the map from being
    // mirrored: (0.6, -0.8) becomes (-0.6, 0.8).
    const auto largest =
        std::max_element(direction.begin(), direction.end(),
                         [](double a, double b) { return std::abs(a) < std::abs(b); });
    if (largest != direction.end() && *largest < 0.0)
        for (double& value : direction)
            value = -value;
    return direction;
}

// Takes `direction`'s share out of `covariance`, so that the next main
// direction is the one across it.
void Deflate(Matrix& covariance, const Vector& direction) {
    const std::size_t size = covariance.size();
    // For a direction of length 1 this product is the spread along it. With a covariance of 4 and
    // 1 on the diagonal and direction (1, 0) it is 4, which leaves 0 and 1.
    double eigenvalue = 0.0;
    for (std::size_t r = 0; r < size; ++r)
        for (std::size_t c = 0; c < size; ++c)
            eigenvalue += direction[r] * covariance[r][c] * direction[c];
    for (std::size_t r = 0; r < size; ++r)
        for (std::size_t c = 0; c < size; ++c)
            covariance[r][c] -= eigenvalue * direction[r] * direction[c];
}

double Dot(const Vector& a, const Vector& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// `values` moved into 0 to 1; all at the middle where they do not differ.
void Normalise(std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (low == values.end())
        return;
    // Copied out because `low` and `high` point into the values that the loop overwrites. 2, 3 and
    // 6 become 0, 0.25 and 1.
    const double lowest = *low;
    const double range = *high - lowest;
    for (double& value : values)
        value = range > 1e-12 ? (value - lowest) / range : 0.5;
}

} // namespace

std::vector<std::optional<int>> SoundAlikes(const std::vector<std::optional<Analysis>>& analyses) {
    std::vector<std::optional<int>> like(analyses.size());
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        if (!analyses[i] || analyses[i]->flags.silent)
            continue;
        // Stops at the first match, which may itself be like an earlier one: if 1 is near 0, and 2
        // is near 1 but not 0, then 2 is marked like 1.
        for (std::size_t j = 0; j < i && !like[i]; ++j)
            if (analyses[j] && !analyses[j]->flags.silent &&
                FingerprintDistance(analyses[i]->fingerprint, analyses[j]->fingerprint) <
                    kSoundAlikeDistance)
                like[i] = static_cast<int>(j);
    }
    return like;
}

std::vector<std::optional<MapPoint>>
MapBySound(const std::vector<std::optional<Analysis>>& analyses) {
    std::vector<std::size_t> present;
    std::vector<Vector> summaries;
    // Silent sounds are kept here, unlike in SoundAlikes. `present` remembers the index that each
    // summary came from.
    for (std::size_t i = 0; i < analyses.size(); ++i)
        if (analyses[i]) {
            present.push_back(i);
            summaries.push_back(FingerprintSummary(analyses[i]->fingerprint));
        }
    std::vector<std::optional<MapPoint>> map(analyses.size());
    if (summaries.empty())
        return map;
    // Every summary must be as long as the first.
    const std::size_t size = summaries.front().size();
    Vector mean(size, 0.0);
    for (const Vector& summary : summaries)
        for (std::size_t k = 0; k < size; ++k)
            mean[k] += summary[k] / static_cast<double>(summaries.size());
    for (Vector& summary : summaries)
        for (std::size_t k = 0; k < size; ++k)
            summary[k] -= mean[k];
    // The sums are not divided by the number of sounds, which would change their scale but not the
    // directions.
    Matrix covariance(size, Vector(size, 0.0));
    for (const Vector& summary : summaries)
        for (std::size_t r = 0; r < size; ++r)
            for (std::size_t c = 0; c < size; ++c)
                covariance[r][c] += summary[r] * summary[c];
    const Vector first = MainDirection(covariance);
    // Without this the second search would find the first direction again.
    Deflate(covariance, first);
    const Vector second = MainDirection(covariance);
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Vector& summary : summaries) {
        xs.push_back(Dot(summary, first));
        ys.push_back(Dot(summary, second));
    }
    // Each axis is stretched on its own, so equal distances across and up the map need not mean
    // equal differences in sound.
    Normalise(xs);
    Normalise(ys);
    for (std::size_t k = 0; k < present.size(); ++k)
        map[present[k]] = MapPoint{xs[k], ys[k]};
    return map;
}

RoundAnalysis AnalyseRound(const std::vector<SharedPreview>& previews,
                           const RecordingSettings& settings, unsigned threads,
                           const std::stop_token& stop) {
    RoundAnalysis round;
    round.analyses = AnalyseAll(previews, settings, threads, stop);
    const std::vector<std::optional<int>> like = SoundAlikes(round.analyses);
    // Marked only after all comparisons are done; SoundAlikes gives indexes, which are stored as
    // they are.
    for (std::size_t i = 0; i < like.size(); ++i)
        if (round.analyses[i])
            round.analyses[i]->flags.like = like[i];
    round.map = MapBySound(round.analyses);
    return round;
}

std::future<RoundAnalysis> AnalyseRoundAsync(std::vector<SharedPreview> previews,
                                             RecordingSettings settings, std::stop_token stop) {
    // The async policy forces a thread of its own; the default could put the work off until
    // someone waits for the future. The captured shared pointers keep the previews alive
    // meanwhile.
    return std::async(std::launch::async,
                      [previews = std::move(previews), settings, stop = std::move(stop)] {
                          return AnalyseRound(previews, settings, 0, stop);
                      });
}

} // namespace an1x::preview
