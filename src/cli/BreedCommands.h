#pragma once

#include "breeding/options/BreedingOptions.h"
#include "cli/Declarations.h"

#include <string>

namespace an1x::cli {

// classic BANK1 POS1 BANK2 POS2 -o OUT: one sound of each bank crossed 128
// times.
CommandSpec ClassicCommand();
// chemical BANK1 BANK2 -o OUT: each position of one bank crossed with the
// same position of the other.
CommandSpec ChemicalCommand();
// mutate BANK POS -o OUT: 128 variations of one sound.
CommandSpec MutateCommand();
CommandSpec ClimbCommand();
CommandSpec ConstrictCommand();

// What --keep, --amount and --whole ask of a run, for every command that
// breeds.
BreedingOptions BreedingOptionsOf(const ParsedCall& call);
// The check of every command whose -o writes a bank by its name's kind:
// --device applies only to an OUT ending in .syx.
[[nodiscard]] std::string CheckDeviceForSysexOutput(const ParsedCall& call);

} // namespace an1x::cli
