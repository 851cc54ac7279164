#pragma once

#include "MainWindowFixture.h"
#include "audio/SoundPlayer.h"

#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace an1x::ui::test {

// Where a stand-in player can be held while it plays: it counts the sounds
// played, and before the sound numbered `waitBefore` (from 0) it waits
// until released, so that a test can stop a recording or a search while
// that sound plays.
class PlayerGate {
public:
    // Set before the player starts.
    int waitBefore = -1;

    // The player's side: before each sound (waiting there when told to),
    // with the number of the sound; and once it is played.
    int Enter();
    void Leave() { ++played_; }

    // The test's side.
    int Played() const { return played_; }
    bool Waiting() const { return waiting_; }
    void Release();

private:
    std::atomic<int> played_ = 0;
    std::atomic<bool> waiting_ = false;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// The main window with a stand-in in the synth's place: the fake MIDI port,
// notes held 0.4 s with a 0.2 s tail, a preview cache of each test's own,
// and for every recording or search the player MakePlayer makes, all of
// them held at one gate that each test gets anew.
class StandInSynthFixture : public MainWindowFixture {
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> cache;
    std::shared_ptr<PlayerGate> synth;

    // A player that plays through `synth`.
    virtual std::unique_ptr<audio::SoundPlayer> MakePlayer() = 0;
    void PrepareServices(FakeServices& fake) override;
};

} // namespace an1x::ui::test
