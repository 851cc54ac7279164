#include "bank/BankCodec.h"

#include <cerrno>
#include <cstring>
#include <span>

namespace an1x {
namespace {

using namespace bankfile;

// Reads sections in file order and remembers the first one that was cut short.
class SectionReader {
public:
    explicit SectionReader(std::FILE* file) : file_(file) {}

    template <typename Record> void Read(Record& record, const char* section) {
        ReadBytes(std::span<Byte>(record), section);
    }

    template <typename Record>
    void ReadSlots(PerSlot<Record>& records, std::size_t count, const char* section) {
        for (std::size_t slot = 0; slot < count && error_.empty(); ++slot)
            Read(records[slot], section);
    }

    void ReadBytes(std::span<Byte> bytes, const char* section) {
        if (!error_.empty())
            return;
        if (std::fread(bytes.data(), 1, bytes.size(), file_) == bytes.size())
            return;
        if (std::ferror(file_) && errno != 0)
            error_ = std::strerror(errno);
        else
            error_ = std::string("file ends inside the ") + section;
    }

    const std::string& Error() const { return error_; }

private:
    std::FILE* file_;
    std::string error_;
};

class ImageWriter {
public:
    template <typename Record> void Write(const Record& record) {
        image_.insert(image_.end(), record.begin(), record.end());
    }
    void Write(Byte value) { image_.push_back(value); }

    template <typename Record> void WriteSlots(const PerSlot<Record>& records, std::size_t count) {
        for (std::size_t slot = 0; slot < count; ++slot)
            Write(records[slot]);
    }

    std::vector<Byte> Take() { return std::move(image_); }

private:
    std::vector<Byte> image_;
};

} // namespace

std::string ReadBank(std::FILE* file, BankContents& contents) {
    SectionReader in(file);
    errno = 0;
    in.Read(contents.tag, "tag");
    in.Read(contents.info, "info");
    in.ReadBytes({&contents.soundCount, 1}, "header");
    in.Read(contents.headerBytes, "header");
    in.ReadBytes({&contents.extensionFlag, 1}, "header");
    if (in.Error().empty() && contents.soundCount > kSlotCount)
        return "more than 128 sounds";

    in.ReadSlots(contents.slotTable, kSlotCount, "slot table");
    in.Read(contents.slotTrailer, "slot trailer");
    const std::size_t count = contents.soundCount;
    in.ReadSlots(contents.sounds, count, "sound records");
    in.ReadSlots(contents.supplement, count, "supplement records");
    if (contents.extensionFlag == kExtensionsPresent) {
        in.ReadSlots(contents.extensionA, count, "extension A records");
        in.ReadSlots(contents.extensionB, count, "extension B records");
        in.ReadSlots(contents.extensionC, count, "extension C records");
    }
    return in.Error();
}

std::vector<Byte> WriteBank(const BankContents& contents) {
    ImageWriter out;
    out.Write(contents.tag);
    out.Write(contents.info);
    out.Write(contents.soundCount);
    out.Write(contents.headerBytes);
    out.Write(contents.extensionFlag);
    out.WriteSlots(contents.slotTable, kSlotCount);
    out.Write(contents.slotTrailer);
    const std::size_t count = contents.soundCount;
    out.WriteSlots(contents.sounds, count);
    out.WriteSlots(contents.supplement, count);
    if (contents.extensionFlag == kExtensionsPresent) {
        out.WriteSlots(contents.extensionA, count);
        out.WriteSlots(contents.extensionB, count);
        out.WriteSlots(contents.extensionC, count);
    }
    return out.Take();
}

} // namespace an1x
