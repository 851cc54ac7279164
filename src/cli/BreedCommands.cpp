#include "cli/BreedCommands.h"

#include "bank/CAN1xEditDoc.h"
#include "bank/ListEntry.h"
#include "breeding/BreedingSession.h"
#include "cli/BankInfo.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/SysexInfo.h"
#include "cli/Utf8Path.h"
#include "sysex/BankFile.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SysexBank.h"

#include <memory>

namespace an1x::cli {
namespace {

// A name byte that is a control character would break the one-entry-a-line
// output that scripts rely on, so it is shown as a dot.
std::string Printable(std::string entry) {
    for (char& c : entry)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '.';
    return entry;
}

// Loads the parents as the window's two "..." buttons would. Returns the exit
// code of a failure, or kExitSuccess.
int LoadParents(BreedingSession& session, const std::string& bank1Path,
                const std::string& bank2Path, std::ostream& err) {
    std::string reason;
    if (!session.LoadBank(BankList::First, PathFromUtf8(bank1Path), reason))
        return FileError(err, bank1Path, reason);
    if (!session.LoadBank(BankList::Second, PathFromUtf8(bank2Path), reason))
        return FileError(err, bank2Path, reason);
    return kExitSuccess;
}

int SaveOffspring(BreedingSession& session, const CommandLine& line, std::ostream& err) {
    return WriteOutput(session.Bank(BankList::Offspring), line, *line.output, {}, err);
}

// What `info` prints of a SysEx file, read once.
std::string PrintSysexFile(sysex::OpenedBankFile& file, std::ostream& out) {
    std::vector<std::uint8_t> bytes;
    if (std::string reason; !file.ReadSysex(bytes, reason))
        return reason;
    std::string reason;
    const std::optional<sysex::SysexBank> bank = sysex::ReadSysexBank(bytes, reason);
    if (!bank)
        return reason;
    PrintSysexInfo(bytes.size(), *bank, out);
    return {};
}

int BreedAndSave(BreedingSession& session, const CommandLine& line, std::ostream& err) {
    session.SetOptions(BreedingOptionsOf(line));
    session.Generate(line.adjustPitch);
    return SaveOffspring(session, line, err);
}

// A SysEx file that holds fewer voices than it was asked for says so: the
// positions that hold no sound are left out.
void ReportLeftOut(const CAN1xEditDoc& bank, const sysex::SysexVoices& voices,
                   const std::string& output, std::ostream& err) {
    if (!sysex::HasSysexName(PathFromUtf8(output)) || voices.count == 1)
        return;
    const ChosenVoices chosen = ChooseVoices(bank, std::nullopt);
    if (const std::string leftOut = LeftOutText(chosen, "left out"); !leftOut.empty())
        err << "an1x-breed: " << output << ": " << VoicesAndDestination(chosen) << "; " << leftOut
            << '\n';
}

} // namespace

int FileError(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "an1x-breed: " << path << ": Error Opening File (" << reason << ")\n";
    return kExitFileError;
}

int WriteOutput(const CAN1xEditDoc& bank, const CommandLine& line, const std::string& source,
                sysex::SysexVoices voices, std::ostream& err) {
    voices.device = line.device.value_or(sysex::kDefaultDevice);
    std::string reason;
    switch (sysex::SaveBankFile(bank, PathFromUtf8(*line.output), voices, reason)) {
    case sysex::SaveOutcome::kSaved:
        ReportLeftOut(bank, voices, *line.output, err);
        return kExitSuccess;
    case sysex::SaveOutcome::kCannotSendAsSysex:
        err << "an1x-breed: " << source << ": " << sysex::CannotSendAsSysex(reason) << '\n';
        return kExitFileError;
    case sysex::SaveOutcome::kFileError:
        break;
    }
    return FileError(err, *line.output, reason);
}

int RunList(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !sysex::LoadBankFile(*bank, PathFromUtf8(path), reason))
        return FileError(err, path, reason);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        out << Printable(ListEntryText(*bank, slot)) << '\n';
    return kExitSuccess;
}

int RunInfo(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& path = line.operands[0];
    // Opened and read once, so that a pipe tells all it holds.
    sysex::OpenedBankFile file;
    std::string reason;
    if (file.Open(PathFromUtf8(path), PipeUse::kRead, reason))
        reason = file.IsSysex() ? PrintSysexFile(file, out) : PrintBankInfo(file.Stream(), out);
    if (!reason.empty())
        return FileError(err, path, reason);
    return kExitSuccess;
}

int RunClassic(const CommandLine& line, std::ostream&, std::ostream& err) {
    BreedingSession session(line.seed, sysex::LoadBankFile);
    if (const int code = LoadParents(session, line.operands[0], line.operands[2], err))
        return code;
    session.Select(BankList::First, *ParsePosition(line.operands[1]) - 1);
    session.Select(BankList::Second, *ParsePosition(line.operands[3]) - 1);
    return BreedAndSave(session, line, err);
}

int RunChemical(const CommandLine& line, std::ostream&, std::ostream& err) {
    BreedingSession session(line.seed, sysex::LoadBankFile);
    if (const int code = LoadParents(session, line.operands[0], line.operands[1], err))
        return code;
    session.SetChemical(true);
    // The position given is the one selected, as in the window.
    if (line.disperse1) {
        session.Select(BankList::First, *line.disperse1 - 1);
        session.Disperse(BankList::First);
    }
    if (line.disperse2) {
        session.Select(BankList::Second, *line.disperse2 - 1);
        session.Disperse(BankList::Second);
    }
    return BreedAndSave(session, line, err);
}

int RunMutate(const CommandLine& line, std::ostream&, std::ostream& err) {
    BreedingSession session(line.seed, sysex::LoadBankFile);
    const std::string& path = line.operands[0];
    if (std::string reason; !session.LoadBank(BankList::First, PathFromUtf8(path), reason))
        return FileError(err, path, reason);
    session.Select(BankList::First, *ParsePosition(line.operands[1]) - 1);
    session.SetOptions(BreedingOptionsOf(line));
    session.SetMutationStrength(MutationStrengthOf(line));
    session.Mutate(line.adjustPitch);
    return SaveOffspring(session, line, err);
}

} // namespace an1x::cli
