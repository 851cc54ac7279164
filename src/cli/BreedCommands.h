#pragma once

#include "cli/CommandLine.h"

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

} // namespace an1x::cli
