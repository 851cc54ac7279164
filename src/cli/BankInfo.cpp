#include "cli/BankInfo.h"

#include "bank/BankFormat.h"
#include "bank/FileOpen.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <span>

namespace an1x::cli {
namespace {

using namespace bankfile;

constexpr std::size_t kTrailingBytesShown = 16;

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

std::string Printable(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += std::isprint(byte) ? static_cast<char>(byte) : '.';
    return text;
}

} // namespace

std::string PrintBankInfo(const std::filesystem::path& path, std::ostream& out) {
    std::array<std::uint8_t, kHeaderSize> header{};
    const UniqueFile file = OpenForReading(path);
    if (!file || std::fread(header.data(), 1, header.size(), file.get()) != header.size())
        return "file ends inside the header";
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (error)
        return error.message();

    const std::span<const std::uint8_t> bytes(header);
    const std::uint8_t soundCount = header[kSoundCountOffset];
    const std::uint8_t flag = header[kExtensionFlagOffset];
    const bool extensions = flag == kExtensionsPresent;
    const std::size_t announced = AnnouncedFileSize(soundCount, extensions);
    out << "tag:            " << Hex(bytes.subspan(0, kTagSize)) << "  \""
        << Printable(bytes.subspan(0, kTagSize)) << "\"\n"
        << "info:           " << Hex(bytes.subspan(kTagSize, kInfoSize)) << "  \""
        << Printable(bytes.subspan(kTagSize, kInfoSize)) << "\"\n"
        << "sound count:    " << int{soundCount} << '\n'
        << "header bytes:   " << Hex(bytes.subspan(kHeaderBytesOffset, kHeaderByteCount)) << '\n'
        << "extension flag: " << Hex(bytes.subspan(kExtensionFlagOffset, 1))
        << (extensions ? " (extension sections present)" : " (no extension sections)") << '\n'
        << "file size:      " << fileSize << " bytes\n"
        << "announced size: " << announced << " bytes\n";

    if (fileSize <= announced) {
        out << "after the last section: nothing\n";
        return {};
    }
    std::array<std::uint8_t, kTrailingBytesShown> trailing{};
    std::fseek(file.get(), static_cast<long>(announced), SEEK_SET);
    const std::size_t shown = std::fread(trailing.data(), 1, trailing.size(), file.get());
    out << "after the last section: " << (fileSize - announced) << " bytes, starting "
        << Hex(std::span(trailing).first(shown)) << '\n';
    return {};
}

} // namespace an1x::cli
