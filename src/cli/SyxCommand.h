#pragma once

#include "cli/Declarations.h"

namespace an1x::cli {

// syx BANK -o OUT.syx: a bank, or one sound of it, as the synth's
// user-voice messages back to back.
CommandSpec SyxCommand();

} // namespace an1x::cli
