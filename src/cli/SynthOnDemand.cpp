/*
 * Opens the audio input and MIDI output the call names only when Ready is called, then hands
 * playing to a player built on the two. Play goes straight to that player, so Ready must have
 * returned true before it. SecondsPerSound can be asked earlier.
 */
#include "cli/SynthOnDemand.h"

#include "audio/AudioPorts.h"
#include "cli/Arguments.h"
#include "cli/MidiCommands.h"
#include "midi/MidiTiming.h"
#include "sysex/SysexFormat.h"

namespace an1x::cli {

preview::RecordingSettings RecordingSettingsOf(const ParsedCall& call,
                                               const preview::RecordingSettings& defaults) {
    return {.note = call.Get(kNote, defaults.note),
            .velocity = call.Get(kVelocity, defaults.velocity),
            .holdSeconds = call.Get(kHold, defaults.holdSeconds),
            .tailSeconds = call.Get(kTail, defaults.tailSeconds)};
}

audio::SynthAddress SynthAddressOf(const ParsedCall& call) {
    return {.device = call.Get(kDevice, sysex::kDefaultDevice),
            .noteChannel = call.Get(kNoteChannel, 1),
            .pauseMs = call.Get(kPauseOption, midi::kDefaultPauseMs)};
}

bool SynthOnDemand::Ready(std::string& reason) {
    midi_ = MakeMidiSystem();
    if (!midi_.Available()) {
        reason = "MIDI is not built into this an1x-breed";
        return false;
    }
    const std::optional<audio::AudioPort> input =
        audio::FindAudioPort(audio::Direction::Input, *call_.Get(kAudioIn), reason);
    // The input opens before the MIDI output, so a failure here leaves the output untouched;
    // without a matching input, Open is not tried.
    if (!input || !capture_.Open(input->name, 1, 1, reason))
        return false;
    // OpenChosenOutput answers with the trouble in words and an empty text means none, so success
    // also clears reason.
    if (reason = OpenChosenOutput(*midi_.output, call_); !reason.empty())
        return false;
    player_.emplace(*midi_.output, capture_, address_);
    return player_->Ready(reason);
}

double SynthOnDemand::SecondsPerSound(const preview::RecordingSettings& settings) const {
    // Before the ports are open, what the synth needs as a synth player
    // would count it.
    return player_ ? player_->SecondsPerSound(settings)
                   : audio::SynthPlayer::SecondsFor(settings, address_);
}

} // namespace an1x::cli
