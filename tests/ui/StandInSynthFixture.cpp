/*
 * Holds a playing thread at a chosen sound until the test lets it go on, and sets up fake services
 * whose players go through a gate made anew on each PrepareServices call.
 */
#include "StandInSynthFixture.h"

namespace an1x::ui::test {
namespace {

const QString kFakePort = QStringLiteral("Fake: synth");

} // namespace

int PlayerGate::Enter() {
    const int number = played_;
    if (number == waitBefore) {
        waiting_ = true;
        std::unique_lock lock(mutex_);
        // The predicate makes a Release that came before this wait count, so the player passes
        // straight through.
        released_.wait(lock, [this] { return release_; });
    }
    return number;
}

void PlayerGate::Release() {
    {
        const std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
}

void StandInSynthFixture::PrepareServices(FakeServices& fake) {
    fake.storedMidi = {kFakePort, 1, 0};
    fake.storedPreview.recording.holdSeconds = 0.4;
    fake.storedPreview.recording.tailSeconds = 0.2;
    cache = std::make_unique<QTemporaryDir>();
    fake.previewFolder = cache->path();
    synth = std::make_shared<PlayerGate>();
    fake.makePlayer = [this] { return MakePlayer(); };
}

} // namespace an1x::ui::test
