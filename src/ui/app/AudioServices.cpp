#include "ui/app/AudioServices.h"

#include "audio/AudioCapture.h"
#include "audio/AudioPorts.h"
#include "audio/SynthPlayer.h"

namespace an1x::ui {
namespace {

// The synth player with the capture it hears through.
class CapturingSynthPlayer : public audio::SoundPlayer {
public:
    CapturingSynthPlayer(midi::MidiOutput& output, audio::SynthAddress address)
        : player_(output, capture_, address) {}

    audio::AudioCapture& Capture() { return capture_; }

    bool Ready(std::string& reason) override { return player_.Ready(reason); }
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        return player_.Play(voice, settings, heard, reason);
    }
    double SecondsPerSound(const preview::RecordingSettings& settings) const override {
        return player_.SecondsPerSound(settings);
    }

private:
    audio::AudioCapture capture_;
    audio::SynthPlayer player_;
};

// The port named `chosen`, or the first there is where none is chosen.
std::optional<audio::AudioPort> PortFor(audio::Direction direction, const std::string& chosen,
                                        std::string& reason) {
    if (!chosen.empty())
        return audio::FindAudioPort(direction, chosen, reason);
    const std::vector<audio::AudioPort> ports = audio::ListAudioPorts(direction);
    if (ports.empty()) {
        reason = std::string("no audio ") + audio::DirectionName(direction) +
                 " is available: connect the audio device and choose it in the MIDI settings.";
        return std::nullopt;
    }
    return ports.front();
}

} // namespace

QStringList AudioPortNames(bool inputs) {
    QStringList names;
    for (const audio::AudioPort& port :
         audio::ListAudioPorts(inputs ? audio::Direction::kInput : audio::Direction::kOutput))
        names << QString::fromStdString(port.name);
    return names;
}

std::unique_ptr<audio::SoundPlayer> OpenSynthPlayer(midi::MidiOutput& output,
                                                    const midi::MidiSettings& midi,
                                                    const PreviewSettings& settings,
                                                    std::string& reason) {
    const auto port = PortFor(audio::Direction::kInput, settings.audio.input, reason);
    if (!port)
        return nullptr;
    auto player = std::make_unique<CapturingSynthPlayer>(
        output, audio::SynthAddress{midi.device, settings.audio.noteChannel, midi.pauseMs});
    if (!player->Capture().Open(port->name, settings.audio.firstInputChannel,
                                settings.audio.inputChannels, reason))
        return nullptr;
    return player;
}

bool RtPreviewSpeaker::Play(const std::string& output, const preview::Preview& preview,
                            double gain, std::string& reason) {
    if (!open_ || output != opened_) {
        playback_.Close();
        open_ = false;
        const auto port = PortFor(audio::Direction::kOutput, output, reason);
        if (!port || !playback_.Open(port->name, reason))
            return false;
        open_ = true;
        opened_ = output;
    }
    return playback_.Play(preview, gain, reason);
}

void RtPreviewSpeaker::Stop() {
    playback_.Stop();
}

bool RtPreviewSpeaker::Playing() const {
    return playback_.IsPlaying();
}

} // namespace an1x::ui
