#pragma once

#include "audio/AudioCapture.h"
#include "audio/SoundPlayer.h"
#include "audio/SynthPlayer.h"
#include "cli/MidiSystem.h"
#include "cli/ParsedCall.h"

#include <optional>
#include <string>

namespace an1x::cli {

// How the call's --note, --velocity, --hold and --tail play each sound,
// with `defaults` for those it leaves out.
preview::RecordingSettings RecordingSettingsOf(const ParsedCall& call,
                                               const preview::RecordingSettings& defaults = {});
// Where the call's --device, --channel and --pause find the synth.
audio::SynthAddress SynthAddressOf(const ParsedCall& call);

// The synth reached only once a sound is to be played: a run whose previews
// the cache holds opens no port at all. The ports are the call's: --audio-in
// and --port or --out.
class SynthOnDemand : public audio::SoundPlayer {
public:
    SynthOnDemand(const ParsedCall& call, audio::SynthAddress address)
        : call_(call), address_(address) {}

    bool Ready(std::string& reason) override;
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        return player_->Play(voice, settings, heard, reason);
    }
    double SecondsPerSound(const preview::RecordingSettings& settings) const override;

private:
    const ParsedCall& call_;
    audio::SynthAddress address_;
    MidiSystem midi_;
    audio::AudioCapture capture_;
    std::optional<audio::SynthPlayer> player_;
};

} // namespace an1x::cli
