#pragma once

#include "preview/Preview.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace an1x::preview {

// A preview as a FLAC file's bytes, 24-bit, with the preview's channels and
// rate; samples beyond full scale are held at it. Empty, with why in
// `reason`, where the encoder refuses (a rate FLAC cannot hold).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> EncodeFlac(const Preview& preview,
                                                                  std::string& reason);

// Writes `preview` as FLAC to `path` safely: the file is replaced whole or
// left as it was (WriteFileAtomically).
[[nodiscard]] bool WriteFlacFile(const std::filesystem::path& path, const Preview& preview,
                                 std::string& reason);

// The preview in a sound file's bytes, of any format libsndfile reads.
[[nodiscard]] std::optional<Preview> DecodeAudio(std::span<const std::uint8_t> bytes,
                                                 std::string& reason);

// The preview in the sound file at `path`.
[[nodiscard]] std::optional<Preview> ReadAudioFile(const std::filesystem::path& path,
                                                   std::string& reason);

} // namespace an1x::preview
