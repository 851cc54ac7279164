#include "cli/BreedCommands.h"

#include "bank/CAN1xEditDoc.h"
#include "bank/ListEntry.h"
#include "breeding/BreedingRun.h"
#include "cli/BankInfo.h"
#include "cli/BreedTool.h"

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

// The desktop program's state right after its set-up.
struct Session {
    explicit Session(std::uint64_t seed) : random(seed) {
        ResetOrder(order1);
        ResetOrder(order2);
    }

    CAN1xEditDoc bank1;
    CAN1xEditDoc bank2;
    CAN1xEditDoc offspring;
    PopulationOrder order1{};
    PopulationOrder order2{};
    BreedingFlags flags;
    RandomSource random;
};

// Loads the parents as the window's two "..." buttons would. Returns the exit
// code of a failure, or kExitSuccess.
int LoadParents(Session& session, const std::string& bank1Path, const std::string& bank2Path,
                std::ostream& err) {
    if (!session.bank1.Load(bank1Path))
        return FileError(err, bank1Path, session.bank1.LastError());
    if (!session.offspring.Load(bank1Path))
        return FileError(err, bank1Path, session.offspring.LastError());
    session.flags.bank1Loaded = 1;
    if (!session.bank2.Load(bank2Path))
        return FileError(err, bank2Path, session.bank2.LastError());
    session.flags.bank2Loaded = 1;
    return kExitSuccess;
}

int BreedAndSave(Session& session, const CommandLine& line, int selected1, int selected2,
                 std::ostream& err) {
    Generate({session.bank1, session.bank2, session.offspring}, session.order1, session.order2,
             session.flags, selected1, selected2, line.adjustPitch, session.random,
             BreedingOptionsOf(line));
    if (!session.offspring.Save(*line.output))
        return FileError(err, *line.output, session.offspring.LastError());
    return kExitSuccess;
}

} // namespace

int FileError(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "an1x-breed: " << path << ": Error Opening File (" << reason << ")\n";
    return kExitFileError;
}

int RunList(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (!bank->Load(path))
        return FileError(err, path, bank->LastError());
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        out << Printable(ListEntryText(*bank, slot)) << '\n';
    return kExitSuccess;
}

int RunInfo(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (!bank->Load(path))
        return FileError(err, path, bank->LastError());
    if (const std::string reason = PrintBankInfo(path, out); !reason.empty())
        return FileError(err, path, reason);
    return kExitSuccess;
}

int RunClassic(const CommandLine& line, std::ostream&, std::ostream& err) {
    const auto session = std::make_unique<Session>(line.seed);
    if (const int code = LoadParents(*session, line.operands[0], line.operands[2], err))
        return code;
    const int selected1 = *ParsePosition(line.operands[1]) - 1;
    const int selected2 = *ParsePosition(line.operands[3]) - 1;
    return BreedAndSave(*session, line, selected1, selected2, err);
}

int RunChemical(const CommandLine& line, std::ostream&, std::ostream& err) {
    const auto session = std::make_unique<Session>(line.seed);
    if (const int code = LoadParents(*session, line.operands[0], line.operands[1], err))
        return code;
    session->flags.chemical = 1;
    if (line.disperse1)
        Disperse(session->order1, *line.disperse1 - 1, session->random);
    if (line.disperse2)
        Disperse(session->order2, *line.disperse2 - 1, session->random);
    return BreedAndSave(*session, line, kNoSelection, kNoSelection, err);
}

} // namespace an1x::cli
