// The ports module's audio entry points (AudioPortsModule.h): the synth
// heard through an RtAudio input, and previews played on an RtAudio output.

#include "audio/AudioPortsModule.h"

#include "audio/AudioCapture.h"
#include "audio/AudioPorts.h"
#include "audio/PreviewPlayback.h"
#include "audio/SynthPlayer.h"

#include <memory>
#include <optional>

#if defined(_WIN32)
// Makes the entry points visible outside the module, so that the program can look them up by name
// once it has loaded it.
#define AN1X_MODULE_EXPORT __declspec(dllexport)
#else
#define AN1X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace an1x::audio {
namespace {

// The synth player with the capture it hears through.
class CapturingSynthPlayer : public SoundPlayer {
public:
    // The player is given `capture_` before any port is open; an1x_open_synth_player_1 opens it
    // afterwards through Capture().
    CapturingSynthPlayer(midi::MidiOutput& output, SynthAddress address)
        : player_(output, capture_, address) {}

    AudioCapture& Capture() { return capture_; }

    bool Ready(std::string& reason) override { return player_.Ready(reason); }
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        return player_.Play(voice, settings, heard, reason);
    }
    double SecondsPerSound(const preview::RecordingSettings& settings) const override {
        return player_.SecondsPerSound(settings);
    }

private:
    // Declared before `player_`, which is built with it: members are made in this order and
    // destroyed in reverse, so the capture outlives the player.
    AudioCapture capture_;
    SynthPlayer player_;
};

// The port named `chosen`, or the first there is where none is chosen.
std::optional<AudioPort> PortFor(Direction direction, const std::string& chosen,
                                 std::string& reason) {
    if (!chosen.empty())
        return FindAudioPort(direction, chosen, reason);
    const std::vector<AudioPort> ports = ListAudioPorts(direction);
    // ListAudioPorts has no `reason` to fill, so the message for an empty list is written here.
    // FindAudioPort writes its own.
    if (ports.empty()) {
        reason = std::string("no audio ") + DirectionName(direction) +
                 " is available: connect the audio device and choose it in the MIDI settings.";
        return std::nullopt;
    }
    return ports.front();
}

// Keeps one output open from one preview to the next and changes it only when another name is
// asked for.
class RtPreviewOutput : public PreviewOutput {
public:
    bool Play(const std::string& output, const preview::Preview& preview, double gain,
              std::string& reason) override {
        // `opened_` holds the name as asked for, not the port found. Two plays in a row on an
        // empty name therefore share the first port without a new search, while a named port after
        // them closes it and opens its own. `open_` is needed besides, since `opened_` starts out
        // empty and would match an empty name before anything is open.
        if (!open_ || output != opened_) {
            playback_.Close();
            // Cleared before the search, so that after a failure the next Play tries again, even
            // with the same name.
            open_ = false;
            const auto port = PortFor(Direction::Output, output, reason);
            if (!port || !playback_.Open(port->name, reason))
                return false;
            open_ = true;
            opened_ = output;
        }
        return playback_.Play(preview, gain, reason);
    }
    void Stop() override { playback_.Stop(); }
    bool Playing() const override { return playback_.IsPlaying(); }

private:
    PreviewPlayback playback_;
    std::string opened_;
    bool open_ = false;
};

} // namespace
} // namespace an1x::audio

extern "C" {

// Declared apart from the definitions to carry the export mark. The names must stay the same as
// the symbol strings in AudioPortsModule.h, which the compiler does not check.
AN1X_MODULE_EXPORT void an1x_audio_port_names_1(bool inputs,
                                                std::vector<std::string>& names) noexcept;
AN1X_MODULE_EXPORT an1x::audio::SoundPlayer*
an1x_open_synth_player_1(an1x::midi::MidiOutput& output, int device, int pauseMs,
                         const an1x::audio::AudioSettings& settings, std::string& reason) noexcept;
AN1X_MODULE_EXPORT an1x::audio::PreviewOutput* an1x_new_preview_output_1() noexcept;

void an1x_audio_port_names_1(bool inputs, std::vector<std::string>& names) noexcept {
    using an1x::audio::Direction;
    // An exception leaving a noexcept function would end the program, so each entry point turns it
    // into a plain result. Here that is an empty list: names found before the failure are dropped,
    // along with anything the caller had in `names`.
    try {
        for (const an1x::audio::AudioPort& port :
             an1x::audio::ListAudioPorts(inputs ? Direction::Input : Direction::Output))
            names.push_back(port.name);
    } catch (...) {
        names.clear();
    }
}

an1x::audio::SoundPlayer* an1x_open_synth_player_1(an1x::midi::MidiOutput& output, int device,
                                                   int pauseMs,
                                                   const an1x::audio::AudioSettings& settings,
                                                   std::string& reason) noexcept {
    using namespace an1x::audio;
    try {
        const auto port = PortFor(Direction::Input, settings.input, reason);
        if (!port)
            return nullptr;
        // Held by a unique_ptr until the input is open, so a failed Open destroys the player.
        // After release() the caller owns it.
        auto player = std::make_unique<CapturingSynthPlayer>(
            output, SynthAddress{device, settings.noteChannel, pauseMs});
        if (!player->Capture().Open(port->name, settings.firstInputChannel, settings.inputChannels,
                                    reason))
            return nullptr;
        return player.release();
    } catch (...) {
        reason = "the audio system failed.";
        return nullptr;
    }
}

an1x::audio::PreviewOutput* an1x_new_preview_output_1() noexcept {
    try {
        // No port is opened here; the first Play does that. The caller owns the object, and null
        // is the only sign of failure, as there is no `reason` to fill.
        return new an1x::audio::RtPreviewOutput;
    } catch (...) {
        return nullptr;
    }
}

} // extern "C"
