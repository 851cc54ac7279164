#pragma once

#include "breeding/crossing/OffspringOrigins.h"

#include <cstdint>

namespace an1x {

// A 64-bit fingerprint of a sound but for its name, the same on every
// platform: sounds that differ only in their names, as the children of a
// round do, share it. `seed` chains fingerprints of several sounds.
std::uint64_t Fingerprint(const SoundCopy& sound, std::uint64_t seed = 0);

// Whether two sounds are the same but for their names.
bool SameSound(const SoundCopy& a, const SoundCopy& b);

} // namespace an1x
