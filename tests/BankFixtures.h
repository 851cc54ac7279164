#pragma once

#include "bank/BankRecords.h"
#include "bank/ErrorReport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace an1x::test {

using Bytes = std::vector<Byte>;

// The bytes of a bank file that announces `soundCount` sounds, with or
// without the extension sections. Every byte depends on `flavour` and its
// offset, so two fixtures with different flavours differ everywhere.
Bytes MakeBankFile(int soundCount, bool withExtensions, Byte flavour = 1);

// FNV-1a over every byte a document holds; pins whole banks in golden tests.
std::uint64_t ContentsChecksum(const BankContents& contents);

// Offset in such a file of the first byte of sound `slot`.
std::size_t SoundOffset(int slot);

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadBytes(const std::filesystem::path& path);

// Records what the core reports while it lives, instead of printing it.
class ReportRecorder {
public:
    ReportRecorder();
    ~ReportRecorder();
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    ErrorReporter previous_;
};

} // namespace an1x::test
