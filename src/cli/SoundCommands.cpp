/*
 * Prints, compares and checks the values of sounds by going through sound::kParameters over views
 * of a bank's records. Both commands read through ReadBank, which has already printed the reason
 * when it returns null, so its callers only choose an exit code. Positions count from 1 in what
 * the user types and reads and from 0 in the bank; ViewAt turns one into the other. show --diff
 * and check use 0, 1 and 2, so that a finding can be told from trouble.
 */
#include "cli/SoundCommands.h"

#include "bank/CAN1xEditDoc.h"
#include "cli/Arguments.h"
#include "cli/BreedTool.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "sound/GroupNames.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/ShowLines.h"
#include "sound/ShownValue.h"

#include <algorithm>
#include <memory>

namespace an1x::cli {
namespace {

using sound::Parameter;
using sound::SoundView;

// check's exit codes: values outside the ranges, or a bank it could not
// read; show --diff's when the sounds differ, or on trouble, as diff has them.
constexpr int kExitOutOfRange = 1;
constexpr int kExitCheckTrouble = 2;
constexpr int kExitDiffers = 1;
constexpr int kExitDiffTrouble = 2;

// Reads a bank; prints the failure and returns nothing when it cannot.
std::unique_ptr<CAN1xEditDoc> ReadBank(const std::string& path, Console& console) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason)) {
        FileError(console.Err(), InputName(path), reason);
        return nullptr;
    }
    return bank;
}

// `position` counts from 1, so position 1 is record 0. The sound and its supplement have to come
// from the same index.
SoundView ViewAt(const CAN1xEditDoc& bank, int position) {
    return {bank.Sound(position - 1), bank.Supplement(position - 1)};
}

std::string TrimmedName(const SoundView& sound) {
    std::string name = sound.Name();
    // For a name of spaces only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole name is erased. "Bass  " keeps its first four characters.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// A position that holds nothing at all, as a bank's unused slots do.
bool IsEmpty(const CAN1xEditDoc& bank, int slot) {
    const SoundRecord& sound = bank.Sound(slot);
    const SupplementRecord& supplement = bank.Supplement(slot);
    const auto zero = [](Byte byte) { return byte == 0; };
    // Both records have to be zero: a slot whose sound is blank but whose supplement holds
    // something is still checked.
    return std::all_of(sound.begin(), sound.end(), zero) &&
           std::all_of(supplement.begin(), supplement.end(), zero);
}

// A name's first character outside the range, or a value outside it.
int OffendingValue(const SoundView& sound, const Parameter& parameter) {
    // Meant for a parameter that InRange has refused. A name is not one number, so the code of its
    // first bad character stands for it: a tab is told as 9 where the minimum is 32. A name
    // without a bad character would give 0.
    if (parameter.kind != sound::Kind::Name)
        return sound.Value(parameter);
    for (const char c : sound.Name()) {
        const auto code = static_cast<unsigned char>(c);
        if (code < parameter.min || code > parameter.max)
            return code;
    }
    return 0;
}

// " (range 0-2 for phaser)": the range that the sound's own leaders give.
std::string RangeText(const SoundView& sound, const Parameter& parameter) {
    const sound::Meaning meaning = sound::MeaningIn(sound, parameter);
    const std::string_view source = sound::MeaningSource(sound, parameter);
    std::string text = " (range " + std::to_string(meaning.min) + '-' + std::to_string(meaning.max);
    // Without a source the range stands alone, as in " (range 0-127)".
    if (!source.empty())
        text.append(" for ").append(source);
    return text + ')';
}

// Prints a line for each value outside its range and returns how many there were, which RunCheck
// adds up over the banks.
std::size_t CheckBank(const std::string& path, const CAN1xEditDoc& bank, std::ostream& out) {
    std::size_t found = 0;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        if (IsEmpty(bank, slot))
            continue;
        // ViewAt takes a position, so the slot goes in with 1 added, the same number that the
        // printed line shows.
        const SoundView sound = ViewAt(bank, slot + 1);
        for (const Parameter& parameter : sound::kParameters) {
            if (sound.InRange(parameter))
                continue;
            ++found;
            out << InputName(path) << ": " << slot + 1 << ' '
                << sound::PrintableText(TrimmedName(sound)) << ": " << sound::FullName(parameter)
                << " = " << OffendingValue(sound, parameter) << RangeText(sound, parameter) << '\n';
        }
    }
    return found;
}

// Serves both RunShow, when the first bank cannot be read, and the command's troubleExit, so that
// --diff keeps 1 for sounds that differ.
int ShowTrouble(const ParsedCall& call) {
    return call.Has(kDiff) ? kExitDiffTrouble : kExitFileError;
}

// Relies on CheckShow: with --diff, BANK2 and POS2 are both there to be dereferenced. The second
// bank is read only after the first was read and --diff was seen.
int RunShow(const ParsedCall& call, Console& console) {
    const auto bank = ReadBank(*call.Get(kBank), console);
    if (!bank)
        return ShowTrouble(call);
    std::ostream& out = console.Out();
    const SoundView sound = ViewAt(*bank, *call.Get(kPos));
    if (!call.Has(kDiff)) {
        out << sound::ShowText(sound);
        return kExitSuccess;
    }
    const auto other = ReadBank(*call.Get(kBank2), console);
    if (!other)
        return kExitDiffTrouble;
    const SoundView otherSound = ViewAt(*other, *call.Get(kPos2));
    bool differ = false;
    for (const Parameter& parameter : sound::kParameters) {
        // Compares the stored texts, not the shown ones, and a single unequal parameter is enough
        // for exit code 1.
        if (sound::StoredText(sound, parameter) == sound::StoredText(otherSound, parameter))
            continue;
        differ = true;
        out << sound::DiffLine(sound, otherSound, parameter) << '\n';
    }
    return differ ? kExitDiffers : kExitSuccess;
}

// Lets through only BANK POS without --diff, or all four operands with it. "show --diff A 1 B"
// passes the first two tests and is stopped by the third, because POS2 is absent.
std::string CheckShow(const ParsedCall& call) {
    const bool compared = call.OperandText(kBank2.name) != nullptr;
    if (call.Has(kDiff) && !compared)
        return "show --diff takes BANK POS BANK2 POS2";
    if (!call.Has(kDiff) && compared)
        return "show takes BANK2 POS2 only with --diff";
    if (compared && !call.OperandText(kPos2.name))
        return "show --diff takes BANK POS BANK2 POS2";
    return {};
}

int CheckTrouble(const ParsedCall&) {
    return kExitCheckTrouble;
}

// Trouble outweighs findings: with three values outside and one bank unread the exit code is 2,
// not 1, though the three were printed and counted.
int RunCheck(const ParsedCall& call, Console& console) {
    std::size_t found = 0;
    std::size_t unread = 0;
    // Each bank that cannot be read is named on standard error; the others
    // are still checked.
    for (const std::string& path : call.All(kBank.name)) {
        const auto bank = ReadBank(path, console);
        if (!bank) {
            ++unread;
            continue;
        }
        found += CheckBank(path, *bank, console.Out());
    }
    // Printed in every case, even for 0 values or when no bank could be read; the count covers
    // only the banks that were.
    console.Out() << found << (found == 1 ? " value lies" : " values lie")
                  << " outside the synth's ranges\n";
    if (unread > 0)
        return kExitCheckTrouble;
    return found == 0 ? kExitSuccess : kExitOutOfRange;
}

} // namespace

// The optional operands are tied to --diff here, and CheckShow makes sure that they come together.
// troubleExit is a function of the call because the code depends on --diff.
CommandSpec ShowCommand() {
    return {.name = "show",
            .summary = "prints the parameters of the sound at POS of BANK, one a line",
            .operands = {One(kBank), One(kPos),
                         OptionalWith(kDiff, kBank2,
                                      "with --diff: the bank of the sound to compare with"),
                         OptionalWith(kDiff, kPos2, "with --diff: its position in BANK2")},
            .options = {Accept(kDiff)},
            .about =
                "Each line holds OFFSET, GROUP, NAME, VALUE and SHOWN (the value as the "
                "synth shows it, an effect's parameter by its type's own name, as in "
                "\"Stage: 6\"), separated by tabs, in the order the sound stores them. "
                "With --diff, exits with 0 when the sounds are the same, 1 when they "
                "differ, 2 on trouble (a bank that cannot be read, output that cannot be written).",
            .check = CheckShow,
            .run = RunShow,
            .troubleExit = ShowTrouble};
}

// OneOrMore(kBank) means that RunCheck has at least one path to go through, so no usage check of
// its own is set.
CommandSpec CheckCommand() {
    return {.name = "check",
            .summary = "lists every value of each BANK outside the synth's ranges",
            .operands = {OneOrMore(kBank)},
            .options = {},
            .about = "One line a value, then their count; each range is the one the sound's own "
                     "types give it, and a parameter its type does not use is never reported. "
                     "Positions that hold no sound at all are not checked. A bank that cannot be "
                     "read is named and the others are still checked. Exits with 0 when there "
                     "are no values outside, 1 when there are some, 2 when a bank could not be "
                     "read, the list could not be written, or on a usage error.",
            .run = RunCheck,
            .troubleExit = CheckTrouble};
}

} // namespace an1x::cli
