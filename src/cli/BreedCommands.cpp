#include "cli/BreedCommands.h"

#include "breeding/BreedingSession.h"
#include "cli/Arguments.h"
#include "cli/BreedTool.h"
#include "cli/EnglishText.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/Utf8Path.h"
#include "sound/GroupNames.h"
#include "sound/PlayingControls.h"
#include "sysex/OpenedBankFile.h"

#include <array>
#include <sstream>
#include <string_view>

namespace an1x::cli {
namespace {

constexpr std::string_view kPitchAndSeed =
    "Each run starts as the desktop program does after it starts, so the same steps give the "
    "same children; OUT is a copy of the first bank's file with the sounds replaced.";

std::vector<std::string> Words(const std::string& joined) {
    std::istringstream stream(joined);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The help of --keep, with the words it takes from their own lists; `whose`
// says whose parts they are.
std::string KeepHelp(std::string_view whose) {
    return "keeps these parts of " + std::string(whose) +
           " in every child: a comma-separated list of the sections " +
           JoinedList(Words(SectionNames(" ")), "and") + " and the groups " +
           JoinedList(Words(sound::LockableGroupWords(" ")), "and") + " (both scenes)";
}

std::string_view CrossingKeepHelp() {
    static const std::string help = KeepHelp("the first parent");
    return help;
}

std::string_view MutationKeepHelp() {
    static const std::string help = KeepHelp("the sound");
    return help;
}

std::string_view MutationAbout() {
    static const std::string about =
        "Each parameter changes with probability --rate, and a chosen one always changes: a "
        "number by a step of up to --depth of its range either way, folded back into the range "
        "at its ends; a coarse pitch, with Adjust Pitch, by whole octaves; a list to another "
        "item; a Free EG track as a smooth curve. Never changed: the name, " +
        JoinedList(sound::PlayingControlNames(), "and") +
        ", nor any part that --keep names. Each child is named after its parent with its "
        "number at the end, each name its own. OUT is a copy of BANK's file with the sounds "
        "replaced.";
    return about;
}

BreedingOptions BreedingOptionsOf(const ParsedCall& call) {
    BreedingOptions options;
    options.SetKept(call.Get(kKeep, KeptParts{}));
    options.SetAmount(call.Get(kAmount, BreedingOptions::kFullAmount));
    options.SetWhole(call.Has(kWhole));
    return options;
}

// --rate and --depth replace the strength's own.
MutationStrength MutationStrengthOf(const ParsedCall& call) {
    MutationStrength strength = call.Get(kStrength, kDefaultStrength);
    strength.rate = call.Get(kRate, strength.rate);
    strength.depth = call.Get(kDepth, strength.depth);
    return strength;
}

BreedingSession NewSession(const ParsedCall& call, Console& console) {
    return BreedingSession(call.Get(kSeed, RandomSource::kDefaultStartValue), InputReader(console));
}

int LoadBank(BreedingSession& session, BankList list, const std::string& path, Console& console) {
    if (std::string reason; !session.LoadBank(list, PathFromUtf8(path), reason))
        return FileError(console.Err(), InputName(path), reason);
    TellIfForeign(session.Bank(list), path, console);
    return kExitSuccess;
}

// Refuses a run from a chosen position that holds no sound, naming the
// bank it lies in and the position as given.
int RefuseEmptyChoice(const BreedingSession& session, bool mutation,
                      const std::array<std::string, 2>& paths, Console& console) {
    const std::optional<BankList> empty = session.EmptyChoice(mutation);
    if (!empty)
        return kExitSuccess;
    const auto index = static_cast<std::size_t>(*empty == BankList::Second);
    console.Err() << "an1x-breed: " << InputName(paths[index]) << ": position "
                  << session.Selected(*empty) + 1 << " holds no sound\n";
    return kExitFileError;
}

// Loads the parents as the window's two "..." buttons would. Returns the exit
// code of a failure, or kExitSuccess.
int LoadParents(BreedingSession& session, const ParsedCall& call, Console& console) {
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank1), console))
        return code;
    return LoadBank(session, BankList::Second, *call.Get(kBank2), console);
}

// Every run is given what it needs: the parser has checked the positions and
// the loads have worked. A step the session still refuses is a fault of this
// tool, said as such; nothing is written.
int Refused(const ParsedCall& call, std::string_view step, Console& console) {
    console.Err() << "an1x-breed: " << call.Command().name << ": the loaded banks could not be "
                  << step << '\n';
    return kExitFileError;
}

int SaveOffspring(BreedingSession& session, const ParsedCall& call, Console& console) {
    const std::string output = *call.Get(kOutput);
    return WriteOutput(session.Bank(BankList::Offspring), call, OutputName(output), {}, console);
}

// How many children of a chemical run came from a position that holds no
// sound, when some did.
void TellEmptyPositions(const BreedingSession& session, Console& console) {
    const int count = session.Origins() ? session.Origins()->ChildrenOfEmptyPositions() : 0;
    if (count == 0)
        return;
    console.Err() << "an1x-breed: " << Counted(static_cast<std::size_t>(count), "child", "children")
                  << (count == 1 ? " comes" : " come")
                  << " from a position that holds no sound in one bank or both\n";
}

int BreedAndSave(BreedingSession& session, const ParsedCall& call, Console& console) {
    session.SetOptions(BreedingOptionsOf(call));
    if (const int code =
            RefuseEmptyChoice(session, false, {*call.Get(kBank1), *call.Get(kBank2)}, console))
        return code;
    if (!session.Generate(!call.Has(kNoPitch)))
        return Refused(call, "bred", console);
    if (session.Chemical())
        TellEmptyPositions(session, console);
    return SaveOffspring(session, call, console);
}

int RunClassic(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadParents(session, call, console))
        return code;
    session.Select(BankList::First, *call.Get(kPos1) - 1);
    session.Select(BankList::Second, *call.Get(kPos2) - 1);
    return BreedAndSave(session, call, console);
}

int RunChemical(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadParents(session, call, console))
        return code;
    session.SetChemical(true);
    // The position given is the one selected, as in the window.
    for (const auto& [option, list] :
         {std::pair{&kDisperse1, BankList::First}, std::pair{&kDisperse2, BankList::Second}}) {
        if (const std::optional<int> position = call.Get(*option)) {
            session.Select(list, *position - 1);
            if (!session.Disperse(list))
                return Refused(call, "dispersed", console);
        }
    }
    return BreedAndSave(session, call, console);
}

int RunMutate(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank), console))
        return code;
    session.Select(BankList::First, *call.Get(kPos) - 1);
    if (const int code = RefuseEmptyChoice(session, true, {*call.Get(kBank), {}}, console))
        return code;
    session.SetOptions(BreedingOptionsOf(call));
    session.SetMutationStrength(MutationStrengthOf(call));
    if (!session.Mutate(!call.Has(kNoPitch)))
        return Refused(call, "mutated", console);
    return SaveOffspring(session, call, console);
}

SoundCopy SoundAt(const CAN1xEditDoc& bank, int position) {
    return {bank.Sound(position - 1), bank.Supplement(position - 1)};
}

int RunClimb(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank), console))
        return code;
    const CAN1xEditDoc& bank = session.Bank(BankList::First);
    ClimbPicks picks;
    const std::vector<int> positions = call.Get(kPicks).value_or(std::vector<int>{});
    for (const int position : positions)
        picks.chosen.push_back(SoundAt(bank, position));
    if (const std::optional<int> previous = call.Get(kPrevious))
        picks.previous = SoundAt(bank, *previous);
    session.SetOptions(BreedingOptionsOf(call));
    if (!session.Climb(picks))
        return Refused(call, "climbed", console);
    return SaveOffspring(session, call, console);
}

int RunConstrict(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank), console))
        return code;
    session.ListAsRound(session.Bank(BankList::First));
    const std::vector<int> drop = call.Get(kDrop).value_or(std::vector<int>{});
    for (const int position : drop)
        session.MarkDrop(position - 1, true);
    session.SetOptions(BreedingOptionsOf(call));
    if (!session.Constrict(call.Get(kMutation, 0)))
        return Refused(call, "constricted", console);
    return SaveOffspring(session, call, console);
}

std::string CheckConstrict(const ParsedCall& call) {
    if (const std::optional<std::vector<int>> drop = call.Get(kDrop);
        drop && drop->size() >= bankfile::kSlotCount)
        return "--drop must leave at least one sound to breed from";
    return CheckDeviceForSysexOutput(call);
}

} // namespace

std::string CheckDeviceForSysexOutput(const ParsedCall& call) {
    const std::string* output = call.OptionText(kOutput.name);
    if (call.OptionText(kDevice.name) && !(output && sysex::HasSysexName(PathFromUtf8(*output))))
        return "--device applies only to an OUT ending in .syx";
    return {};
}

CommandSpec ClassicCommand() {
    return {.name = "classic",
            .summary = "crosses sound POS1 of BANK1 with sound POS2 of BANK2 128 times",
            .operands = {One(kBank1), One(kPos1), One(kBank2), One(kPos2)},
            .options = {Require(kOutput), Accept(kNoPitch), Accept(kSeed),
                        Accept(kKeep, CrossingKeepHelp()), Accept(kAmount), Accept(kWhole),
                        Accept(kDevice)},
            .about = kPitchAndSeed,
            .check = CheckDeviceForSysexOutput,
            .run = RunClassic};
}

CommandSpec ChemicalCommand() {
    return {.name = "chemical",
            .summary = "crosses position i of BANK1 with position i of BANK2, for each i",
            .operands = {One(kBank1), One(kBank2)},
            .options = {Require(kOutput), Accept(kDisperse1), Accept(kDisperse2), Accept(kNoPitch),
                        Accept(kSeed), Accept(kKeep, CrossingKeepHelp()), Accept(kAmount),
                        Accept(kWhole), Accept(kDevice)},
            .about = kPitchAndSeed,
            .check = CheckDeviceForSysexOutput,
            .run = RunChemical};
}

CommandSpec MutateCommand() {
    return {.name = "mutate",
            .summary = "makes 128 variations of the sound at POS of BANK",
            .operands = {One(kBank), One(kPos)},
            .options = {Require(kOutput), Accept(kStrength), Accept(kRate), Accept(kDepth),
                        Accept(kKeep, MutationKeepHelp()), Accept(kNoPitch), Accept(kSeed),
                        Accept(kDevice)},
            .about = MutationAbout(),
            .check = CheckDeviceForSysexOutput,
            .run = RunMutate};
}

} // namespace an1x::cli

namespace an1x::cli {

CommandSpec ClimbCommand() {
    return {.name = "climb",
            .summary = "breeds the next round of 128 children from up to three picks in BANK",
            .operands = {One(kBank)},
            .options = {Require(kPicks), Accept(kPrevious),
                        Accept(kKeep, "keeps these parts of the pick each child grows from, as "
                                      "classic's --keep names them"),
                        Accept(kSeed), Require(kOutput), Accept(kDevice)},
            .about =
                "The children come in eight blocks of sixteen recipes, shuffled within each "
                "block, each block mutated a little more than the last (1 to 20 percent), so "
                "that the top of the list stays closest to the picks. With three picks the "
                "recipes are A+B, A+C, A+(B+C), B+C, A-B, A-C, B-A, C-A, B-C, C-B, A-Z, B-Z, "
                "C-Z, A, B and C: X+Y draws each number between X and three quarters of the way "
                "to Y and takes a list item from Y now and then; X-Y draws each number between X "
                "and a point as far beyond X, away from Y, and keeps X's lists; X alone is X "
                "mutated. Two picks use A+B, B+A, A-B, B-A, A-Z, B-Z, A and B at several "
                "strengths, one pick A at rising strength and A-Z. Without --previous, each "
                "recipe with Z moves towards A instead.\n\n"
                "Recipes work on whole parameters: a two-byte number is one value, a list comes "
                "whole, each effect's parameters come with its type, and the name and the "
                "controls a player relies on stay the pick's. Each child keeps the name of the "
                "pick it grows from (X). OUT is a copy of BANK's file with the sounds "
                "replaced; the same steps give the same bytes as the desktop program's Climb.",
            .check = CheckDeviceForSysexOutput,
            .run = RunClimb};
}

CommandSpec ConstrictCommand() {
    return {.name = "constrict",
            .summary = "replaces the sounds at --drop in BANK by crossings of those left",
            .operands = {One(kBank)},
            .options = {Require(kDrop), Accept(kMutation),
                        Accept(kKeep, "keeps these parts of the first sound of each crossing, "
                                      "as classic's --keep names them"),
                        Accept(kSeed), Require(kOutput), Accept(kDevice)},
            .about = "Each dropped sound becomes a crossing of two sounds drawn from those left: "
                     "each number between the first and three quarters of the way to the "
                     "second, lists whole. The sounds left stay as they are, so that rounds of "
                     "constriction turn a bank into one sound and its relatives. OUT is a copy "
                     "of BANK's file with the sounds replaced.",
            .check = CheckConstrict,
            .run = RunConstrict};
}

} // namespace an1x::cli
