#include "cli/SoundCommands.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/Utf8Path.h"
#include "sound/GroupNames.h"
#include "sound/ParameterTable.h"
#include "sound/ShowLines.h"
#include "sound/ShownValue.h"
#include "sysex/BankFile.h"

#include <algorithm>
#include <memory>

namespace an1x::cli {
namespace {

using sound::Parameter;
using sound::SoundView;

// check's exit code when it found values outside the ranges.
constexpr int kExitOutOfRange = 1;

// Reads a bank; prints the failure and returns nothing when it cannot.
std::unique_ptr<CAN1xEditDoc> ReadBank(const std::string& path, std::ostream& err) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    if (!sysex::LoadBankFile(*bank, PathFromUtf8(path))) {
        FileError(err, path, bank->LastError());
        return nullptr;
    }
    return bank;
}

SoundView ViewAt(const CAN1xEditDoc& bank, int position) {
    return {bank.Sound(position - 1), bank.Supplement(position - 1)};
}

std::string TrimmedName(const SoundView& sound) {
    std::string name = sound.Name();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// A position that holds nothing at all, as a bank's unused slots do.
bool IsEmpty(const CAN1xEditDoc& bank, int slot) {
    const SoundRecord& sound = bank.Sound(slot);
    const SupplementRecord& supplement = bank.Supplement(slot);
    const auto zero = [](Byte byte) { return byte == 0; };
    return std::all_of(sound.begin(), sound.end(), zero) &&
           std::all_of(supplement.begin(), supplement.end(), zero);
}

// A name's first character outside the range, or a value outside it.
int OffendingValue(const SoundView& sound, const Parameter& parameter) {
    if (parameter.kind != sound::Kind::Name)
        return sound.Value(parameter);
    for (const char c : sound.Name()) {
        const auto code = static_cast<unsigned char>(c);
        if (code < parameter.min || code > parameter.max)
            return code;
    }
    return 0;
}

std::size_t CheckBank(const std::string& path, const CAN1xEditDoc& bank, std::ostream& out) {
    std::size_t found = 0;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (IsEmpty(bank, slot))
            continue;
        const SoundView sound = ViewAt(bank, slot + 1);
        for (const Parameter& parameter : sound::kParameters) {
            if (sound.InRange(parameter))
                continue;
            ++found;
            out << path << ": " << slot + 1 << ' ' << sound::PrintableText(TrimmedName(sound))
                << ": " << sound::FullName(parameter) << " = " << OffendingValue(sound, parameter)
                << " (range " << parameter.min << '-' << parameter.max << ")\n";
        }
    }
    return found;
}

} // namespace

int RunShow(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto bank = ReadBank(line.operands[0], err);
    if (!bank)
        return kExitFileError;
    const SoundView sound = ViewAt(*bank, *ParsePosition(line.operands[1]));
    if (!line.diff) {
        out << sound::ShowText(sound);
        return kExitSuccess;
    }
    const auto other = ReadBank(line.operands[2], err);
    if (!other)
        return kExitFileError;
    const SoundView otherSound = ViewAt(*other, *ParsePosition(line.operands[3]));
    for (const Parameter& parameter : sound::kParameters) {
        if (sound::StoredText(sound, parameter) == sound::StoredText(otherSound, parameter))
            continue;
        out << sound::DiffLine(sound, otherSound, parameter) << '\n';
    }
    return kExitSuccess;
}

int RunCheck(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::size_t found = 0;
    for (const std::string& path : line.operands) {
        const auto bank = ReadBank(path, err);
        if (!bank)
            return kExitFileError;
        found += CheckBank(path, *bank, out);
    }
    out << found << (found == 1 ? " value lies" : " values lie") << " outside the synth's ranges\n";
    return found == 0 ? kExitSuccess : kExitOutOfRange;
}

} // namespace an1x::cli
