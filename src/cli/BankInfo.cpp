#include "cli/BankInfo.h"

#include "bank/BankCodec.h"
#include "bank/BankFormat.h"
#include "bank/Reason.h"
#include "sysex/HexText.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace an1x::cli {
namespace {

using namespace bankfile;
using sysex::HexBytes;

constexpr std::size_t kTrailingBytesShown = 16;
constexpr std::size_t kReadChunk = std::size_t{1} << 16;

// Appends to `bytes` what `file` holds, up to `limit` bytes in all.
void ReadUpTo(std::FILE* file, std::size_t limit, std::vector<std::uint8_t>& bytes) {
    while (bytes.size() < limit) {
        const std::size_t had = bytes.size();
        bytes.resize(std::min(limit, had + kReadChunk));
        const std::size_t read = std::fread(bytes.data() + had, 1, bytes.size() - had, file);
        bytes.resize(had + read);
        if (read == 0)
            break;
    }
}

// What a bank file holds besides what its header announces.
struct Rest {
    std::uintmax_t bytes = 0;
    std::vector<std::uint8_t> first; // up to kTrailingBytesShown of them
};

// Reads `file` to its end, counting the bytes after the `announced` ones
// that `head` holds already.
Rest ReadRest(std::FILE* file, std::span<const std::uint8_t> head, std::size_t announced) {
    Rest rest;
    if (head.size() > announced) {
        const auto after = head.subspan(announced);
        rest.bytes = after.size();
        rest.first.assign(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                             after.size(), kTrailingBytesShown)));
    }
    std::vector<std::uint8_t> chunk;
    for (;;) {
        chunk.clear();
        ReadUpTo(file, kReadChunk, chunk);
        if (chunk.empty())
            return rest;
        rest.bytes += chunk.size();
        const std::size_t wanted = kTrailingBytesShown - rest.first.size();
        rest.first.insert(rest.first.end(), chunk.begin(),
                          chunk.begin() +
                              static_cast<std::ptrdiff_t>(std::min(wanted, chunk.size())));
    }
}

std::string Printable(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += std::isprint(byte) ? static_cast<char>(byte) : '.';
    return text;
}

// The header facts of `head`, the start of a bank file that Load takes,
// and what lies after the last announced section.
void PrintHeader(std::span<const std::uint8_t> head, const Rest& rest, std::ostream& out) {
    const std::span<const std::uint8_t> bytes = head.first(kHeaderSize);
    const std::uint8_t soundCount = bytes[kSoundCountOffset];
    const bool extensions = bytes[kExtensionFlagOffset] == kExtensionsPresent;
    const std::size_t announced = AnnouncedFileSize(soundCount, extensions);
    out << "tag:            " << HexBytes(bytes.subspan(0, kTagSize)) << "  \""
        << Printable(bytes.subspan(0, kTagSize)) << "\"\n"
        << "info:           " << HexBytes(bytes.subspan(kTagSize, kInfoSize)) << "  \""
        << Printable(bytes.subspan(kTagSize, kInfoSize)) << "\"\n"
        << "sound count:    " << int{soundCount} << '\n'
        << "header bytes:   " << HexBytes(bytes.subspan(kHeaderBytesOffset, kHeaderByteCount))
        << '\n'
        << "extension flag: " << HexBytes(bytes.subspan(kExtensionFlagOffset, 1))
        << (extensions ? " (extension sections present)" : " (no extension sections)") << '\n'
        << "file size:      " << announced + rest.bytes << " bytes\n"
        << "announced size: " << announced << " bytes\n";
    if (rest.bytes == 0)
        out << "after the last section: nothing\n";
    else
        out << "after the last section: " << rest.bytes << " bytes, starting "
            << HexBytes(rest.first) << '\n';
}

// The size that the header of `head`, read without error, announces.
std::size_t Announced(std::span<const std::uint8_t> head) {
    return AnnouncedFileSize(head[kSoundCountOffset],
                             head[kExtensionFlagOffset] == kExtensionsPresent);
}

} // namespace

std::string PrintBankInfo(std::FILE* file, std::ostream& out) {
    // The most a header can announce, read first and checked as Load checks
    // it; the rest is only counted, so that a file of any length can be told.
    std::vector<std::uint8_t> head;
    errno = 0;
    ReadUpTo(file, kFullFileSize, head);
    const auto contents = std::make_unique<BankContents>();
    if (std::string reason; !ReadBank(head, *contents, reason))
        return reason;
    const Rest rest = ReadRest(file, head, Announced(head));
    if (std::ferror(file))
        return SystemReason(errno, "cannot read the file");
    PrintHeader(head, rest, out);
    return {};
}

std::string PrintBankInfo(std::span<const std::uint8_t> file, std::ostream& out) {
    const auto contents = std::make_unique<BankContents>();
    if (std::string reason; !ReadBank(file, *contents, reason))
        return reason;
    const std::span<const std::uint8_t> after = file.subspan(Announced(file));
    Rest rest;
    rest.bytes = after.size();
    rest.first.assign(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                         after.size(), kTrailingBytesShown)));
    PrintHeader(file, rest, out);
    return {};
}

} // namespace an1x::cli
