#pragma once

#include "preview/Preview.h"

#include <cstddef>
#include <optional>

namespace an1x::preview {

// The frame at which the note starts sounding in a recording that begins
// with the way to the synth and back (latency, the input's noise): found by
// an onset detector and drawn back to the first sample that rises above the
// noise. None when nothing starts (silence).
std::optional<std::size_t> OnsetFrame(const Preview& recording);

// `recording` from the note's onset on; as it is where no onset is found.
Preview TrimmedToOnset(const Preview& recording);

} // namespace an1x::preview
