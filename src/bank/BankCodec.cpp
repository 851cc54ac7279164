#include "bank/BankCodec.h"

#include "bank/Reason.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace an1x {
namespace {

using namespace bankfile;

constexpr const char* kTooManySounds = "more than 128 sounds";

// A section of the file as it follows the one before: its name in a reason
// and its length.
struct SectionLength {
    const char* name;
    std::size_t bytes;
};

// The header's own sections, which say how long the rest is.
constexpr std::array<SectionLength, 3> kHeaderSections{{
    {"tag", kTagSize},
    {"info", kInfoSize},
    {"header", kHeaderSize - kTagSize - kInfoSize},
}};

// Everything after the header in a file that announces `count` sounds.
std::array<SectionLength, 7> BodySections(std::size_t count, bool extensions) {
    const std::size_t extensionCount = extensions ? count : 0;
    return {{
        {"slot table", kSlotCount * kSlotTableRecordSize},
        {"slot trailer", kSlotTrailerSize},
        {"sound records", count * kSoundSize},
        {"supplement records", count * kSupplementSize},
        {"extension A records", extensionCount * kExtensionASize},
        {"extension B records", extensionCount * kExtensionBSize},
        {"extension C records", extensionCount * kExtensionCSize},
    }};
}

// Walks sections in file order; false, with the reason, at the first one
// that the image cuts short.
class LengthCheck {
public:
    explicit LengthCheck(std::size_t imageSize) : left_(imageSize) {}

    template <std::size_t N> bool Pass(const std::array<SectionLength, N>& sections) {
        for (const SectionLength& section : sections) {
            if (left_ < section.bytes) {
                reason_ = std::string("file ends inside the ") + section.name;
                return false;
            }
            left_ -= section.bytes;
        }
        return true;
    }

    std::string Reason() const { return reason_; }

private:
    std::size_t left_;
    std::string reason_;
};

// Why `image` cannot be read as a bank, or an empty string when it holds
// every section its header announces.
std::string FindFault(std::span<const Byte> image) {
    LengthCheck check(image.size());
    if (!check.Pass(kHeaderSections))
        return check.Reason();
    const std::size_t count = image[kSoundCountOffset];
    if (count > kSlotCount)
        return kTooManySounds;
    if (!check.Pass(BodySections(count, image[kExtensionFlagOffset] == kExtensionsPresent)))
        return check.Reason();
    return {};
}

// The records of a per-sound section lie back to back in the document just
// as in the file, so the first `count` of them are one run of bytes.
template <typename Record> std::size_t RunLength(std::size_t count) {
    static_assert(sizeof(PerSlot<Record>) == kSlotCount * std::tuple_size_v<Record>,
                  "records must follow each other without gaps");
    return std::min(count, kSlotCount) * sizeof(Record);
}

// Copies records in file order out of an image known to hold them.
class ImageReader {
public:
    explicit ImageReader(std::span<const Byte> image) : rest_(image) {}

    template <typename Record> void Field(Record& record) {
        const std::span<const Byte> from = Take(record.size());
        std::copy(from.begin(), from.end(), record.begin());
    }
    void Field(Byte& value) { value = Take(1).front(); }

    template <typename Record> void Slots(PerSlot<Record>& records, std::size_t count) {
        const std::span<const Byte> from = Take(RunLength<Record>(count));
        std::memcpy(records.data(), from.data(), from.size());
    }

private:
    std::span<const Byte> Take(std::size_t length) {
        const std::span<const Byte> taken = rest_.first(length);
        rest_ = rest_.subspan(length);
        return taken;
    }

    std::span<const Byte> rest_;
};

class ImageWriter {
public:
    explicit ImageWriter(std::vector<Byte>& image) : image_(image) {}

    template <typename Record> void Field(const Record& record) {
        image_.insert(image_.end(), record.begin(), record.end());
    }
    void Field(Byte value) { image_.push_back(value); }

    template <typename Record> void Slots(const PerSlot<Record>& records, std::size_t count) {
        const auto* first = reinterpret_cast<const Byte*>(records.data());
        image_.insert(image_.end(), first, first + RunLength<Record>(count));
    }

private:
    std::vector<Byte>& image_;
};

// Reads or writes every section in the order the file holds them, so that
// order stands in one place: `Contents` is BankContents (read into) or const
// BankContents (written), `Coder` an ImageReader or an ImageWriter. The
// header comes first, so a reader has the sound count and the extension flag
// before the sections they size.
template <typename Contents, typename Coder> void CodeSections(Contents& contents, Coder& coder) {
    coder.Field(contents.tag);
    coder.Field(contents.info);
    coder.Field(contents.soundCount);
    coder.Field(contents.headerBytes);
    coder.Field(contents.extensionFlag);
    coder.Slots(contents.slotTable, kSlotCount);
    coder.Field(contents.slotTrailer);
    const std::size_t count = contents.soundCount;
    coder.Slots(contents.sounds, count);
    coder.Slots(contents.supplement, count);
    if (contents.extensionFlag == kExtensionsPresent) {
        coder.Slots(contents.extensionA, count);
        coder.Slots(contents.extensionB, count);
        coder.Slots(contents.extensionC, count);
    }
}

// Appends up to `length` bytes of `file` to `image`, fewer at the file's end.
// Returns the system's reason for a failed read, otherwise an empty string.
std::string AppendFromFile(std::FILE* file, std::size_t length, std::vector<Byte>& image) {
    const std::size_t start = image.size();
    image.resize(start + length);
    const std::size_t got = std::fread(image.data() + start, 1, length, file);
    image.resize(start + got);
    if (got < length && std::ferror(file) && errno != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

bool ReadBank(std::span<const Byte> image, BankContents& contents, std::string& reason) {
    if (std::string fault = FindFault(image); !fault.empty())
        return Fail(reason, std::move(fault));
    ImageReader in(image);
    CodeSections(contents, in);
    return true;
}

bool ReadBank(std::FILE* file, BankContents& contents, std::string& reason) {
    std::vector<Byte> image;
    errno = 0;
    if (std::string error = AppendFromFile(file, kHeaderSize, image); !error.empty())
        return Fail(reason, std::move(error));
    // A header cut short or announcing too many sounds needs no more bytes
    // to be refused.
    if (image.size() == kHeaderSize && image[kSoundCountOffset] <= kSlotCount) {
        const std::size_t size = AnnouncedFileSize(
            image[kSoundCountOffset], image[kExtensionFlagOffset] == kExtensionsPresent);
        if (std::string error = AppendFromFile(file, size - kHeaderSize, image); !error.empty())
            return Fail(reason, std::move(error));
    }
    return ReadBank(std::span<const Byte>(image), contents, reason);
}

bool WriteBank(const BankContents& contents, std::vector<Byte>& image, std::string& reason) {
    const std::size_t count = contents.soundCount;
    const bool extensions = contents.extensionFlag == kExtensionsPresent;
    if (count > kSlotCount)
        return Fail(reason, kTooManySounds);
    image.reserve(image.size() + AnnouncedFileSize(count, extensions));
    ImageWriter out(image);
    CodeSections(contents, out);
    return true;
}

} // namespace an1x
