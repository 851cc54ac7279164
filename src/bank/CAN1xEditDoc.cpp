/*
 * Holds one bank in memory and moves it to and from files, byte images and a caller's reader. The
 * load and save methods return 1, or 0 with the reason, and turn standard exceptions into that
 * same failure. The loads end in MarkLoaded, which notes how many sounds the source announced
 * before the document is set to announce all of them. The record accessors hand out references
 * straight into the shared contents, so edits through them are what the next save writes.
 */
#include "bank/CAN1xEditDoc.h"

#include "bank/AtomicFile.h"
#include "bank/BankCodec.h"
#include "bank/FileOpen.h"
#include "bank/Reason.h"

#include <algorithm>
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

// A negative slot turns into a huge index, so at() in the accessors throws for -1 just as it does
// for 128.
std::size_t SlotIndex(int slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

CAN1xEditDoc::CAN1xEditDoc() : contents_(std::make_unique<BankContents>()) {}
CAN1xEditDoc::~CAN1xEditDoc() = default;
CAN1xEditDoc::CAN1xEditDoc(const CAN1xEditDoc& other)
    : contents_(std::make_unique<BankContents>(*other.contents_)),
      announcedSounds_(other.announcedSounds_) {}

// Copies into the existing block rather than replacing it, so references from Sound() and its like
// stay valid and show the new bytes.
CAN1xEditDoc& CAN1xEditDoc::operator=(const CAN1xEditDoc& other) {
    if (this != &other) {
        *contents_ = *other.contents_;
        announcedSounds_ = other.announcedSounds_;
    }
    return *this;
}

// The count must be taken first, as MarkComplete overwrites it: a file of 5 sounds leaves
// announcedSounds_ at 5 and soundCount at 128.
void CAN1xEditDoc::MarkLoaded(BankContents& contents) {
    announcedSounds_ = contents.soundCount;
    MarkComplete(contents);
}

// An exception during a file operation is one more reason it failed.
int CAN1xEditDoc::Load(const std::filesystem::path& fileName, std::string& reason) {
    try {
        const UniqueFile file = OpenForReading(fileName, reason);
        // A refused file changes nothing here; slots the file does not
        // announce keep this document's bytes.
        if (!file || !ReadBank(file.get(), *contents_, reason))
            return 0;
        MarkLoaded(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
}

int CAN1xEditDoc::LoadFromMemory(std::span<const Byte> image, std::string& reason) {
    try {
        if (!ReadBank(image, *contents_, reason))
            return 0;
        MarkLoaded(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
}

int CAN1xEditDoc::LoadWith(const ContentsReader& read, std::string& reason) {
    try {
        // `read` may fail or throw halfway, so it works on a copy that starts with the present
        // bytes.
        auto next = std::make_unique<BankContents>(*contents_);
        if (!read(*next, reason))
            return 0;
        MarkLoaded(*next);
        // The old block is freed here, so record references taken before the call must not be used
        // after it.
        contents_ = std::move(next);
        return 1;
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
}

int CAN1xEditDoc::Save(const std::filesystem::path& fileName, std::string& reason) {
    try {
        std::vector<Byte> image;
        // The image carries the count and flag as they stand; they change only once the file is in
        // place.
        if (!WriteBank(*contents_, image, reason) || !WriteFileAtomically(fileName, image, reason))
            return 0;
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
}

int CAN1xEditDoc::SaveToMemory(std::vector<Byte>& image, std::string& reason) {
    try {
        // WriteBank appends, so old bytes must go first; a refused save therefore leaves `image`
        // empty.
        image.clear();
        if (!WriteBank(*contents_, image, reason))
            return 0;
        MarkComplete(*contents_);
        return 1;
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
}

// `buffer` must hold kNameBufferSize bytes: 10 of name and two zeros, so a name that fills all 10
// still ends.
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
