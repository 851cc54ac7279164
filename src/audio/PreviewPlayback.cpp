/*
 * Plays one preview at a time on an RtAudio output stream that, once opened, keeps running and
 * gives silence between previews. Play converts the samples to the stream's rate, works out a gain
 * and swaps them in; RtAudio then calls Stream::Wanted on its own thread to copy them out. The
 * samples, their position and their gain are shared by both threads under the stream's mutex. Open
 * comes before Play, and Close ends the callback before it frees what the callback reads.
 */
#include "audio/PreviewPlayback.h"

#include "audio/RtAudioSystem.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <samplerate.h>

namespace an1x::audio {
namespace {

constexpr unsigned kBufferFrames = 512;
constexpr int kMostChannels = 2;

// `heard` at `rate`, each channel as it was.
std::vector<float> AtRate(const preview::Preview& heard, int rate) {
    if (heard.sampleRate == rate || heard.sampleRate <= 0 || heard.Frames() == 0)
        return heard.samples;
    const double ratio = static_cast<double>(rate) / heard.sampleRate;
    // Room for the rounded-up length and one spare frame: 1000 stereo frames from 22050 to 44100
    // need 2001 frames, so 4002 floats. The resize below cuts this to what was really made.
    std::vector<float> out(
        static_cast<std::size_t>(std::ceil(static_cast<double>(heard.Frames()) * ratio) + 1) *
        static_cast<std::size_t>(heard.channels));
    SRC_DATA data{};
    data.data_in = heard.samples.data();
    data.input_frames = static_cast<long>(heard.Frames());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size() / static_cast<std::size_t>(heard.channels));
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, heard.channels) != 0)
        return {};
    out.resize(static_cast<std::size_t>(data.output_frames_gen) *
               static_cast<std::size_t>(heard.channels));
    return out;
}

} // namespace

struct PreviewPlayback::Stream {
    std::unique_ptr<RtAudio> client;
    int rate = 0;
    int channels = 0;
    std::mutex mutex;
    // What plays, interleaved as recorded, with its channels and gain, and
    // the next frame of it.
    std::vector<float> samples;
    int sourceChannels = 1;
    float gain = 1.0f;
    std::size_t next = 0;

    // `next` counts frames and `samples` single values, hence the product. Callers hold the mutex
    // while the stream runs.
    bool Playing() const {
        return next * static_cast<std::size_t>(sourceChannels) < samples.size();
    }

    static int Wanted(void* output, void*, unsigned frameCount, double, RtAudioStreamStatus,
                      void* self) {
        auto& stream = *static_cast<Stream*>(self);
        auto* out = static_cast<float*>(output);
        const std::lock_guard lock(stream.mutex);
        const auto channels = static_cast<std::size_t>(stream.channels);
        const auto source = static_cast<std::size_t>(stream.sourceChannels);
        for (unsigned frame = 0; frame < frameCount; ++frame) {
            const bool playing = stream.Playing();
            for (std::size_t channel = 0; channel < channels; ++channel) {
                // A channel the preview lacks repeats its last one: a mono preview on a stereo
                // output reads index 0 for both sides.
                const float sample =
                    playing ? stream.samples[stream.next * source + std::min(channel, source - 1)]
                            : 0.0f;
                *out++ = std::clamp(sample * stream.gain, -1.0f, 1.0f);
            }
            // Past the end `next` stands still, so the stream goes on with silence until Play sets
            // it back to 0.
            stream.next += playing ? 1 : 0;
        }
        return 0;
    }
};

PreviewPlayback::PreviewPlayback() = default;

PreviewPlayback::~PreviewPlayback() {
    Close();
}

bool PreviewPlayback::Open(const std::string& port, std::string& reason) {
    Close();
    std::optional<FoundDevice> device = FindDevice(port, Direction::Output, reason);
    if (!device)
        return false;
    auto stream = std::make_unique<Stream>();
    stream->client = std::move(device->client);
    stream->rate = static_cast<int>(ChosenRate(device->info));
    stream->channels = std::min(kMostChannels, static_cast<int>(device->info.outputChannels));
    RtAudio::StreamParameters output;
    output.deviceId = device->index;
    output.nChannels = static_cast<unsigned>(stream->channels);
    // The callback can run before this returns, so rate and channels are set first. It keeps the
    // bare pointer, which stays good when the unique_ptr moves into `stream_`.
    if (!StartStream(*stream->client, port, &output, nullptr, static_cast<unsigned>(stream->rate),
                     kBufferFrames, &Stream::Wanted, stream.get(), nullptr, reason))
        return false;
    stream_ = std::move(stream);
    port_ = port;
    return true;
}

void PreviewPlayback::Close() {
    if (!stream_)
        return;
    // The callback must have ended before the Stream goes: its mutex and samples are destroyed
    // before `client`, which is declared first.
    EndStream(*stream_->client);
    stream_.reset();
    port_.clear();
}

bool PreviewPlayback::Play(const preview::Preview& heard, double gain, std::string& reason) {
    if (!stream_) {
        reason = "no audio output is open";
        return false;
    }
    if (!stream_->client->isStreamRunning()) {
        reason = "the audio output \"" + port_ + "\" has stopped";
        return false;
    }
    // Converted and measured before the lock is taken, so that the audio thread does not wait for
    // it.
    std::vector<float> samples = AtRate(heard, stream_->rate);
    // The limit: the loudest sample lands at full scale at most.
    float peak = 0.0f;
    // Taken after the conversion, since interpolation can raise peaks above those recorded.
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // With a peak of 0.5 and a gain of 3, 1 / 0.5 allows only 2. Silence has no peak to divide by
    // and keeps the gain.
    const double limited = peak > 0.0f ? std::min(gain, 1.0 / peak) : gain;
    const std::lock_guard lock(stream_->mutex);
    // All four change under one lock, so the callback cannot read new samples with the old
    // position or channel count.
    stream_->samples = std::move(samples);
    stream_->sourceChannels = std::max(1, heard.channels);
    stream_->gain = static_cast<float>(limited);
    stream_->next = 0;
    return true;
}

void PreviewPlayback::Stop() {
    if (!stream_)
        return;
    const std::lock_guard lock(stream_->mutex);
    stream_->samples.clear();
    stream_->next = 0;
}

bool PreviewPlayback::IsPlaying() const {
    if (!stream_)
        return false;
    const std::lock_guard lock(stream_->mutex);
    return stream_->Playing();
}

} // namespace an1x::audio
