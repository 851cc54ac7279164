#pragma once

#include "sysex/SysexBank.h"

#include <cstddef>
#include <ostream>

namespace an1x::cli {

// Prints what a SysEx bank file of `fileSize` bytes, read without error as
// `bank`, holds: its size, the user voices and edit-buffer sets with the
// list positions they fill, and the messages and bytes skipped.
void PrintSysexInfo(std::size_t fileSize, const sysex::SysexBank& bank, std::ostream& out);

} // namespace an1x::cli
