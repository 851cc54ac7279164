#pragma once

#include "bank/BankRecords.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace an1x {

// Each returns false on failure, with why in `reason` (Reason.h).

// Reads the sections that the header of the bank file `image` announces into
// `contents`; bytes after the last announced section are ignored. A failure,
// e.g. "file ends inside the supplement records" for the first section the
// image cuts short, leaves `contents` as it was. Slots beyond the announced
// count, and the extension sections when the file has none, are left
// untouched.
[[nodiscard]] bool ReadBank(std::span<const Byte> image, BankContents& contents,
                            std::string& reason);

// The same from `file`, read from where it stands: exactly the sections that
// the header announces and no byte more, so that the file is left just after
// them. A failed read gives the system's reason.
[[nodiscard]] bool ReadBank(std::FILE* file, BankContents& contents, std::string& reason);

// Appends to `image` the file image of `contents`: the header, the slot table
// and as many per-sound records as its soundCount says, with the extension
// sections when its extensionFlag announces them. A soundCount above 128 is
// refused as ReadBank refuses it, and `image` left as it was.
[[nodiscard]] bool WriteBank(const BankContents& contents, std::vector<Byte>& image,
                             std::string& reason);

} // namespace an1x
