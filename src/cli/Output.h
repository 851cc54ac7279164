#pragma once

#include "bank/CAN1xEditDoc.h"
#include "cli/Console.h"
#include "cli/ParsedCall.h"
#include "sysex/BankFile.h"

#include <ostream>
#include <string>

namespace an1x::cli {

// What a bank written to -o becomes: what OUT's name asks for (SysEx for a
// name ending in .syx, a bank file for any other, standard output's "-"
// among them), or SysEx whatever the name.
enum class OutputForm { ByName, Sysex };

// How messages name an OUT: its path as ShownName shows it, or "standard
// output".
std::string OutputName(const std::string& output);

// For a file that could not be read: prints `an1x-breed: NAME: Error Opening
// File (REASON)` and returns kExitFileError. NAME is as InputName gives it.
int FileError(std::ostream& err, const std::string& name, const std::string& reason);
// For a file that could not be written: prints `an1x-breed: NAME: Error
// Writing File (REASON)` and returns kExitFileError. NAME is as OutputName
// gives it.
int WriteError(std::ostream& err, const std::string& name, const std::string& reason);

// Writes `bank` to the call's -o (SaveBankFile), the `voices` as SysEx for
// --device where the form is SysEx; "-" writes to standard output, whole or
// not at all. A voice that SysEx cannot carry is named as
// `an1x-breed: SOURCE: Cannot Send As SysEx (REASON)`, where SOURCE names
// the bank it came from (InputName, OutputName); positions left out for holding no sound are told
// on standard error. Returns the exit code.
[[nodiscard]] int WriteOutput(const CAN1xEditDoc& bank, const ParsedCall& call,
                              const std::string& source, sysex::SysexVoices voices,
                              Console& console, OutputForm form = OutputForm::ByName);

} // namespace an1x::cli
