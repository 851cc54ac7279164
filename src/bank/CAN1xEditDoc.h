#pragma once

#include "bank/BankRecords.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace an1x {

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

    // Both return 1 on success and 0 on failure. A failure is reported once
    // through ReportError, with its reason as the detail, and the reason is
    // kept for LastError.
    int Load(const std::filesystem::path& fileName);
    int Save(const std::filesystem::path& fileName);

    // Load and Save with a bank file image in memory in place of a file:
    // the same results, reports and reasons.
    int LoadFromMemory(std::span<const Byte> image);
    int SaveToMemory(std::vector<Byte>& image);

    // Load's contract for a file read elsewhere (a SysEx file, say): `read`
    // fills a copy of this document's contents and returns an empty string,
    // or the reason it failed. Only a success replaces the contents and
    // marks them complete, as Load does; a failure is reported as Load's.
    using ContentsReader = std::function<std::string(BankContents&)>;
    int LoadWith(const ContentsReader& read);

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

    // Why the last failed Load or Save failed, e.g. "file ends inside the
    // supplement records"; empty before any failure.
    const std::string& LastError() const { return lastError_; }

private:
    int Fail(std::string reason);

    std::unique_ptr<BankContents> contents_;
    std::string lastError_;
};

} // namespace an1x
