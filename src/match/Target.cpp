/*
 * Turns a recording into the target a search climbs toward. LoadTarget reads the file and hands
 * over to MakeTarget, which resamples first, so that analysis, trimming and fingerprint all work
 * at one rate. A refusal returns false and leaves the caller's target as it was.
 */
#include "match/Target.h"

#include "preview/Analysis.h"
#include "preview/Onset.h"
#include "preview/PreviewFile.h"

#include <algorithm>
#include <cmath>
#include <samplerate.h>

namespace an1x::match {
namespace {

// `recording` at kTargetRate, by libsamplerate.
bool Resampled(const preview::Preview& recording, preview::Preview& out, std::string& reason) {
    out.sampleRate = kTargetRate;
    out.channels = recording.channels;
    if (recording.sampleRate == kTargetRate) {
        out.samples = recording.samples;
        return true;
    }
    const double ratio = static_cast<double>(kTargetRate) / recording.sampleRate;
    // Room for the rounded-up frame count and one more: 1000 stereo frames at 24000 Hz need 2000,
    // so 2001 frames or 4002 samples are set aside.
    out.samples.resize(
        static_cast<std::size_t>(std::ceil(static_cast<double>(recording.Frames()) * ratio) + 1) *
        static_cast<std::size_t>(recording.channels));
    SRC_DATA data{};
    data.data_in = recording.samples.data();
    data.input_frames = static_cast<long>(recording.Frames());
    data.data_out = out.samples.data();
    data.output_frames =
        static_cast<long>(out.samples.size() / static_cast<std::size_t>(out.channels));
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, recording.channels);
        error != 0) {
        reason = std::string("it cannot be resampled: ") + src_strerror(error);
        return false;
    }
    // Cuts the buffer to the frames libsamplerate made, so that no unused zeros trail the sound.
    out.samples.resize(static_cast<std::size_t>(data.output_frames_gen) *
                       static_cast<std::size_t>(out.channels));
    return true;
}

} // namespace

int NoteNearest(double hz) {
    // Twelve notes to the octave: 880 Hz gives 69 + 12 * 1 = 81. `hz` must be above 0 for the
    // logarithm.
    const double note = 69.0 + 12.0 * std::log2(hz / 440.0);
    return std::clamp(static_cast<int>(std::lround(note)), 0, 127);
}

bool MakeTarget(const preview::Preview& recording, Target& target, std::string& reason) {
    // Checked before resampling, which divides by the sample rate and the channel count.
    if (recording.channels < 1 || recording.sampleRate < 1 || recording.Frames() == 0) {
        reason = "it holds no sound";
        return false;
    }
    preview::Preview resampled;
    if (!Resampled(recording, resampled, reason))
        return false;
    const preview::Analysis analysis = preview::Analyse(resampled, {});
    if (analysis.flags.silent) {
        reason = "it holds no sound (quieter than " +
                 std::to_string(static_cast<int>(preview::kSilentBelowLufs)) + " LUFS)";
        return false;
    }
    Target made;
    made.sound = preview::TrimmedToOnset(resampled);
    made.fingerprint = preview::MakeFingerprint(made.sound);
    made.pitchHz = analysis.pitchHz;
    // Without a pitch the note stays at Target's default.
    if (made.pitchHz)
        made.note = NoteNearest(*made.pitchHz);
    target = std::move(made);
    return true;
}

bool LoadTarget(const std::filesystem::path& path, Target& target, std::string& reason) {
    const std::optional<preview::Preview> recording = preview::ReadAudioFile(path, reason);
    return recording && MakeTarget(*recording, target, reason);
}

} // namespace an1x::match
