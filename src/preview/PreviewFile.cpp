/*
 * Turns previews into FLAC bytes and sound files back into previews, with libsndfile working on a
 * buffer in memory instead of on a file. The five callbacks share one MemoryFile, whose position
 * each read, write or seek moves. Writing to disk encodes the whole preview before the path is
 * touched, and reading loads the whole file before decoding it. Each failure gives an empty or
 * false result with its cause in `reason`.
 */
#include "preview/PreviewFile.h"

#include "bank/AtomicFile.h"
#include "bank/Reason.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sndfile.h>

namespace an1x::preview {
namespace {

// libsndfile reads and writes through these, so that a file is read and
// written whole with the standard library's paths (every name on Windows
// too) and the write is atomic.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    // May lie beyond the end of `bytes` after a seek: Read then gives nothing, and Write fills the
    // gap with zeros.
    sf_count_t position = 0;
};

sf_count_t Length(void* data) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(data)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* data) {
    auto& file = *static_cast<MemoryFile*>(data);
    const sf_count_t base = whence == SEEK_CUR   ? file.position
                            : whence == SEEK_END ? static_cast<sf_count_t>(file.bytes.size())
                                                 : 0;
    // A seek to before the start is refused and leaves the position as it was.
    if (base + offset < 0)
        return -1;
    file.position = base + offset;
    return file.position;
}

sf_count_t Read(void* destination, sf_count_t count, void* data) {
    auto& file = *static_cast<MemoryFile*>(data);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // With 100 bytes, position 90 and a count of 16, this gives 10. A position past the end makes
    // the difference negative, which the clamp turns into 0, the sign of the end of the file.
    const sf_count_t available = std::clamp<sf_count_t>(size - file.position, 0, count);
    if (available > 0)
        std::memcpy(destination, file.bytes.data() + file.position,
                    static_cast<std::size_t>(available));
    file.position += available;
    return available;
}

sf_count_t Write(const void* source, sf_count_t count, void* data) {
    auto& file = *static_cast<MemoryFile*>(data);
    // The buffer grows only where the write passes its end, so going back to rewrite a header
    // keeps what follows: 34 bytes written at position 4 of 100 end at 38, and the size stays 100.
    const auto end = static_cast<std::size_t>(file.position + count);
    if (file.bytes.size() < end)
        file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, source, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t Tell(void* data) {
    return static_cast<MemoryFile*>(data)->position;
}

// The order is the one SF_VIRTUAL_IO declares: length, seek, read, write, tell.
SF_VIRTUAL_IO kMemoryIo{Length, Seek, Read, Write, Tell};

struct CloseSoundFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

constexpr sf_count_t kReadChunkFrames = 16384;

} // namespace

std::optional<std::vector<std::uint8_t>> EncodeFlac(const Preview& preview, std::string& reason) {
    SF_INFO info{};
    info.samplerate = preview.sampleRate;
    info.channels = preview.channels;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    if (preview.channels <= 0 || !sf_format_check(&info)) {
        reason = "FLAC cannot hold " + std::to_string(preview.channels) + " channels at " +
                 std::to_string(preview.sampleRate) + " Hz";
        return std::nullopt;
    }
    MemoryFile memory;
    {
        // The encoder holds a pointer to `memory`, and closing it writes out the last of the
        // stream. The inner block therefore closes it before the bytes are taken below.
        SoundFile file(sf_open_virtual(&kMemoryIo, SFM_WRITE, &info, &memory));
        if (!file) {
            reason = sf_strerror(nullptr);
            return std::nullopt;
        }
        // Without clipping, a float beyond full scale, such as 1.2, can wrap round to the opposite
        // sign when it is made an integer.
        sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        const auto frames = static_cast<sf_count_t>(preview.Frames());
        if (sf_writef_float(file.get(), preview.samples.data(), frames) != frames) {
            reason = sf_strerror(file.get());
            return std::nullopt;
        }
    }
    // A member of a local is not moved on return by itself; without the move the whole buffer
    // would be copied.
    return std::move(memory.bytes);
}

bool WriteFlacFile(const std::filesystem::path& path, const Preview& preview, std::string& reason) {
    const auto bytes = EncodeFlac(preview, reason);
    // When encoding fails, nothing is written and `reason` keeps the encoder's message.
    return bytes && WriteFileAtomically(path, *bytes, reason);
}

std::optional<Preview> DecodeAudio(std::span<const std::uint8_t> bytes, std::string& reason) {
    MemoryFile memory{{bytes.begin(), bytes.end()}, 0};
    SF_INFO info{};
    // Declared after `memory`, so it is closed first, while the buffer it reads still exists.
    const SoundFile file(sf_open_virtual(&kMemoryIo, SFM_READ, &info, &memory));
    if (!file) {
        reason = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        reason = "holds no sound";
        return std::nullopt;
    }
    Preview preview;
    preview.sampleRate = info.samplerate;
    preview.channels = info.channels;
    std::vector<float> chunk(static_cast<std::size_t>(kReadChunkFrames * info.channels));
    for (;;) {
        const sf_count_t read = sf_readf_float(file.get(), chunk.data(), kReadChunkFrames);
        // Both the end of the sound and an error stop the loop, so the error is asked for after
        // it.
        if (read <= 0)
            break;
        // Only the frames just read are taken, as a short last read leaves old samples in the rest
        // of the chunk.
        preview.samples.insert(preview.samples.end(), chunk.begin(),
                               chunk.begin() + static_cast<long>(read * info.channels));
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        reason = sf_strerror(file.get());
        return std::nullopt;
    }
    // Catches a file cut short that decodes without an error: 30000 frames where the header
    // promises 44100 are refused.
    if (info.frames > 0 && static_cast<sf_count_t>(preview.Frames()) < info.frames) {
        reason = "ends before its last sample";
        return std::nullopt;
    }
    return preview;
}

std::optional<Preview> ReadAudioFile(const std::filesystem::path& path, std::string& reason) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        reason = "cannot be opened";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                          std::istreambuf_iterator<char>());
    if (stream.bad()) {
        reason = "cannot be read";
        return std::nullopt;
    }
    return DecodeAudio(bytes, reason);
}

} // namespace an1x::preview
