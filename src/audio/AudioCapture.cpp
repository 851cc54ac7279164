/*
 * Collects the samples of an RtAudio input on its callback thread and lets a reader copy out spans
 * of them by frame number. Open finds the device, fills a Stream and starts it with
 * Stream::Arrived as the callback, which appends each block to `kept`; KeepFrom and Take work on
 * that buffer under the same mutex. Frames count from 0 at each Open, and `keptFrom` ties the
 * start of the buffer to that count. A stream that has stopped stays until Close or the next Open,
 * so what it delivered can still be taken.
 */
#include "audio/AudioCapture.h"

#include "audio/RtAudioSystem.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace an1x::audio {
namespace {

constexpr unsigned kBufferFrames = 256;
// The longest note (a minute held, a minute of tail) and the edit buffer's
// time before it, with room to spare.
constexpr double kMostKeptSeconds = 150.0;

// RtAudio's stream errors come without a way to tell whose they are: the
// last one said is kept for whichever stream has stopped.
std::mutex errorMutex;
std::string lastError;

void KeepError(RtAudioError::Type type, const std::string& text) {
    // Warnings are passed over, so that Failure does not give one as the reason a stream stopped.
    if (type == RtAudioError::WARNING || type == RtAudioError::DEBUG_WARNING)
        return;
    const std::lock_guard lock(errorMutex);
    lastError = text;
}

} // namespace

// `rate` and `channels` are set before the stream starts and not changed after, so the callback
// reads them without a lock. `frames` and `gaps` are atomic for the same reason; `keptFrom` and
// `kept` are touched only under `mutex`.
struct AudioCapture::Stream {
    std::unique_ptr<RtAudio> client;
    int rate = 0;
    int channels = 0;
    std::atomic<std::int64_t> frames = 0;
    std::atomic<std::int64_t> gaps = 0;
    mutable std::mutex mutex;
    // The number of the frame that `kept` begins with. `kept` holds whole frames, so the next to
    // arrive is keptFrom + kept.size() / channels.
    std::int64_t keptFrom = 0;
    std::vector<float> kept;

    static int Arrived(void*, void* input, unsigned frameCount, double, RtAudioStreamStatus status,
                       void* self) {
        auto& stream = *static_cast<Stream*>(self);
        // The system lost input before these frames: it could not hand them
        // over in time (a busy machine, a late audio client).
        if (status & RTAUDIO_INPUT_OVERFLOW)
            ++stream.gaps;
        const auto* samples = static_cast<const float*>(input);
        const std::size_t count =
            std::size_t{frameCount} * static_cast<std::size_t>(stream.channels);
        {
            const std::lock_guard lock(stream.mutex);
            // A block without samples is kept as silence, so that frame numbers still match
            // positions in `kept`.
            if (samples)
                stream.kept.insert(stream.kept.end(), samples, samples + count);
            else
                stream.kept.resize(stream.kept.size() + count, 0.0f);
            // An input left open with nobody reading it lets its oldest
            // half go once it holds twice what the longest note needs.
            const std::size_t most = static_cast<std::size_t>(kMostKeptSeconds * stream.rate) *
                                     static_cast<std::size_t>(stream.channels);
            // At 48000 frames a second and 2 channels, `most` is 14,400,000 samples: past
            // 28,800,000 the newest 14,400,000 stay. Waiting for twice the length spares moving
            // the buffer on every block.
            if (stream.kept.size() > 2 * most) {
                const std::size_t dropped = stream.kept.size() - most;
                stream.kept.erase(stream.kept.begin(),
                                  stream.kept.begin() + static_cast<long>(dropped));
                stream.keptFrom += static_cast<std::int64_t>(dropped) / stream.channels;
            }
        }
        // Counted after the samples are in `kept`, so a reader who sees the new count finds those
        // frames there already.
        stream.frames += frameCount;
        return 0;
    }
};

AudioCapture::AudioCapture() = default;

AudioCapture::~AudioCapture() {
    Close();
}

bool AudioCapture::Open(const std::string& port, int firstChannel, int channels,
                        std::string& reason) {
    Close();
    std::optional<FoundDevice> device = FindDevice(port, Direction::Input, reason);
    if (!device)
        return false;
    // Channels 3 and 4 come as firstChannel 3 and channels 2, which makes `last` 4.
    const int last = firstChannel + channels - 1;
    if (firstChannel < 1 || channels < 1 || last > static_cast<int>(device->info.inputChannels)) {
        reason = "the audio input \"" + port + "\" has " +
                 std::to_string(device->info.inputChannels) + " channels, not " +
                 std::to_string(firstChannel) + (channels > 1 ? " to " + std::to_string(last) : "");
        return false;
    }
    auto stream = std::make_unique<Stream>();
    stream->client = std::move(device->client);
    stream->channels = channels;
    stream->rate = static_cast<int>(ChosenRate(device->info));
    RtAudio::StreamParameters input;
    input.deviceId = device->index;
    input.nChannels = static_cast<unsigned>(channels);
    input.firstChannel = static_cast<unsigned>(firstChannel - 1);
    // The callback gets the Stream's bare address, which stays the same when the unique_ptr moves
    // into `stream_`.
    if (!StartStream(*stream->client, port, nullptr, &input, static_cast<unsigned>(stream->rate),
                     kBufferFrames, &Stream::Arrived, stream.get(), &KeepError, reason))
        return false;
    stream_ = std::move(stream);
    port_ = port;
    return true;
}

void AudioCapture::Close() {
    if (!stream_)
        return;
    // Must come before the reset: the callback writes to the Stream, and `client` is itself part
    // of it.
    EndStream(*stream_->client);
    stream_.reset();
    port_.clear();
}

bool AudioCapture::IsOpen() const {
    return stream_ != nullptr;
}

int AudioCapture::SampleRate() const {
    return stream_ ? stream_->rate : 0;
}

int AudioCapture::Channels() const {
    return stream_ ? stream_->channels : 0;
}

std::int64_t AudioCapture::Frames() const {
    return stream_ ? stream_->frames.load() : 0;
}

std::int64_t AudioCapture::Gaps() const {
    return stream_ ? stream_->gaps.load() : 0;
}

void AudioCapture::KeepFrom(std::int64_t frame) {
    if (!stream_)
        return;
    const std::lock_guard lock(stream_->mutex);
    const std::int64_t arrived =
        stream_->keptFrom + static_cast<std::int64_t>(stream_->kept.size()) / stream_->channels;
    // A frame not yet arrived counts as the end of the buffer: everything is let go, and the next
    // frame to arrive is kept.
    const std::int64_t from = std::clamp(frame, stream_->keptFrom, arrived);
    stream_->kept.erase(stream_->kept.begin(),
                        stream_->kept.begin() + (from - stream_->keptFrom) * stream_->channels);
    stream_->keptFrom = from;
}

std::vector<float> AudioCapture::Take(std::int64_t begin, std::int64_t end) const {
    if (!stream_)
        return {};
    const std::lock_guard lock(stream_->mutex);
    const std::int64_t channels = stream_->channels;
    const std::int64_t arrived =
        stream_->keptFrom + static_cast<std::int64_t>(stream_->kept.size()) / channels;
    // With keptFrom 1000 and 500 frames kept in 2 channels, Take(900, 1200) is cut to 1000 to 1200
    // and returns samples 0 to 399 of `kept`. An `end` before `from` gives nothing.
    const std::int64_t from = std::clamp(begin, stream_->keptFrom, arrived);
    const std::int64_t to = std::clamp(end, from, arrived);
    return {stream_->kept.begin() + (from - stream_->keptFrom) * channels,
            stream_->kept.begin() + (to - stream_->keptFrom) * channels};
}

std::string AudioCapture::Failure() const {
    if (!stream_ || stream_->client->isStreamRunning())
        return {};
    const std::lock_guard lock(errorMutex);
    return lastError.empty() ? "the audio input \"" + port_ + "\" stopped" : lastError;
}

} // namespace an1x::audio
