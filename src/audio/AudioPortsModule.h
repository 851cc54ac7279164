#pragma once

// The audio ports the desktop program loads from its ports module (beside
// the MIDI ports there, MidiPortsModule.h), so that neither RtAudio nor the
// audio systems below it are loaded before previews are first recorded or
// played. The module and the program share this header: the names of the
// module's entry points and their types.

#include "audio/AudioSettings.h"
#include "audio/SoundPlayer.h"
#include "preview/Preview.h"

#include <string>
#include <vector>

namespace an1x::midi {
class MidiOutput;
}

namespace an1x::audio {

// Where previews are played: an audio output, opened when first played
// and again when another is asked for.
class PreviewOutput {
public:
    virtual ~PreviewOutput() = default;
    // Plays `preview` at `gain` on `output` (a port's name; empty: the first
    // there is), ending what played. False with why in `reason`.
    [[nodiscard]] virtual bool Play(const std::string& output, const preview::Preview& preview,
                                    double gain, std::string& reason) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

// The entry points; the number in their names goes up whenever these types
// or the interfaces they pass change.
inline constexpr char kAudioPortNamesSymbol[] = "an1x_audio_port_names_1";
inline constexpr char kOpenSynthPlayerSymbol[] = "an1x_open_synth_player_1";
inline constexpr char kNewPreviewOutputSymbol[] = "an1x_new_preview_output_1";

// The names of the ports with inputs (`inputs`) or outputs.
using AudioPortNamesEntry = void (*)(bool inputs, std::vector<std::string>& names) noexcept;
// The synth on `output` (open already), heard through the input of
// `settings`, which the player keeps open while it lives; null with why.
using OpenSynthPlayerEntry = SoundPlayer* (*)(midi::MidiOutput& output, int device, int pauseMs,
                                              const AudioSettings& settings,
                                              std::string& reason) noexcept;
using NewPreviewOutputEntry = PreviewOutput* (*)() noexcept;

} // namespace an1x::audio
