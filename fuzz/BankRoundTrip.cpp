#include "BankRoundTrip.h"

#include "bank/BankFormat.h"
#include "bank/BankRecords.h"
#include "bank/CAN1xEditDoc.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace an1x::fuzz {
namespace {

using namespace bankfile;
using Bytes = std::vector<std::uint8_t>;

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
void ExpectedSave(std::span<const std::uint8_t> bytes, Bytes& expected) {
    const std::size_t count = bytes[kSoundCountOffset];
    const bool extensions = bytes[kExtensionFlagOffset] == kExtensionsPresent;
    expected.assign(kFullFileSize, 0);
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
}

// Whole documents compared in one run of bytes, which is all they hold.
bool SameContents(const BankContents& one, const BankContents& other) {
    static_assert(std::has_unique_object_representations_v<BankContents>);
    return std::memcmp(&one, &other, sizeof(BankContents)) == 0;
}

// The documents and images of one check, kept from one input to the next:
// making a bank afresh for every input would cost more than the check.
class Workspace {
public:
    // The document to load into, as new: zeros everywhere.
    CAN1xEditDoc& FreshDocument() {
        if (documentUsed_)
            document_->Contents() = *zeros_;
        documentUsed_ = true;
        return *document_;
    }
    // The document was seen to be as new after its use.
    void DocumentUnchanged() { documentUsed_ = false; }
    const BankContents& Zeros() const { return *zeros_; }

    // Only ever given complete banks, which set every byte it holds, so it
    // needs no clearing.
    CAN1xEditDoc& Reloaded() { return *reloaded_; }

    Bytes saved;
    Bytes expected;

private:
    const std::unique_ptr<const BankContents> zeros_ = std::make_unique<BankContents>();
    const std::unique_ptr<CAN1xEditDoc> document_ = std::make_unique<CAN1xEditDoc>();
    const std::unique_ptr<CAN1xEditDoc> reloaded_ = std::make_unique<CAN1xEditDoc>();
    bool documentUsed_ = false;
};

} // namespace

std::string CheckBankRoundTrip(std::span<const std::uint8_t> bytes) {
    static Workspace work;
    CAN1xEditDoc& document = work.FreshDocument();
    std::string reason;
    const int loaded = document.LoadFromMemory(bytes, reason);
    if (loaded != (Loadable(bytes) ? 1 : 0))
        return loaded ? "loaded a file that the layout refuses"
                      : "refused a file that the layout allows: " + reason;
    if (!loaded) {
        if (reason.empty())
            return "a refused load must say why";
        if (!SameContents(document.Contents(), work.Zeros()))
            return "a refused load changed the document";
        work.DocumentUnchanged();
        return {};
    }
    if (!reason.empty())
        return "a successful load gave a reason: " + reason;

    if (document.SaveToMemory(work.saved, reason) != 1)
        return "saving a loaded bank failed: " + reason;
    ExpectedSave(bytes, work.expected);
    if (work.saved != work.expected)
        return "the saved file is not the loaded bank as the layout says";
    CAN1xEditDoc& reloaded = work.Reloaded();
    if (reloaded.LoadFromMemory(work.saved, reason) != 1)
        return "the saved bank does not load: " + reason;
    if (!SameContents(reloaded.Contents(), document.Contents()))
        return "the saved bank loads with other contents";
    return {};
}

} // namespace an1x::fuzz
