/*
 * Builds what the tests work on: predictable bank images, temporary folders, whole-file reads and
 * writes, and paths with names in other scripts. A test can make bytes in memory, write them into
 * its own folder and compare the files it reads back. What MakeBankFile returns follows from its
 * arguments alone, so such a comparison gives the same result in each run.
 */
#include "BankFixtures.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace an1x::test {

using namespace bankfile;

Bytes MakeBankFile(int soundCount, bool withExtensions, Byte flavour) {
    const std::size_t size =
        AnnouncedFileSize(static_cast<std::size_t>(soundCount), withExtensions);
    Bytes bytes(size);
    // 97 is odd, so two flavours give different bytes at the same offset: at offset 0, flavour 3
    // gives 291 & 0xFF = 0x23. The header bytes are set after this fill, which would otherwise
    // overwrite them.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<Byte>((i * 31 + flavour * 97 + i / 251) & 0xFF);
    bytes[kSoundCountOffset] = static_cast<Byte>(soundCount);
    bytes[kExtensionFlagOffset] = withExtensions ? kExtensionsPresent : 0x00;
    return bytes;
}

std::uint64_t ContentsChecksum(const BankContents& contents) {
    const auto* bytes = reinterpret_cast<const Byte*>(&contents);
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t i = 0; i < sizeof contents; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211u;
    return hash;
}

std::size_t SoundOffset(int slot) {
    return kFirstSoundOffset + static_cast<std::size_t>(slot) * kSoundSize;
}

TempDir::TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("an1x-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The overload with an error code keeps remove_all from throwing; an exception leaving this
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    return names;
}

std::filesystem::path NamePath(const char8_t* name, const char8_t* suffix) {
    return std::filesystem::path(std::u8string(name) + suffix);
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithoutForeignNotices(const std::string& err) {
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find(": does not look like an AN1x bank") == std::string::npos)
            kept += line + '\n';
    return kept;
}

#ifndef _WIN32
bool AsOrdinaryUser(const std::function<bool()>& work) {
    // Only the exit status comes back from the child: what `work` changes in memory is lost to the
    // caller.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // Status 2 reports a failed change, and the caller gets false.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

} // namespace an1x::test
