/*
 * Runs the commands that breed sounds: classic, chemical, mutate, climb and constrict. Each
 * handler makes a new BreedingSession, loads one or two banks into it, makes its choices, sets the
 * options, runs a single breeding step and saves the Offspring bank. Loading comes first because
 * positions and picks are checked against the loaded banks. A step that fails returns its exit
 * code at once, before OUT is written. Positions count from 1 on the command line and from 0 in
 * the session, so the handlers subtract one on the way in.
 */
#include "cli/BreedCommands.h"

#include "bank/AtomicFile.h"
#include "bank/CsvField.h"
#include "bank/HeldSounds.h"
#include "breeding/crossing/SoundFingerprint.h"
#include "breeding/session/BreedingSession.h"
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

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string_view>

namespace an1x::cli {
namespace {

constexpr std::string_view kPitchAndSeed =
    "Each run starts as the desktop program does after it starts, so the same steps give the "
    "same children; OUT is a copy of the first bank's file with the sounds replaced.";

// Splits at white space, so a run of spaces gives no empty word. It takes apart the name lists
// that come joined by spaces, so that JoinedList can put them into a sentence.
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

// The text is a static local because a view is returned: the string has to outlive the call, and a
// view of a temporary would dangle. It is built at the first call.
std::string_view CrossingKeepHelp() {
    static const std::string help = KeepHelp("the first parent");
    return help;
}

std::string_view MutationKeepHelp() {
    static const std::string help = KeepHelp("the sound");
    return help;
}

// Static for the same reason as the --keep texts. The names of the controls that never change come
// from PlayingControlNames, so this help follows that list.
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

// --rate and --depth replace the strength's own.
MutationStrength MutationStrengthOf(const ParsedCall& call) {
    // The strength is read first so that its own rate and depth can be the fallbacks below. With
    // --rate alone, the depth of the chosen strength stays.
    MutationStrength strength = call.Get(kStrength, kDefaultStrength);
    strength.rate = call.Get(kRate, strength.rate);
    strength.depth = call.Get(kDepth, strength.depth);
    return strength;
}

// Without --seed the session starts from the fixed default value, which is what makes two runs
// with the same arguments give the same children.
BreedingSession NewSession(const ParsedCall& call, Console& console) {
    return BreedingSession(call.Get(kSeed, RandomSource::kDefaultStartValue), InputReader(console));
}

// Returns an exit code rather than a bool, so that handlers can pass a failure straight on.
// TellIfForeign looks at the loaded bank and so comes after the load; it does not change the exit
// code.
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
    // Holds the list whose selected position is empty, or nothing when the choice is good. The
    // selections must be made before this is asked.
    const std::optional<BankList> empty = session.EmptyChoice(mutation);
    if (!empty)
        return kExitSuccess;
    // The comparison gives 0 for the first bank and 1 for the second, which picks the path to
    // name. RunMutate leaves the second path empty, as it loads only the first bank.
    const auto index = static_cast<std::size_t>(*empty == BankList::Second);
    console.Err() << "an1x-breed: " << InputName(paths[index]) << ": position "
                  << session.Selected(*empty) + 1 << " holds no sound\n";
    return kExitFileError;
}

// Loads the parents as the window's two "..." buttons would. Returns the exit
// code of a failure, or kExitSuccess.
int LoadParents(BreedingSession& session, const ParsedCall& call, Console& console) {
    // The code itself is the condition here and in the handlers, which relies on kExitSuccess
    // being zero.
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

// The last step of the five handlers, to be called only after the breeding step has succeeded,
// since it writes whatever the Offspring bank holds. OUT is dereferenced without a test, so the
// commands must declare it with Require.
int SaveOffspring(BreedingSession& session, const ParsedCall& call, Console& console) {
    const std::string output = *call.Get(kOutput);
    return WriteOutput(session.Bank(BankList::Offspring), call, OutputName(output), {}, console);
}

// How many children of a chemical run came from a position that holds no
// sound, when some did.
void TellEmptyPositions(const BreedingSession& session, Console& console) {
    // A session without origins counts as zero, and nothing is told. The message is a notice only:
    // the run goes on and the bank is saved.
    const int count = session.Origins() ? session.Origins()->ChildrenOfEmptyPositions() : 0;
    if (count == 0)
        return;
    console.Err() << "an1x-breed: " << Counted(static_cast<std::size_t>(count), "child", "children")
                  << (count == 1 ? " comes" : " come")
                  << " from a position that holds no sound in one bank or both\n";
}

// The common end of classic and chemical. Both have made their selections by now, and chemical has
// also switched its mode and dispersed, so EmptyChoice judges the state that Generate will work
// from.
int BreedAndSave(BreedingSession& session, const ParsedCall& call, Console& console) {
    session.SetOptions(BreedingOptionsOf(call));
    if (const int code =
            RefuseEmptyChoice(session, false, {*call.Get(kBank1), *call.Get(kBank2)}, console))
        return code;
    // Generate is told whether to adjust the pitch, the opposite of what the flag says, hence the
    // negation; the other breeding steps take it the same way.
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
    // Position 1 of the command line is slot 0 of the session, and position 128 is slot 127.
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
        // A bank whose option is absent is not dispersed. Where one is given, the selection has to
        // come first, because Disperse is told only the list and not the position: a value of 5
        // selects slot 4 and then disperses that bank.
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
    // Asked before the options are set and the mutation runs, so that an empty position is
    // reported as a matter of the input and not through Refused, which speaks of a fault in the
    // tool.
    if (const int code = RefuseEmptyChoice(session, true, {*call.Get(kBank), {}}, console))
        return code;
    session.SetOptions(BreedingOptionsOf(call));
    session.SetMutationStrength(MutationStrengthOf(call));
    if (!session.Mutate(!call.Has(kNoPitch)))
        return Refused(call, "mutated", console);
    return SaveOffspring(session, call, console);
}

// Takes a position that counts from 1, unlike HoldsSound, which takes a slot from 0. A caller that
// has a slot must add one.
SoundCopy SoundAt(const CAN1xEditDoc& bank, int position) {
    return {bank.Sound(position - 1), bank.Supplement(position - 1)};
}

// The position comes as text, so that one taken from --previous is printed as it was typed.
int NoSound(const std::string& path, const std::string& position, Console& console) {
    console.Err() << "an1x-breed: " << InputName(path) << ": position " << position
                  << " holds no sound\n";
    return kExitFileError;
}

// A pick as the command line names it, and its sound.
struct GivenPick {
    // Kept for messages and for the report, which name a pick by this text and not by its slot.
    std::string place; // "3", or "round1.an1:5" for --previous in another bank
    SoundCopy sound;
};

// The picks the round climbs from, each distinct (a repeat is told and
// left out), or the exit code of a failure.
int ReadPicks(const ParsedCall& call, const CAN1xEditDoc& bank, std::vector<GivenPick>& picks,
              Console& console) {
    const std::string path = *call.Get(kBank);
    for (const int position : call.Get(kPicks).value_or(std::vector<int>{})) {
        if (!HoldsSound(bank, position - 1))
            return NoSound(path, std::to_string(position), console);
        const SoundCopy sound = SoundAt(bank, position);
        // Compares the sounds and not the positions, so two positions with equal sounds count as a
        // repeat. With picks 3, 7 and 9 where 7 holds the sound of 3, the list ends as 3 and 9,
        // and the message names 3 as the place already taken.
        const auto same = std::ranges::find_if(
            picks, [&sound](const GivenPick& pick) { return SameSound(pick.sound, sound); });
        if (same != picks.end()) {
            console.Err() << "an1x-breed: position " << position << " holds the same sound as "
                          << same->place << ": climbing from them as one pick\n";
            continue;
        }
        picks.push_back({std::to_string(position), sound});
    }
    return kExitSuccess;
}

// --previous: a position in BANK, or FILE:POS.
int ReadPrevious(const ParsedCall& call, const CAN1xEditDoc& bank,
                 std::optional<GivenPick>& previous, Console& console) {
    const std::optional<std::string> place = call.Get(kPrevious);
    if (!place)
        return kExitSuccess;
    // The last colon is the one that counts, so a path may hold colons itself: "C:\b.an1:5" gives
    // the path "C:\b.an1" and the position "5". Text without a colon is a position in BANK.
    const std::size_t colon = place->rfind(':');
    const std::string position = colon == std::string::npos ? *place : place->substr(colon + 1);
    // The result of ReadPosition is used without a test, which relies on the option's value having
    // been checked when the command line was parsed.
    const int slot = *ReadPosition(position) - 1;
    const auto other = std::make_unique<CAN1xEditDoc>();
    // Points at BANK until another file has been loaded, so that the check and the copy below are
    // the same for both forms. The document in `other` must live until the sound has been taken
    // from it.
    const CAN1xEditDoc* from = &bank;
    std::string path = *call.Get(kBank);
    if (colon != std::string::npos) {
        path = place->substr(0, colon);
        if (std::string reason; !LoadInput(*other, path, console, reason))
            return FileError(console.Err(), InputName(path), reason);
        from = other.get();
    }
    if (!HoldsSound(*from, slot))
        return NoSound(path, position, console);
    previous = GivenPick{*place, SoundAt(*from, slot + 1)};
    return kExitSuccess;
}

// The report: a row per child, its recipe and the picks it grew from.
std::string ClimbReport(const RoundRecipes& recipes, const std::vector<GivenPick>& picks,
                        const std::optional<GivenPick>& previous) {
    // Z stands for the sound of --previous; the other picks are indices into `picks`. That list
    // must therefore have the order and the distinct sounds the session climbed from, and
    // `previous` must be set whenever a recipe uses Z.
    const auto place = [&](Pick pick) {
        return pick == Pick::Z ? previous->place : picks[static_cast<std::size_t>(pick)].place;
    };
    std::string report = "position,recipe,picks\n";
    for (std::size_t slot = 0; slot < recipes.size(); ++slot) {
        const Recipe& recipe = recipes[slot].recipe;
        std::string from = place(recipe.x);
        // A mutation names only the pick it starts from, other recipes a second one, and
        // TowardsPair a third. With picks 3 and 7 and a previous of round1.an1:5, the column reads
        // "3", "3 7" or, for example, "3 7 round1.an1:5".
        if (recipe.op != RecipeOp::Mutation)
            from += ' ' + place(recipe.y);
        if (recipe.op == RecipeOp::TowardsPair)
            from += ' ' + place(recipe.z);
        // The recipe and the places go through CsvField because they are free text: a path given
        // to --previous may hold a comma. The row number counts from 1, like the positions on the
        // command line.
        report += std::to_string(slot + 1) + ',' + CsvField(Describe(recipes[slot])) + ',' +
                  CsvField(from) + '\n';
    }
    return report;
}

int WriteReport(const std::string& path, const std::string& report, Console& console) {
    std::string reason;
    // Looks at the text as bytes without copying it, so `report` has to stay alive until the file
    // is written.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(report.data());
    if (!WriteFileAtomically(PathFromUtf8(path), {bytes, report.size()}, reason))
        return WriteError(console.Err(), OutputName(path), reason);
    return kExitSuccess;
}

int RunClimb(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank), console))
        return code;
    const CAN1xEditDoc& bank = session.Bank(BankList::First);
    std::vector<GivenPick> given;
    std::optional<GivenPick> previous;
    if (const int code = ReadPicks(call, bank, given, console))
        return code;
    if (const int code = ReadPrevious(call, bank, previous, console))
        return code;
    ClimbPicks picks;
    // Keeps the order of `given`, on which the lookup in ClimbReport depends.
    for (const GivenPick& pick : given)
        picks.chosen.push_back(pick.sound);
    // Climb gets this sound even if it equals a pick. Only `previous`, which the report reads, is
    // cleared below in that case.
    if (previous)
        picks.previous = previous->sound;
    // A Z that is one of the picks is no round before: the round climbs
    // without one, as the session does.
    if (DistinctPicks(picks).previous != picks.previous)
        previous.reset();
    session.SetOptions(BreedingOptionsOf(call));
    session.SetJumpSize(call.Get(kJump, JumpSize::Normal));
    if (!session.Climb(picks, !call.Has(kNoPitch)))
        return Refused(call, "climbed", console);
    // Comes after Climb, which makes the recipes, and before the bank is saved: a report that
    // cannot be written ends the run without writing OUT.
    if (const std::optional<std::string> report = call.Get(kReport)) {
        const std::string text = ClimbReport(*session.Recipes(), given, previous);
        if (const int code = WriteReport(*report, text, console))
            return code;
    }
    return SaveOffspring(session, call, console);
}

int RunConstrict(const ParsedCall& call, Console& console) {
    BreedingSession session = NewSession(call, console);
    if (const int code = LoadBank(session, BankList::First, *call.Get(kBank), console))
        return code;
    // The loaded bank is made the round before anything is marked, because the marks are set on
    // the positions of that round.
    session.ListAsRound(session.Bank(BankList::First));
    const std::vector<int> drop = call.Get(kDrop).value_or(std::vector<int>{});
    for (const int position : drop)
        session.MarkDrop(position - 1, true);
    session.SetOptions(BreedingOptionsOf(call));
    session.SetJumpSize(call.Get(kJump, JumpSize::Normal));
    // Failure here is put down to the input and not passed to Refused: the positions left may all
    // be empty, which shows only once the bank is loaded. Without --mutation the amount is 0.
    if (!session.Constrict(call.Get(kMutation, 0), !call.Has(kNoPitch))) {
        console.Err() << "an1x-breed: " << InputName(*call.Get(kBank))
                      << ": no position left holds a sound to breed from\n";
        return kExitFileError;
    }
    return SaveOffspring(session, call, console);
}

// Sees only the command line, so it can count the dropped positions but not tell whether those
// left hold a sound; RunConstrict reports that. Dropping 127 positions passes, 128 is refused. A
// CommandSpec has one check, so the test of --device is called from here.
std::string CheckConstrict(const ParsedCall& call) {
    if (const std::optional<std::vector<int>> drop = call.Get(kDrop);
        drop && drop->size() >= bankfile::kSlotCount)
        return "--drop must leave at least one sound to breed from";
    return CheckDeviceForSysexOutput(call);
}

} // namespace

// An option that was not given takes its default: no parts kept, no parameters locked, the full
// amount. This also covers commands that do not accept an option at all: mutate, climb and
// constrict have no --amount or --whole, and so run with the full amount and without whole.
BreedingOptions BreedingOptionsOf(const ParsedCall& call) {
    BreedingOptions options;
    options.SetKept(call.Get(kKeep, KeptParts{}));
    options.SetLocked(call.Get(kLock, ParameterSet{}));
    options.SetAmount(call.Get(kAmount, BreedingOptions::kFullAmount));
    options.SetWhole(call.Has(kWhole));
    return options;
}

std::string CheckDeviceForSysexOutput(const ParsedCall& call) {
    const std::string* output = call.OptionText(kOutput.name);
    if (call.OptionText(kDevice.name) && !(output && sysex::HasSysexName(PathFromUtf8(*output))))
        return "--device applies only to an OUT ending in .syx";
    return {};
}

// RunClassic dereferences its four operands and OUT without a test, so they must stay declared
// with One and Require. The options marked Accept are read with a fallback or as flags.
CommandSpec ClassicCommand() {
    return {.name = "classic",
            .summary = "crosses sound POS1 of BANK1 with sound POS2 of BANK2 128 times",
            .operands = {One(kBank1), One(kPos1), One(kBank2), One(kPos2)},
            .options = {Require(kOutput), Accept(kNoPitch), Accept(kSeed),
                        Accept(kKeep, CrossingKeepHelp()), Accept(kLock), Accept(kAmount),
                        Accept(kWhole), Accept(kDevice)},
            .about = kPitchAndSeed,
            .check = CheckDeviceForSysexOutput,
            .run = RunClassic};
}

// The two disperse options are independent of each other: neither, one or both may be given, and
// RunChemical treats each bank by its own.
CommandSpec ChemicalCommand() {
    return {.name = "chemical",
            .summary = "crosses position i of BANK1 with position i of BANK2, for each i",
            .operands = {One(kBank1), One(kBank2)},
            .options = {Require(kOutput), Accept(kDisperse1), Accept(kDisperse2), Accept(kNoPitch),
                        Accept(kSeed), Accept(kKeep, CrossingKeepHelp()), Accept(kLock),
                        Accept(kAmount), Accept(kWhole), Accept(kDevice)},
            .about = kPitchAndSeed,
            .check = CheckDeviceForSysexOutput,
            .run = RunChemical};
}

// --rate and --depth are accepted next to --strength because they override single values of it, as
// MutationStrengthOf does.
CommandSpec MutateCommand() {
    return {.name = "mutate",
            .summary = "makes 128 variations of the sound at POS of BANK",
            .operands = {One(kBank), One(kPos)},
            .options = {Require(kOutput), Accept(kStrength), Accept(kRate), Accept(kDepth),
                        Accept(kKeep, MutationKeepHelp()), Accept(kLock), Accept(kNoPitch),
                        Accept(kSeed), Accept(kDevice)},
            .about = MutationAbout(),
            .check = CheckDeviceForSysexOutput,
            .run = RunMutate};
}

namespace {

// The recipes for `picks` picks as the tables hold them, each name once,
// with the scales of its repeats where they stray by other amounts:
// "A+B (at 50, 100, 150 and 200 percent)".
std::string RecipeList(std::size_t picks) {
    const std::array<Recipe, kRecipesPerBlock> recipes = RecipesFor(picks, true);
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> scales;
    for (const Recipe& recipe : recipes) {
        const std::string name = RecipeName(recipe);
        const auto found = std::ranges::find(names, name);
        // For a name not yet in the list this equals names.size(), the index that the entry pushed
        // next will get. Both vectors grow together, so scales[k] always belongs to names[k].
        const auto index = static_cast<std::size_t>(found - names.begin());
        if (found == names.end()) {
            names.push_back(name);
            scales.emplace_back();
        }
        const std::string scale = std::to_string(recipe.scale);
        // A scale is listed once however many recipes repeat it. If A+B came at 50, 100 and again
        // 50, its list would be 50 and 100.
        if (std::ranges::find(scales[index], scale) == scales[index].end())
            scales[index].push_back(scale);
    }
    // A name whose only scale is 100 stays bare, since that leaves the block's strength as it is.
    // Other names get their scales in brackets.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (scales[k] != std::vector<std::string>{"100"})
            names[k] += " (at " + JoinedList(scales[k], "and") + " percent)";
    return JoinedList(names, "and");
}

// The strongest light mutation of a round of `picks` picks, at a normal jump.
int StrongestMutation(std::size_t picks) {
    // Takes the last block's strength, which relies on the strengths rising from block to block.
    // The product comes before the division so that whole numbers keep the scale: a strength of 9
    // at 150 percent gives 1350 / 100 = 13, while 150 / 100 first would leave 9.
    int strongest = 0;
    for (const Recipe& recipe : RecipesFor(picks, true))
        strongest = std::max(strongest, kBlockStrengths.back() * recipe.scale / 100);
    return strongest;
}

// Built once, at the first call, and kept so that the returned view stays valid. The strengths,
// recipes and strongest mutations are worked out from the tables the climb uses and follow them.
// The eight blocks of sixteen and the three quarters are plain words in the text, to be edited by
// hand if those rules change.
std::string_view ClimbAbout() {
    static const std::string about = [] {
        std::vector<std::string> strengths;
        for (const int strength : kBlockStrengths)
            strengths.push_back(std::to_string(strength));
        return "The children come in eight blocks of sixteen recipes, shuffled within each "
               "block, each block mutated a little more than the last (" +
               JoinedList(strengths, "and") +
               " percent, which a recipe's own percentage scales, and --jump after it), so "
               "that the top of the list stays closest to the picks. With three picks the "
               "recipes are " +
               RecipeList(3) + "; with two, " + RecipeList(2) + "; with one, " + RecipeList(1) +
               " (so that a round's strongest mutation is " + std::to_string(StrongestMutation(3)) +
               ", " + std::to_string(StrongestMutation(2)) + " or " +
               std::to_string(StrongestMutation(1)) +
               " percent). X+Y draws each number between X and three quarters of the way to Y "
               "and takes a list item from Y now and then; X-Y draws each number between X and "
               "three quarters of the distance beyond X, away from Y, and keeps X's lists; X "
               "alone is X mutated. Without --previous, each recipe with Z moves towards A "
               "instead.\n\n"
               "Recipes work on whole parameters: a two-byte number is one value, a list comes "
               "whole, each effect's parameters come with its type, and the name and the "
               "controls a player relies on stay the pick's. Every value of a child lies in "
               "the range its own types give (a pick's value outside is folded in first); "
               "with Adjust Pitch (unless --no-pitch) each coarse pitch is X's moved by whole "
               "octaves. No child is the same sound as a pick or another child, and each "
               "child of the first block differs from its pick in at least two parameters "
               "that are heard. A pick or --previous that holds no sound is refused; picks "
               "that are the same sound count as one. Each child is named after the pick it "
               "grows from (X) with its position at the end. OUT is a copy of BANK's file "
               "with the sounds replaced; from the same picks, the same bytes as the desktop "
               "program's Climb, whatever round it is.";
    }();
    return about;
}

} // namespace

} // namespace an1x::cli

namespace an1x::cli {

// --previous and --report are optional and RunClimb tests for them, while the picks are required.
// The help for --keep is given here because a climb keeps the parts of the pick each child grows
// from, not those of a fixed first parent.
CommandSpec ClimbCommand() {
    return {.name = "climb",
            .summary = "breeds the next round of 128 children from up to three picks in BANK",
            .operands = {One(kBank)},
            .options = {Require(kPicks), Accept(kPrevious), Accept(kJump), Accept(kNoPitch),
                        Accept(kReport),
                        Accept(kKeep, "keeps these parts of the pick each child grows from, as "
                                      "classic's --keep names them"),
                        Accept(kLock), Accept(kSeed), Require(kOutput), Accept(kDevice)},
            .about = ClimbAbout(),
            .check = CheckDeviceForSysexOutput,
            .run = RunClimb};
}

// Uses CheckConstrict in place of the check the other commands share, because the number of
// dropped positions has to be tested as well. That --drop is required means a run without a
// position to replace is not started by leaving the option out.
CommandSpec ConstrictCommand() {
    return {.name = "constrict",
            .summary = "replaces the sounds at --drop in BANK by crossings of those left",
            .operands = {One(kBank)},
            .options = {Require(kDrop), Accept(kMutation), Accept(kJump), Accept(kNoPitch),
                        Accept(kKeep, "keeps these parts of the first sound of each crossing, "
                                      "as classic's --keep names them"),
                        Accept(kLock), Accept(kSeed), Require(kOutput), Accept(kDevice)},
            .about = "Each dropped sound becomes a crossing of two sounds drawn from those left "
                     "that hold a sound: each number between the first and three quarters of "
                     "the way to the second, lists whole, a coarse pitch by whole octaves "
                     "unless --no-pitch, then mutated by --mutation scaled by --jump. The "
                     "sounds left stay as they are, so that rounds of constriction turn a bank "
                     "into one sound and its relatives. OUT is a copy of BANK's file with the "
                     "sounds replaced.",
            .check = CheckConstrict,
            .run = RunConstrict};
}

} // namespace an1x::cli
