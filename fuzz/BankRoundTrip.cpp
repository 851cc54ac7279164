#include "BankRoundTrip.h"

#include "bank/BankFormat.h"
#include "bank/BankRecords.h"
#include "bank/CAN1xEditDoc.h"
#include "bank/ErrorReport.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace an1x::fuzz {
namespace {

using namespace bankfile;
using Bytes = std::vector<std::uint8_t>;

// Counts reports instead of showing them while it lives.
class CountReports {
public:
    CountReports() : previous_(SetErrorReporter([this](const std::string&) { ++count_; })) {}
    ~CountReports() { SetErrorReporter(previous_); }
    CountReports(const CountReports&) = delete;
    CountReports& operator=(const CountReports&) = delete;
    int Count() const { return count_; }

private:
    int count_ = 0;
    ErrorReporter previous_;
};

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// In one read: the fuzzer runs this for every input.
Bytes ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    Bytes bytes(std::filesystem::file_size(path, error));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (error || in.gcount() != static_cast<std::streamsize>(bytes.size()))
        bytes.clear();
    return bytes;
}

// Whether the layout lets a fresh document load these bytes, worked out from
// the header alone.
bool Loadable(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize)
        return false;
    const std::size_t count = bytes[kSoundCountOffset];
    const bool extensions = bytes[kExtensionFlagOffset] == kExtensionsPresent;
    return count <= kSlotCount && bytes.size() >= AnnouncedFileSize(count, extensions);
}

// The file a fresh document writes after loading `bytes`: the announced
// sections as they are, zeros for every slot and section the file lacks,
// and the header announcing 128 sounds and the extensions.
Bytes ExpectedSave(std::span<const std::uint8_t> bytes) {
    const std::size_t count = bytes[kSoundCountOffset];
    const bool extensions = bytes[kExtensionFlagOffset] == kExtensionsPresent;
    Bytes expected(kFullFileSize, 0);
    std::copy_n(bytes.begin(), kFirstSoundOffset, expected.begin());
    expected[kSoundCountOffset] = static_cast<std::uint8_t>(kSlotCount);
    expected[kExtensionFlagOffset] = kExtensionsPresent;

    std::size_t from = kFirstSoundOffset;
    std::size_t to = kFirstSoundOffset;
    const auto copySection = [&](std::size_t recordSize, bool present) {
        if (present) {
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), count * recordSize,
                        expected.begin() + static_cast<std::ptrdiff_t>(to));
            from += count * recordSize;
        }
        to += kSlotCount * recordSize;
    };
    copySection(kSoundSize, true);
    copySection(kSupplementSize, true);
    copySection(kExtensionASize, extensions);
    copySection(kExtensionBSize, extensions);
    copySection(kExtensionCSize, extensions);
    return expected;
}

} // namespace

std::string CheckBankRoundTrip(std::span<const std::uint8_t> bytes,
                               const std::filesystem::path& folder) {
    const std::filesystem::path input = folder / "input.an1";
    const std::filesystem::path saved = folder / "saved.an1";
    WriteFile(input, bytes);

    CountReports reports;
    const auto document = std::make_unique<CAN1xEditDoc>();
    const int loaded = document->Load(input);
    if (loaded != (Loadable(bytes) ? 1 : 0))
        return loaded ? "loaded a file that the layout refuses"
                      : "refused a file that the layout allows: " + document->LastError();
    if (!loaded) {
        if (reports.Count() != 1 || document->LastError().empty())
            return "a refused load must report once and keep its reason";
        if (document->Contents() != BankContents{})
            return "a refused load changed the document";
        return {};
    }
    if (reports.Count() != 0)
        return "a successful load reported an error";

    if (document->Save(saved) != 1)
        return "saving a loaded bank failed: " + document->LastError();
    if (ReadFile(saved) != ExpectedSave(bytes))
        return "the saved file is not the loaded bank as the layout says";
    const auto reloaded = std::make_unique<CAN1xEditDoc>();
    if (reloaded->Load(saved) != 1)
        return "the saved bank does not load: " + reloaded->LastError();
    if (reloaded->Contents() != document->Contents())
        return "the saved bank loads with other contents";
    return {};
}

} // namespace an1x::fuzz
