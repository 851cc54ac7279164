// Fills a preview cache with previews of a bank's sounds made in code, as
// if each had been recorded with the default settings: a decaying tone
// whose pitch and colour come from the sound's bytes, but for a few made to
// show each flag: the third silent, the fifth like the first, the seventh
// clipped, the ninth still sounding at the end. For the window's flows and
// its screenshots, without a synth.
//
//   demo_previews BANK CACHE_FOLDER

#include "bank/CAN1xEditDoc.h"
#include "bank/HeldSounds.h"
#include "preview/PreviewCache.h"
#include "preview/RecordingSettings.h"
#include "sysex/BankFile.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace an1x;

namespace {

constexpr int kRate = 48000;

unsigned Seed(const SoundRecord& sound) {
    unsigned seed = 2166136261u;
    for (const Byte byte : sound)
        seed = (seed ^ byte) * 16777619u;
    return seed;
}

preview::Preview Render(unsigned seed, int slot, const preview::RecordingSettings& settings) {
    const auto frames =
        static_cast<std::size_t>((settings.holdSeconds + settings.tailSeconds) * kRate);
    preview::Preview made{kRate, 1, std::vector<float>(frames)};
    if (slot == 2)
        return made;
    const double hz = 65.4 * std::exp2((seed % 36) / 12.0);
    const double bright = 0.1 + 0.8 * ((seed / 36) % 9) / 8.0;
    const double decay = slot == 8 ? 0.0 : 1.0 + (seed / 324) % 4;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = 2.0 * std::numbers::pi * hz * t;
        double value = std::sin(phase) + bright * std::sin(2.0 * phase) +
                       bright * bright * std::sin(5.0 * phase);
        value *= 0.3 * std::exp(-decay * t) * std::min(1.0, t * 200.0);
        if (slot == 6)
            value = value >= 0.0 ? 1.0 : -1.0;
        made.samples[i] = static_cast<float>(value);
    }
    return made;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: demo_previews BANK CACHE_FOLDER\n", stderr);
        return 2;
    }
    CAN1xEditDoc bank;
    std::string reason;
    if (!sysex::LoadRegularBankFile(bank, argv[1], reason)) {
        std::fprintf(stderr, "demo_previews: %s\n", reason.c_str());
        return 1;
    }
    const preview::RecordingSettings settings;
    const preview::PreviewCache cache(argv[2]);
    const unsigned first = Seed(bank.Sound(0));
    for (int slot = 0; slot < 128; ++slot) {
        if (!HoldsSound(bank, slot))
            continue;
        const unsigned seed = slot == 4 ? first : Seed(bank.Sound(slot));
        if (!cache.Store(preview::PreviewKey(bank.Sound(slot), settings),
                         Render(seed, slot == 4 ? 0 : slot, settings), reason)) {
            std::fprintf(stderr, "demo_previews: %s\n", reason.c_str());
            return 1;
        }
    }
    return 0;
}
