#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/session/BreedingSession.h"
#include "cli/Console.h"

#include <string>
#include <string_view>

namespace an1x::cli {

// Whether a BANK or an OUT names standard input or output: "-".
bool IsStandardStream(std::string_view name);
// Whether an OUT names standard output: "-", or the system's names for it,
// /dev/stdout and /dev/fd/1, which are written as "-" is: a file could not
// be put in their place.
bool IsStandardOutput(std::string_view output);
// How messages name a BANK: its path as ShownName shows it, or "standard
// input".
std::string InputName(const std::string& operand);

// Loads the BANK `operand` as sysex::LoadBankFile loads a file: whether it
// worked, and why not in `reason`; "-" takes the bytes of standard input,
// read once for every "-" of the call. A bank that does not look like an
// AN1x bank is told as TellIfForeign tells it.
[[nodiscard]] bool LoadInput(CAN1xEditDoc& bank, const std::string& operand, Console& console,
                             std::string& reason);
// The same for a session, whose paths come from the operands.
BreedingSession::BankReader InputReader(Console& console);

// Says on standard error, once for a bank just loaded, that it does not look
// like a bank of the synth's sounds (sound::ForeignReason): breeding from it
// gives noise, and what is shown of it means little. A session's loads read the first bank twice,
// so the breeding commands say it after each load.
void TellIfForeign(const CAN1xEditDoc& bank, const std::string& operand, Console& console);

// The bytes of standard input, as many as a bank or SysEx file may hold and
// one more where there are more (MoreThanAnyBank). Returns an empty
// string, or why they cannot be had.
[[nodiscard]] std::string StandardInputBytes(Console& console,
                                             const std::vector<std::uint8_t>*& bytes);
// Whether StandardInputBytes found more than that.
bool MoreThanAnyBank(const std::vector<std::uint8_t>& bytes);

} // namespace an1x::cli
