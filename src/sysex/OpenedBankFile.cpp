#include "sysex/OpenedBankFile.h"

#include "bank/Reason.h"
#include "sysex/HexText.h"
#include "sysex/SysexFormat.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace an1x::sysex {
namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 16;
constexpr const char* kSysexExtension = ".syx";

std::string NotSysex(int first) {
    if (first == EOF)
        return "is empty, where a SysEx file starts with F0";
    return "at byte 0: " + HexByte(static_cast<std::uint8_t>(first)) +
           " where a SysEx file starts with F0";
}

std::string ReadFailure() {
    return SystemReason(errno, "cannot read the file");
}

} // namespace

std::string TooLargeForSysex() {
    return "is larger than any AN1x SysEx data (more than " + std::to_string(kMaxSysexFileSize) +
           " bytes)";
}

bool HasSysexName(const std::filesystem::path& path) {
    // As UTF-8: on Windows a narrow string() goes through the system's code
    // page, which may not hold every character of the name.
    const std::u8string extension = path.extension().u8string();
    // The lengths are compared too, so a name without an extension does not match. Only the name's
    // side is lowered, which means kSysexExtension must stay in lower case.
    return std::equal(extension.begin(), extension.end(), kSysexExtension,
                      kSysexExtension + std::strlen(kSysexExtension), [](char8_t a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == b;
                      });
}

bool OpenedBankFile::Open(const std::filesystem::path& path, PipeUse pipes, std::string& reason) {
    OpenedFile opened = OpenFileOrPipe(path, pipes, reason);
    if (!opened.file)
        return false;
    errno = 0;
    const int first = std::fgetc(opened.file.get());
    if (first == EOF && std::ferror(opened.file.get()))
        return Fail(reason, ReadFailure());
    sysex_ = first == kStart;
    if (!sysex_ && HasSysexName(path))
        return Fail(reason, NotSysex(first));
    // The byte goes back, so that a bank file is read from its start.
    if (first != EOF)
        std::ungetc(first, opened.file.get());
    file_ = std::move(opened.file);
    size_ = opened.size;
    return true;
}

bool OpenedBankFile::ReadSysex(std::vector<std::uint8_t>& bytes, std::string& reason) {
    if (size_ && *size_ > kMaxSysexFileSize)
        return Fail(reason, TooLargeForSysex());
    bytes.clear();
    errno = 0;
    // One byte past the limit tells a pipe that holds too much.
    while (bytes.size() <= kMaxSysexFileSize) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kReadChunk);
        const std::size_t read = std::fread(bytes.data() + had, 1, kReadChunk, file_.get());
        bytes.resize(had + read);
        if (read < kReadChunk)
            break;
    }
    if (std::ferror(file_.get()))
        return Fail(reason, ReadFailure());
    if (bytes.size() > kMaxSysexFileSize)
        return Fail(reason, TooLargeForSysex());
    return true;
}

} // namespace an1x::sysex
