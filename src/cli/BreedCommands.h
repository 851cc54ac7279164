#pragma once

#include "bank/CAN1xEditDoc.h"
#include "cli/CommandLine.h"
#include "sysex/BankFile.h"

#include <ostream>

namespace an1x::cli {

// Each runs one command whose operands have been counted; returns the exit code.
int RunList(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunInfo(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunClassic(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunChemical(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunMutate(const CommandLine& line, std::ostream& out, std::ostream& err);

// Prints `an1x-breed: PATH: Error Opening File (REASON)` and returns kExitFileError.
int FileError(std::ostream& err, const std::string& path, const std::string& reason);

// Writes `bank` to -o as the kind its name asks for (SaveBankFile), as SysEx
// for --device. A voice that SysEx cannot carry is named as
// `an1x-breed: SOURCE: Cannot Send As SysEx (REASON)`, where SOURCE is the
// bank it came from. Returns the exit code.
int WriteOutput(const CAN1xEditDoc& bank, const CommandLine& line, const std::string& source,
                sysex::SysexVoices voices, std::ostream& err);

} // namespace an1x::cli
