#pragma once

#include "bank/BankRecords.h"

#include <cstdio>
#include <string>
#include <vector>

namespace an1x {

// Reads the sections that the file's header announces into `contents`,
// stopping at the first that is cut short. Returns an empty string on
// success, otherwise the reason. Slots beyond the announced count, and the
// extension sections when the file has none, are left untouched.
std::string ReadBank(std::FILE* file, BankContents& contents);

// The file image of `contents`: the header, the slot table and as many
// per-sound records as its soundCount says, with the extension sections
// when its extensionFlag announces them.
std::vector<Byte> WriteBank(const BankContents& contents);

} // namespace an1x
