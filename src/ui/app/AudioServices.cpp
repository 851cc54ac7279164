/*
 * Reaches the audio code through entry points looked up by name in the MIDI ports module, so a
 * module that cannot be loaded becomes a reason or an empty list. ModuleEntry does the lookup for
 * the port list, the synth player and the preview speaker.
 */
#include "ui/app/AudioServices.h"

#include "midi/MidiPortsLoader.h"

namespace an1x::ui {
namespace {

// The module's entry point `symbol`, loaded the first time it is asked
// for; null with why in `reason`.
template <typename Entry> Entry ModuleEntry(const char* symbol, std::string& reason) {
    QString failure;
    const QFunctionPointer found =
        midi::ResolveInMidiPorts(midi::MidiPortsFolders(), symbol, failure);
    // The reason is written only on failure; on success the caller's text stays as it was.
    if (found == nullptr)
        reason = "the audio ports cannot be loaded: " + failure.toStdString() + '.';
    // The cast is unchecked: Entry must match the signature the module gives that symbol.
    return reinterpret_cast<Entry>(found);
}

} // namespace

QStringList AudioPortNames(bool inputs) {
    std::string reason;
    const auto names =
        ModuleEntry<audio::AudioPortNamesEntry>(audio::kAudioPortNamesSymbol, reason);
    // A module that cannot be loaded reads as having no ports.
    if (names == nullptr)
        return {};
    std::vector<std::string> found;
    names(inputs, found);
    QStringList shown;
    for (const std::string& name : found)
        shown << QString::fromStdString(name);
    return shown;
}

std::unique_ptr<audio::SoundPlayer> OpenSynthPlayer(midi::MidiOutput& output,
                                                    const midi::MidiSettings& midi,
                                                    const PreviewSettings& settings,
                                                    std::string& reason) {
    const auto open =
        ModuleEntry<audio::OpenSynthPlayerEntry>(audio::kOpenSynthPlayerSymbol, reason);
    if (open == nullptr)
        return nullptr;
    // The entry returns a raw pointer, which the caller owns from here on.
    return std::unique_ptr<audio::SoundPlayer>(
        open(output, midi.device, midi.pauseMs, settings.audio, reason));
}

ModulePreviewSpeaker::ModulePreviewSpeaker() = default;
ModulePreviewSpeaker::~ModulePreviewSpeaker() = default;

bool ModulePreviewSpeaker::Play(const std::string& output, const preview::Preview& preview,
                                double gain, std::string& reason) {
    // Made at the first Play and kept for later ones; after a failure output_ stays null, so the
    // next Play tries again.
    if (output_ == nullptr) {
        const auto make =
            ModuleEntry<audio::NewPreviewOutputEntry>(audio::kNewPreviewOutputSymbol, reason);
        if (make == nullptr)
            return false;
        output_.reset(make());
        if (output_ == nullptr) {
            reason = "the audio output cannot be made.";
            return false;
        }
    }
    return output_->Play(output, preview, gain, reason);
}

void ModulePreviewSpeaker::Stop() {
    // Before a Play has made the output there is nothing to stop, and Playing() answers false.
    if (output_ != nullptr)
        output_->Stop();
}

bool ModulePreviewSpeaker::Playing() const {
    return output_ != nullptr && output_->Playing();
}

} // namespace an1x::ui
