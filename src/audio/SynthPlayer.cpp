#include "audio/SynthPlayer.h"

#include "audio/RtAudioSystem.h"
#include "bank/CAN1xEditDoc.h"
#include "midi/MidiTiming.h"
#include "preview/Onset.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace an1x::audio {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How much of the input Ready listens to, and how long it waits for it.
constexpr double kListenSeconds = 0.25;
constexpr auto kListenWait = milliseconds(3000);
// How often the end of a note is looked for once it is due.
constexpr auto kPoll = milliseconds(2);
// An input that delivers nothing for this long has stopped.
constexpr auto kStall = milliseconds(1500);
// The onset is the first frame this many times louder than the loudest
// noise, and never below the floor.
constexpr float kOnsetOverNoise = 4.0f;
constexpr float kOnsetFloor = 1e-4f;
// How long after the note starts a sound that never rises above the noise
// is still waited for: the input's own delay.
constexpr double kSilentWaitSeconds = 0.1;
// A device gone leaves at least this much of exact zeros at the end.
constexpr double kGoneSeconds = 0.01;

constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kReleaseVelocity = 64;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kAllSoundOff = 120;
constexpr std::size_t kControlChangeSize = 3;
// How often a sound is played when the input loses part of its note.
constexpr int kMostAttempts = 3;

std::string GivesNothing(const std::string& port) {
    return "the audio input \"" + port +
           "\" gives nothing at all: is the synth's output wired to it, and are its channels "
           "the right ones?";
}

std::string StoppedGiving(const std::string& port) {
    return "the audio input \"" + port +
           "\" stopped giving sound (unplugged, or its program "
           "has stopped)";
}

std::int64_t FramesOf(double seconds, int rate) {
    return static_cast<std::int64_t>(std::llround(seconds * rate));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The first frame of `samples` (interleaved, `channels` wide) above
// `threshold` on any channel; nothing when none is.
std::optional<std::size_t> FirstAbove(const std::vector<float>& samples, int channels,
                                      float threshold) {
    const auto found = std::ranges::find_if(
        samples, [threshold](float sample) { return std::abs(sample) > threshold; });
    if (found == samples.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - samples.begin()) / static_cast<std::size_t>(channels);
}

// Whether the last `frames` of `heard` are exact zeros: no input gives
// those while it is there, as Ready made sure.
bool EndsInZeros(const preview::Preview& heard, std::int64_t frames) {
    const auto count = std::min(heard.samples.size(), static_cast<std::size_t>(frames) *
                                                          static_cast<std::size_t>(heard.channels));
    return std::all_of(heard.samples.end() - static_cast<long>(count), heard.samples.end(),
                       [](float sample) { return sample == 0.0f; });
}

} // namespace

SynthPlayer::SynthPlayer(midi::MidiOutput& output, AudioCapture& capture, SynthAddress address)
    : output_(output), capture_(capture), address_(address),
      scratch_(std::make_unique<CAN1xEditDoc>()) {}

SynthPlayer::~SynthPlayer() = default;

bool SynthPlayer::Ready(std::string& reason) {
    if (output_.OpenPort().empty()) {
        reason = "no MIDI output is open";
        return false;
    }
    if (!capture_.IsOpen()) {
        reason = "no audio input is open";
        return false;
    }
    const std::int64_t from = capture_.Frames();
    capture_.KeepFrom(from);
    const std::int64_t until = from + FramesOf(kListenSeconds, capture_.SampleRate());
    const auto deadline = Clock::now() + kListenWait;
    while (capture_.Frames() < until && Clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
    const std::vector<float> heard = capture_.Take(from, until);
    noisePeak_ = Peak(heard);
    if (capture_.Frames() < until || noisePeak_ == 0.0f) {
        reason = GivesNothing(capture_.Port());
        return false;
    }
    return true;
}

double SynthPlayer::SecondsPerSound(const preview::RecordingSettings& settings) const {
    return SecondsFor(settings, address_);
}

double SynthPlayer::SecondsFor(const preview::RecordingSettings& settings,
                               const SynthAddress& address) {
    int ms = midi::WireMilliseconds(kControlChangeSize);
    for (const sysex::EditBufferPart& part : sysex::kEditBufferParts)
        ms += midi::WireMilliseconds(sysex::kFramingSize + part.dataEnd - part.dataBegin) +
              address.pauseMs;
    return ms / 1000.0 + settings.holdSeconds + settings.tailSeconds;
}

bool SynthPlayer::Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
                       preview::Preview& heard, std::string& reason) {
    for (int attempt = 1;; ++attempt) {
        const std::int64_t gaps = capture_.Gaps();
        if (!SendSound(voice, reason) || !PlayNote(settings, heard, reason))
            return false;
        // A note heard with a hole in it is no preview of the sound; on a
        // machine too busy to hear it whole, the last attempt is kept.
        if (capture_.Gaps() == gaps || attempt == kMostAttempts)
            return true;
    }
}

bool SynthPlayer::SendSound(const sysex::Voice& voice, std::string& reason) {
    scratch_->Sound(0) = voice.sound;
    scratch_->Supplement(0) = voice.supplement;
    const std::optional<sysex::Dump> dump =
        sysex::EditBufferDump(*scratch_, 0, address_.device, reason);
    if (!dump)
        return false;
    // A long release of the sound before still rings: All Sound Off ends
    // it, so that it does not sound into this one's preview.
    const auto channel = static_cast<std::uint8_t>(address_.noteChannel - 1);
    const std::uint8_t soundOff[kControlChangeSize] = {
        static_cast<std::uint8_t>(kControlChange | channel), kAllSoundOff, 0};
    if (const std::string failure = output_.Send(soundOff); !failure.empty()) {
        reason = "the MIDI output stopped taking messages: " + failure;
        return false;
    }
    // Each message crosses the cable, then the synth gets its pause, as an
    // audition sends them.
    auto due = Clock::now() + milliseconds(midi::WireMilliseconds(kControlChangeSize));
    for (const sysex::Message& message : dump->messages) {
        std::this_thread::sleep_until(due);
        if (const std::string failure = output_.Send(message); !failure.empty()) {
            reason = "the MIDI output stopped taking messages: " + failure;
            return false;
        }
        due =
            Clock::now() + milliseconds(midi::WireMilliseconds(message.size()) + address_.pauseMs);
    }
    std::this_thread::sleep_until(due);
    return true;
}

bool SynthPlayer::PlayNote(const preview::RecordingSettings& settings, preview::Preview& heard,
                           std::string& reason) {
    const auto channel = static_cast<std::uint8_t>(address_.noteChannel - 1);
    if (const std::string failure = capture_.Failure(); !failure.empty()) {
        reason = failure;
        return false;
    }
    const int rate = capture_.SampleRate();
    const int channels = capture_.Channels();
    const std::int64_t start = capture_.Frames();
    capture_.KeepFrom(start);
    const auto note = static_cast<std::uint8_t>(settings.note);
    const std::uint8_t on[] = {static_cast<std::uint8_t>(kNoteOn | channel), note,
                               static_cast<std::uint8_t>(settings.velocity)};
    if (const std::string failure = output_.Send(on); !failure.empty()) {
        reason = "the MIDI output stopped taking messages: " + failure;
        return false;
    }
    const auto noteOn = Clock::now();
    const std::uint8_t off[] = {static_cast<std::uint8_t>(kNoteOff | channel), note,
                                kReleaseVelocity};
    // While the note holds: a device that has gone away delivers silence on
    // some systems rather than nothing, so it is looked for by name. The
    // note is let go all the same, so that the synth does not drone on.
    if (!DeviceIsThere(capture_.Port(), Direction::Input)) {
        (void)output_.Send(off);
        reason = StoppedGiving(capture_.Port());
        return false;
    }
    std::this_thread::sleep_until(noteOn + std::chrono::duration<double>(settings.holdSeconds));
    if (const std::string failure = output_.Send(off); !failure.empty()) {
        reason = "the MIDI output stopped taking messages: " + failure;
        return false;
    }
    std::this_thread::sleep_until(
        noteOn + std::chrono::duration<double>(settings.holdSeconds + settings.tailSeconds));

    // The note ends hold and tail after its onset, which comes the synth's
    // and the input's delay after the note was sent.
    const auto length =
        static_cast<std::size_t>(FramesOf(settings.holdSeconds + settings.tailSeconds, rate));
    const float threshold = std::max(kOnsetFloor, kOnsetOverNoise * noisePeak_);
    std::optional<std::int64_t> rise;
    std::int64_t scanned = start;
    std::int64_t needed =
        start + static_cast<std::int64_t>(length) + FramesOf(kSilentWaitSeconds, rate);
    std::int64_t lastArrived = -1;
    auto lastChange = Clock::now();
    for (;;) {
        const std::int64_t arrived = capture_.Frames();
        if (!rise && arrived > scanned) {
            if (const auto found = FirstAbove(capture_.Take(scanned, arrived), channels, threshold))
                rise = scanned + static_cast<std::int64_t>(*found);
            scanned = arrived;
            if (rise)
                needed = *rise + static_cast<std::int64_t>(length);
        }
        if (arrived >= needed) {
            preview::Preview recording{rate, channels, capture_.Take(start, arrived)};
            heard = preview::TrimmedToOnset(recording);
            // The onset the analysis finds may lie a little after the first
            // rise: then the rest of the note is still to come.
            if (heard.Frames() >= length || !rise) {
                heard.samples.resize(
                    std::min(heard.samples.size(), length * static_cast<std::size_t>(channels)));
                // Gone during the note, the device left exact zeros behind
                // (where it left anything), not the sound's preview.
                if (EndsInZeros(heard, FramesOf(kGoneSeconds, rate)) &&
                    !DeviceIsThere(capture_.Port(), Direction::Input)) {
                    reason = StoppedGiving(capture_.Port());
                    return false;
                }
                return true;
            }
            needed = arrived + static_cast<std::int64_t>(length - heard.Frames());
        }
        if (arrived != lastArrived) {
            lastArrived = arrived;
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange > kStall) {
            reason = StoppedGiving(capture_.Port());
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

} // namespace an1x::audio
