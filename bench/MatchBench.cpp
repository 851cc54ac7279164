// Rounds to come near a recording: the search of `an1x-breed match`
// against a plain genetic search of the same budget, side by side on the
// same stand-in synth, targets and seeds. Each target is the stand-in's
// render of a hidden voice; a method has come near once a sound it heard
// lies within kNear of the target. Prints a table and the ratio of the
// rounds each needed.
//
// The plain search: a population of 128 sounds (the start bank's), each
// round the nearest half kept and the other half made anew, each child a
// crossing byte by byte of two of those kept (each byte from one or the
// other) with each byte then replaced by a random one with a small chance.

#include "MemoryStore.h"
#include "StandInTone.h"
#include "match/Distance.h"
#include "match/MatchSearch.h"
#include "match/Target.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <random>
#include <vector>

namespace an1x {
namespace {

using test::StandInTone;

constexpr int kSlots = 128;
constexpr int kMostRounds = 40;
constexpr double kNear = 0.05;
constexpr double kByteMutation = 0.01;

preview::RecordingSettings ShortNotes() {
    preview::RecordingSettings settings;
    settings.holdSeconds = 0.5;
    settings.tailSeconds = 0.25;
    return settings;
}

// The demo bank's sounds, which the start banks and the hidden voices are
// made of: every value legal, as a real bank's.
const CAN1xEditDoc& DemoBank() {
    static const std::unique_ptr<CAN1xEditDoc> bank = [] {
        auto made = std::make_unique<CAN1xEditDoc>();
        std::string reason;
        if (made->Load(AN1X_DEMO_BANK, reason) != 1)
            std::fprintf(stderr, "%s: %s\n", AN1X_DEMO_BANK, reason.c_str());
        return made;
    }();
    return *bank;
}

sysex::Voice VoiceOf(const StandInTone& tone, std::uint32_t seed) {
    const int slot = static_cast<int>(seed % kSlots);
    sysex::Voice voice{DemoBank().Sound(slot), DemoBank().Supplement(slot)};
    tone.WriteTo(voice.sound, voice.supplement);
    return voice;
}

std::unique_ptr<CAN1xEditDoc> StartBank(std::uint32_t seed) {
    auto bank = std::make_unique<CAN1xEditDoc>(DemoBank());
    std::mt19937 draws(seed);
    for (int slot = 0; slot < kSlots; ++slot) {
        const StandInTone tone = StandInTone::Drawn(draws);
        const sysex::Voice voice = VoiceOf(tone, static_cast<std::uint32_t>(slot));
        bank->Sound(slot) = voice.sound;
        bank->Supplement(slot) = voice.supplement;
    }
    return bank;
}

std::vector<StandInTone> HiddenVoices() {
    std::vector<StandInTone> hidden(4);
    hidden[0] = {.wave = 1, .cutoff = 55, .resonance = 70, .attack = 30, .sustain = 90};
    hidden[1] = {.wave = 0, .cutoff = 90, .resonance = 20, .attack = 5, .sustain = 40};
    hidden[2] = {.wave = 1, .cutoff = 30, .resonance = 100, .attack = 60, .sustain = 127};
    hidden[3] = {
        .wave = 0, .cutoff = 70, .resonance = 50, .attack = 15, .decay = 60, .sustain = 20};
    return hidden;
}

// The first round whose sounds came within kNear, or none.
std::optional<int> OursReached(const match::Target& target, const CAN1xEditDoc& start,
                               std::uint64_t seed) {
    test::StandInRenderer player;
    test::MemoryStore store;
    match::MatchSettings settings;
    settings.rounds = kMostRounds;
    settings.until = kNear;
    settings.recording = ShortNotes();
    settings.seed = seed;
    match::MatchSearch search(player, store, target, settings);
    const match::MatchReport report = search.Run(start);
    if (report.outcome != match::MatchOutcome::Reached)
        return std::nullopt;
    return report.rounds.back().round;
}

struct Member {
    sysex::Voice voice;
    double distance = 0.0;
};

double DistanceOf(const sysex::Voice& voice, const match::Target& target) {
    return match::SoundDistance(test::RenderStandIn(voice, ShortNotes()), target.fingerprint);
}

void Measure(std::vector<Member>& members, std::size_t from, const match::Target& target) {
    std::vector<std::future<void>> running;
    for (std::size_t i = from; i < members.size(); ++i)
        running.push_back(std::async(std::launch::async, [&members, &target, i] {
            members[i].distance = DistanceOf(members[i].voice, target);
        }));
    for (std::future<void>& each : running)
        each.get();
}

template <typename Record>
void CrossBytes(const Record& a, const Record& b, Record& child, std::mt19937_64& draws) {
    std::bernoulli_distribution mutate(kByteMutation);
    for (std::size_t k = 0; k < child.size(); ++k) {
        child[k] = (draws() & 1) != 0 ? a[k] : b[k];
        if (mutate(draws))
            child[k] = static_cast<Byte>(draws() % 128);
    }
}

std::optional<int> PlainReached(const match::Target& target, const CAN1xEditDoc& start,
                                std::uint64_t seed) {
    std::mt19937_64 draws(seed);
    std::vector<Member> members;
    for (int slot = 0; slot < kSlots; ++slot)
        members.push_back({{start.Sound(slot), start.Supplement(slot)}, 0.0});
    Measure(members, 0, target);
    for (int round = 0;; ++round) {
        std::ranges::sort(members, {}, &Member::distance);
        if (members.front().distance <= kNear)
            return round;
        if (round == kMostRounds)
            return std::nullopt;
        const std::size_t kept = members.size() / 2;
        for (std::size_t i = kept; i < members.size(); ++i) {
            const Member& a = members[draws() % kept];
            const Member& b = members[draws() % kept];
            // The name stays readable: it is no part of the sound.
            CrossBytes(a.voice.sound, b.voice.sound, members[i].voice.sound, draws);
            std::copy_n(a.voice.sound.begin(), bankfile::kNameSize, members[i].voice.sound.begin());
            CrossBytes(a.voice.supplement, b.voice.supplement, members[i].voice.supplement, draws);
        }
        Measure(members, kept, target);
    }
}

std::string Shown(const std::optional<int>& rounds) {
    return rounds ? std::to_string(*rounds) : ">" + std::to_string(kMostRounds);
}

} // namespace
} // namespace an1x

int main() {
    using namespace an1x;
    std::printf("rounds to come within %.2f of a hidden voice (at most %d)\n", kNear, kMostRounds);
    std::printf("%-8s %-6s %6s %6s\n", "target", "seed", "ours", "plain");
    double ours = 0.0;
    double plain = 0.0;
    for (std::size_t t = 0; t < HiddenVoices().size(); ++t) {
        match::Target target;
        std::string reason;
        if (!match::MakeTarget(test::RenderStandIn(VoiceOf(HiddenVoices()[t], 99), ShortNotes()),
                               target, reason)) {
            std::fprintf(stderr, "target %zu: %s\n", t + 1, reason.c_str());
            return 1;
        }
        for (const std::uint64_t seed : {1u, 2u, 3u}) {
            const auto start = StartBank(static_cast<std::uint32_t>(seed * 7 + t));
            const std::optional<int> a = OursReached(target, *start, seed);
            const std::optional<int> b = PlainReached(target, *start, seed);
            std::printf("%-8zu %-6llu %6s %6s\n", t + 1, static_cast<unsigned long long>(seed),
                        Shown(a).c_str(), Shown(b).c_str());
            std::fflush(stdout);
            // A method that never came near counts the most rounds and one more.
            ours += a.value_or(kMostRounds + 1);
            plain += b.value_or(kMostRounds + 1);
        }
    }
    std::printf("rounds in all: ours %.0f, plain %.0f; ours / plain = %.2f (should be at most "
                "0.50)\n",
                ours, plain, ours / plain);
    return 0;
}
