#include "sysex/BankFile.h"

#include "bank/FileOpen.h"
#include "sysex/SysexBank.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace an1x::sysex {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;

std::string SystemReason(const char* fallback) {
    return errno != 0 ? std::strerror(errno) : fallback;
}

} // namespace

bool IsSysexFile(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes.front() == kStart;
}

bool IsSysexFile(const std::filesystem::path& path) {
    const UniqueFile file = OpenForReading(path);
    return file && std::fgetc(file.get()) == kStart;
}

std::string ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    errno = 0;
    const UniqueFile file = OpenForReading(path);
    if (!file)
        return SystemReason("cannot open the file");
    std::size_t size = 0;
    for (;;) {
        bytes.resize(size + kReadChunk);
        const std::size_t read = std::fread(bytes.data() + size, 1, kReadChunk, file.get());
        size += read;
        if (read < kReadChunk)
            break;
    }
    bytes.resize(size);
    if (std::ferror(file.get()))
        return SystemReason("cannot read the file");
    return {};
}

int LoadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path) {
    if (!IsSysexFile(path))
        return bank.Load(path);
    return bank.LoadWith([&path](BankContents& contents) {
        std::vector<std::uint8_t> bytes;
        if (std::string reason = ReadFileBytes(path, bytes); !reason.empty())
            return reason;
        const SysexBank read = ReadSysexBank(bytes);
        if (read.Ok())
            PutVoices(read, contents);
        return read.error;
    });
}

} // namespace an1x::sysex
