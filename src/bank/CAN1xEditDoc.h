#pragma once

#include "bank/BankRecords.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace an1x {

// What a failed Load or Save is shown as, by the window (the text of its
// message box, the reason its detailed text) and the command line alike.
inline constexpr const char* kErrorOpeningFile = "Error Opening File";

// One bank of 128 sounds, held as the opaque records of its file
// (see BankFormat.h for the layout). Nothing but the two header bytes that
// Load and Save set is interpreted.
//
// Load is all or nothing: a failed Load leaves the document as it was.
// Save replaces its target atomically: a failed Save leaves it as it was.
class CAN1xEditDoc {
public:
    CAN1xEditDoc();
    ~CAN1xEditDoc();
    CAN1xEditDoc(const CAN1xEditDoc& other);
    CAN1xEditDoc& operator=(const CAN1xEditDoc& other);

    // Both return 1 on success and 0 on failure, with why in `reason`, e.g.
    // "file ends inside the supplement records" (Reason.h); the caller shows
    // it as kErrorOpeningFile.
    [[nodiscard]] int Load(const std::filesystem::path& fileName, std::string& reason);
    [[nodiscard]] int Save(const std::filesystem::path& fileName, std::string& reason);

    // Load and Save with a bank file image in memory in place of a file:
    // the same results and reasons.
    [[nodiscard]] int LoadFromMemory(std::span<const Byte> image, std::string& reason);
    [[nodiscard]] int SaveToMemory(std::vector<Byte>& image, std::string& reason);

    // Load's contract for a file read elsewhere (a SysEx file, say): `read`
    // fills a copy of this document's contents, or returns false with why
    // in its `reason`. Only a success replaces the contents and marks them
    // complete, as Load does.
    using ContentsReader = std::function<bool(BankContents&, std::string& reason)>;
    [[nodiscard]] int LoadWith(const ContentsReader& read, std::string& reason);

    // Fills a kNameBufferSize-byte buffer with the terminated name of `slot`
    // and returns it.
    char* GetSoundName(int slot, char* buffer) const;

    SoundRecord& Sound(int slot);
    const SoundRecord& Sound(int slot) const;
    SupplementRecord& Supplement(int slot);
    const SupplementRecord& Supplement(int slot) const;
    ExtensionARecord& ExtensionA(int slot);
    const ExtensionARecord& ExtensionA(int slot) const;

    const BankContents& Contents() const { return *contents_; }
    BankContents& Contents() { return *contents_; }

    // How many sounds the header of the last file loaded announced, which
    // the contents no longer say once loaded (all 128); 128 for a document
    // never loaded.
    Byte AnnouncedSounds() const { return announcedSounds_; }

private:
    void MarkLoaded(BankContents& contents);

    std::unique_ptr<BankContents> contents_;
    Byte announcedSounds_ = static_cast<Byte>(bankfile::kSlotCount);
};

} // namespace an1x
