#include "bank/CAN1xEditDoc.h"

#include "bank/AtomicFile.h"
#include "bank/BankCodec.h"
#include "bank/ErrorReport.h"
#include "bank/FileOpen.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace an1x {
namespace {

using namespace bankfile;

// Load and Save leave every document announcing all 128 sounds and the
// extension sections, so every bank the program writes is complete.
void MarkComplete(BankContents& contents) {
    contents.soundCount = static_cast<Byte>(kSlotCount);
    contents.extensionFlag = kExtensionsPresent;
}

std::size_t SlotIndex(int slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

CAN1xEditDoc::CAN1xEditDoc() : contents_(std::make_unique<BankContents>()) {}
CAN1xEditDoc::~CAN1xEditDoc() = default;
CAN1xEditDoc::CAN1xEditDoc(const CAN1xEditDoc& other)
    : contents_(std::make_unique<BankContents>(*other.contents_)), lastError_(other.lastError_) {}

CAN1xEditDoc& CAN1xEditDoc::operator=(const CAN1xEditDoc& other) {
    if (this != &other) {
        *contents_ = *other.contents_;
        lastError_ = other.lastError_;
    }
    return *this;
}

int CAN1xEditDoc::Load(const std::filesystem::path& fileName) {
    try {
        errno = 0;
        const UniqueFile file = OpenForReading(fileName);
        if (!file)
            return Fail(errno != 0 ? std::strerror(errno) : "cannot open the file");
        // A refused file changes nothing here; slots the file does not
        // announce keep this document's bytes.
        if (std::string reason = ReadBank(file.get(), *contents_); !reason.empty())
            return Fail(std::move(reason));
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int CAN1xEditDoc::LoadFromMemory(std::span<const Byte> image) {
    try {
        if (std::string reason = ReadBank(image, *contents_); !reason.empty())
            return Fail(std::move(reason));
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int CAN1xEditDoc::LoadWith(const ContentsReader& read) {
    try {
        auto next = std::make_unique<BankContents>(*contents_);
        if (std::string reason = read(*next); !reason.empty())
            return Fail(std::move(reason));
        MarkComplete(*next);
        contents_ = std::move(next);
        return 1;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int CAN1xEditDoc::Save(const std::filesystem::path& fileName) {
    try {
        std::vector<Byte> image;
        if (std::string reason = WriteBank(*contents_, image); !reason.empty())
            return Fail(std::move(reason));
        if (std::string reason = WriteFileAtomically(fileName, image); !reason.empty())
            return Fail(std::move(reason));
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int CAN1xEditDoc::SaveToMemory(std::vector<Byte>& image) {
    try {
        image.clear();
        if (std::string reason = WriteBank(*contents_, image); !reason.empty())
            return Fail(std::move(reason));
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int CAN1xEditDoc::Fail(std::string reason) {
    lastError_ = std::move(reason);
    ReportError(kErrorOpeningFile, lastError_);
    return 0;
}

char* CAN1xEditDoc::GetSoundName(int slot, char* buffer) const {
    std::fill_n(buffer, kNameSize + 1, '\0');
    const SoundRecord& sound = Sound(slot);
    std::copy_n(sound.begin(), kNameSize, buffer);
    buffer[kNameSize + 1] = '\0';
    return buffer;
}

SoundRecord& CAN1xEditDoc::Sound(int slot) {
    return contents_->sounds.at(SlotIndex(slot));
}
const SoundRecord& CAN1xEditDoc::Sound(int slot) const {
    return contents_->sounds.at(SlotIndex(slot));
}
SupplementRecord& CAN1xEditDoc::Supplement(int slot) {
    return contents_->supplement.at(SlotIndex(slot));
}
const SupplementRecord& CAN1xEditDoc::Supplement(int slot) const {
    return contents_->supplement.at(SlotIndex(slot));
}
ExtensionARecord& CAN1xEditDoc::ExtensionA(int slot) {
    return contents_->extensionA.at(SlotIndex(slot));
}
const ExtensionARecord& CAN1xEditDoc::ExtensionA(int slot) const {
    return contents_->extensionA.at(SlotIndex(slot));
}

} // namespace an1x
