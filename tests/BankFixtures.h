#pragma once

#include "bank/BankRecords.h"

#include <filesystem>
#include <functional>
#include <ostream>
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

// Names in scripts that the Western Windows code page (1252) cannot hold:
// on Windows a path with such a name works only through its wide characters.
struct ForeignName {
    const char* script; // names the test case
    const char8_t* name;
};
inline constexpr ForeignName kForeignNames[] = {
    {"Cyrillic", u8"Банк"}, {"Greek", u8"Τράπεζα"}, {"CJK", u8"音色"}};
inline void PrintTo(const ForeignName& name, std::ostream* stream) {
    *stream << name.script;
}

// `name` followed by `suffix`, as a path of one element.
std::filesystem::path NamePath(const char8_t* name, const char8_t* suffix = u8"");

// A path as UTF-8, the form in which the command line takes it.
std::string Utf8(const std::filesystem::path& path);

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadBytes(const std::filesystem::path& path);

// Standard error without the lines that say a bank does not look like one
// of the synth's: MakeBankFile's sounds are random bytes, which the
// breeding commands say so of.
std::string WithoutForeignNotices(const std::string& err);

#ifndef _WIN32
// Runs `work` in a child process as an ordinary user (nobody, when this runs
// as root, whom file permissions bind); true when it returned true there.
bool AsOrdinaryUser(const std::function<bool()>& work);
#endif

} // namespace an1x::test
