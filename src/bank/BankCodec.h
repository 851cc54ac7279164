#pragma once

#include "bank/BankRecords.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace an1x {

// Reads the sections that the header of the bank file `image` announces into
// `contents`; bytes after the last announced section are ignored. Returns an
// empty string on success. Otherwise returns the reason, e.g. "file ends
// inside the supplement records" for the first section the image cuts short,
// and leaves `contents` as it was. Slots beyond the announced count, and the
// extension sections when the file has none, are left untouched.
std::string ReadBank(std::span<const Byte> image, BankContents& contents);

// The same from `file`, read from where it stands: exactly the sections that
// the header announces and no byte more, so that the file is left just after
// them. A failed read gives the system's reason.
std::string ReadBank(std::FILE* file, BankContents& contents);

// Appends to `image` the file image of `contents`: the header, the slot table
// and as many per-sound records as its soundCount says, with the extension
// sections when its extensionFlag announces them. A soundCount above 128 is
// refused as ReadBank refuses it: the reason is returned and `image` left as
// it was.
std::string WriteBank(const BankContents& contents, std::vector<Byte>& image);

} // namespace an1x
