#pragma once

#include "audio/AudioPortsModule.h"
#include "audio/SoundPlayer.h"
#include "midi/MidiSettings.h"
#include "ui/shared/PreviewSettings.h"
#include "ui/shared/PreviewSpeaker.h"

#include <QStringList>
#include <memory>
#include <string>

namespace an1x::midi {
class MidiOutput;
}

namespace an1x::ui {

// The audio ports with inputs or outputs, by name; none where the ports
// module cannot be loaded.
QStringList AudioPortNames(bool inputs);

// The synth heard through the audio input of `settings`, which it keeps
// open while it lives; none, with why in `reason`, when that input is not
// there or cannot be opened.
std::unique_ptr<audio::SoundPlayer> OpenSynthPlayer(midi::MidiOutput& output,
                                                    const midi::MidiSettings& midi,
                                                    const PreviewSettings& settings,
                                                    std::string& reason);

// Previews played on an audio output of the ports module, which is loaded
// when the first preview is played.
class ModulePreviewSpeaker : public PreviewSpeaker {
public:
    ModulePreviewSpeaker();
    ~ModulePreviewSpeaker() override;

    [[nodiscard]] bool Play(const std::string& output, const preview::Preview& preview, double gain,
                            std::string& reason) override;
    void Stop() override;
    bool Playing() const override;

private:
    std::unique_ptr<audio::PreviewOutput> output_;
};

} // namespace an1x::ui
