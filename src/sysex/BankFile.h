#pragma once

#include "bank/CAN1xEditDoc.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace an1x::sysex {

// Whether a bank file is read as SysEx: its first byte is F0. Anything else
// is read as an .an1 file.
bool IsSysexFile(std::span<const std::uint8_t> bytes);
// The same from the first byte of a file on disk; false when it cannot be read.
bool IsSysexFile(const std::filesystem::path& path);

// Reads the whole of a file into `bytes`. Returns an empty string on
// success, otherwise the reason.
std::string ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

// Opens a bank file of either kind into `bank`, with Load's contract for
// both: 1 on success; 0 on failure, reported once through ReportError with
// the reason kept for LastError and the document left as it was. Slots the
// file does not fill keep their bytes, and a success marks the document
// complete. A SysEx file goes through ReadSysexBank and PutVoices; any other
// file through Load, exactly as before.
int LoadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path);

} // namespace an1x::sysex
