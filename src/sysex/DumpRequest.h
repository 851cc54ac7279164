#pragma once

#include "sysex/SysexFormat.h"
#include "sysex/VoiceDump.h"

namespace an1x::sysex {

// The request for the synth's user voice `voice` (0 to 127), addressed to
// device `device` (1 to 16). Throws std::out_of_range for either outside
// its range.
Message UserVoiceRequest(int voice, int device);

} // namespace an1x::sysex
