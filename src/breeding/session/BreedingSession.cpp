/*
 * Holds one breeding session as a current step, now_, with stacks of earlier and undone steps
 * beside it. An undoable action first checks that it may run, builds its new document or keepers
 * in a private copy, then calls Record, changes now_ and notifies the subscribers, so a refused
 * action leaves the lists and the history as they were. Runs, climbs and constrictions meet in
 * ListOffspring, loads and copies into a parent list in the LoadBank that takes a fill, and edits
 * of the keepers in ChangeKeepers. Steps share documents and keepers by pointer, so a shared one
 * must be replaced, never edited in place.
 */
#include "breeding/session/BreedingSession.h"

#include "bank/HeldSounds.h"
#include "bank/Reason.h"
#include "breeding/crossing/SoundFingerprint.h"
#include "breeding/keepers/KeepersMerge.h"

#include <algorithm>
#include <map>
#include <utility>

namespace an1x {
namespace {

// The default reader. Its int becomes the bool of a BankReader, so any nonzero result of Load
// counts as success.
int ReadWithLoad(CAN1xEditDoc& document, const std::filesystem::path& path, std::string& reason) {
    return document.Load(path, reason);
}

bool IsParent(BankList list) {
    return list != BankList::Offspring;
}

// A run takes its flags as 32-bit numbers, 0 or 1.
std::int32_t Flag(bool set) {
    return set ? 1 : 0;
}

} // namespace

// An empty `reader` falls back to ReadWithLoad, so reader_ can be called without a check.
BreedingSession::BreedingSession(std::uint64_t seed, BankReader reader)
    : seed_(seed), random_(seed), reader_(reader ? std::move(reader) : BankReader(ReadWithLoad)) {
    // One empty document stands in for both parents and the offspring, so code that copies or
    // reads them before the first load never meets a null pointer. The offspring list's own bank
    // stays null until a run is listed.
    const auto empty = std::make_shared<const CAN1xEditDoc>();
    now_[BankList::First].bank = empty;
    now_[BankList::Second].bank = empty;
    now_.offspring = empty;
    // The orders must be usable before any load, because PutSound looks up a slot even in a list
    // that was never filled.
    for (ListState& list : now_.lists)
        ResetOrder(list.order);
    now_.keepers = std::make_shared<const Keepers>();
}

// Call this before now_ changes: it stores the state that Undo will return to. A call made too
// late would store the new state and lose the old one.
void BreedingSession::Record() {
    undo_.push_back(now_);
    // With 128 steps held, the next push makes 129 and the oldest falls out.
    if (undo_.size() > kHistoryLimit)
        undo_.pop_front();
    // A new action starts another branch, so the undone steps no longer follow from the current
    // state.
    redo_.clear();
}

bool BreedingSession::LoadBank(BankList list, const std::filesystem::path& path,
                               std::string& reason) {
    // The reader is wrapped as a fill, so for the first list it runs twice and reads `path` again
    // for the offspring document.
    return LoadBank(
        list,
        [&](CAN1xEditDoc& document, std::string& why) { return reader_(document, path, why); },
        reason);
}

bool BreedingSession::LoadBank(BankList list, const BankFill& fill, std::string& reason) {
    if (!IsParent(list))
        return Fail(reason, "only the first and second lists take a bank");
    const bool first = list == BankList::First;
    // Read into copies: a failed read changes nothing, and the documents of
    // earlier steps stay as they were for Undo.
    auto bank = std::make_shared<CAN1xEditDoc>(*now_[list].bank);
    // The fill gets a copy of the list's present bank rather than an empty document, so whatever
    // it does not overwrite stays.
    if (!fill(*bank, reason))
        return false;
    // For the second list this pointer passes through unchanged; only a first bank replaces the
    // document the next run breeds into.
    std::shared_ptr<const CAN1xEditDoc> offspring = now_.offspring;
    if (first) {
        auto copy = std::make_shared<CAN1xEditDoc>(*now_.offspring);
        if (!fill(*copy, reason))
            *copy = *bank;
        offspring = std::move(copy);
    }
    // Both fills are done by now, so nothing after this point can refuse the load and leave a step
    // without a change.
    Record();
    now_.offspring = std::move(offspring);
    ListState& loaded = now_[list];
    loaded.bank = std::move(bank);
    ResetOrder(loaded.order);
    loaded.filled = true;
    // Selecting the first position lets a Splicor run or a mutation start right after loading, as
    // both need a selection.
    loaded.selected = 0;
    changes_.Notify({.step = true});
    return true;
}

bool BreedingSession::UseOffspringAs(BankList list) {
    if (!Generated() || !IsParent(list))
        return false;
    // The children the offspring list shows, not the document a first bank
    // loaded since has replaced.
    const std::shared_ptr<const CAN1xEditDoc> children = now_[BankList::Offspring].bank;
    // CopyInto goes through LoadBank, so this is a normal undoable load that also resets the
    // parent's order and selection.
    return CopyInto(list, *children);
}

bool BreedingSession::PutSound(BankList list, const SoundCopy& sound) {
    if (!IsParent(list))
        return false;
    const ListState& before = now_[list];
    const int position = before.selected == kNoSelection ? 0 : before.selected;
    // The selection is a place in the shown order, not in the bank: with position 5 selected and
    // order[5] equal to 40, slot 40 is replaced and position 5 goes on showing it.
    const int slot = SlotAt(list, position);
    auto bank = std::make_shared<CAN1xEditDoc>(*before.bank);
    BankContents& contents = bank->Contents();
    // A bank that held fewer sounds holds them all now, as every bank the
    // program writes does.
    contents.soundCount = static_cast<Byte>(bankfile::kSlotCount);
    bank->Sound(slot) = sound.sound;
    bank->Supplement(slot) = sound.supplement;
    Record();
    ListState& changed = now_[list];
    changed.bank = std::move(bank);
    // A list that was never loaded counts as filled from here on, so one received sound is enough
    // to breed from.
    changed.filled = true;
    changed.selected = position;
    changes_.Notify({.step = true});
    return true;
}

bool BreedingSession::SaveBank(BankList list, const std::filesystem::path& path,
                               std::string& reason) {
    return Save(Bank(list), path, reason);
}

bool BreedingSession::SaveKeepers(const std::filesystem::path& path, std::string& reason) {
    if (GetKeepers().Empty())
        return Fail(reason, "no sound is kept");
    return Save(GetKeepers().ToBank(), path, reason);
}

// Save works on a copy: documents are shared with the history, and Save
// marks the one it writes complete.
bool BreedingSession::Save(CAN1xEditDoc document, const std::filesystem::path& path,
                           std::string& reason) {
    return document.Save(path, reason) != 0;
}

// A copy cannot fail, so there is no reason to keep.
bool BreedingSession::CopyInto(BankList list, const CAN1xEditDoc& source) {
    // The fill below leaves this unset and it is dropped on return; LoadBank merely needs
    // somewhere to write. For the first list the fill runs twice, so `source` must stay alive and
    // unchanged for the whole call.
    std::string reason;
    return LoadBank(
        list,
        [&](CAN1xEditDoc& document, std::string&) {
            document = source;
            return true;
        },
        reason);
}

bool BreedingSession::UseKeepersAs(BankList list) {
    if (GetKeepers().Empty() || !IsParent(list))
        return false;
    return CopyInto(list, GetKeepers().ToBank());
}

bool BreedingSession::Disperse(BankList list) {
    if (!IsParent(list) || !Loaded(list))
        return false;
    // The order is about to change inside now_, so the old one has to be stored first. Undo brings
    // the order back but not the random source, so dispersing again draws on from there.
    Record();
    ListState& dispersed = now_[list];
    // The old selection goes in and the returned position replaces it. The an1x:: is needed
    // because the member of the same name hides the free function.
    dispersed.selected = an1x::Disperse(dispersed.order, dispersed.selected, random_);
    changes_.Notify({.step = true});
    return true;
}

bool BreedingSession::CanGenerate() const {
    if (!Loaded(BankList::First) || !Loaded(BankList::Second))
        return false;
    // A chemical run crosses whole populations and needs no selection; otherwise both lists must
    // have one.
    return chemical_ || (Selected(BankList::First) != kNoSelection &&
                         Selected(BankList::Second) != kNoSelection);
}

bool BreedingSession::Generate(bool adjustPitch) {
    if (!CanGenerate() || EmptyChoice(false))
        return false;
    // The run writes into a copy, so a refusal below only discards it and the listed children stay
    // intact.
    auto offspring = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    const ListState& first = now_[BankList::First];
    const ListState& second = now_[BankList::Second];
    BreedingFlags flags{Flag(Generated()), Flag(chemical_), Flag(first.filled),
                        Flag(second.filled)};
    if (!an1x::Generate({*first.bank, *second.bank, *offspring}, first.order, second.order, flags,
                        first.selected, second.selected, adjustPitch, random_, options_))
        return false;
    // The origins are built as an argument, before ListOffspring changes now_, so they describe
    // the parents this run used. They are given the shared banks, which a later load replaces
    // rather than edits.
    ListOffspring(
        std::move(offspring),
        chemical_ != 0
            ? OffspringOrigins::Populations(first.bank, first.order, second.bank, second.order)
            : OffspringOrigins::Pair(first.bank, SlotAt(BankList::First, first.selected),
                                     second.bank, SlotAt(BankList::Second, second.selected)));
    return true;
}

bool BreedingSession::CanMutate() const {
    return Loaded(BankList::First) && Selected(BankList::First) != kNoSelection;
}

// Nothing returned does not mean that a run can start: a list that is not loaded or has no
// selection is passed over here and left to CanGenerate and CanMutate. When both choices are
// empty, the first list is reported.
std::optional<BankList> BreedingSession::EmptyChoice(bool mutation) const {
    if (!mutation && chemical_)
        return std::nullopt;
    for (const BankList list : {BankList::First, BankList::Second}) {
        if (mutation && list == BankList::Second)
            break;
        const int position = Selected(list);
        if (Loaded(list) && position != kNoSelection &&
            !HoldsSound(Bank(list), SlotAt(list, position)))
            return list;
    }
    return std::nullopt;
}

bool BreedingSession::Mutate(bool adjustPitch) {
    if (!CanMutate() || EmptyChoice(true))
        return false;
    auto offspring = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    const ListState& first = now_[BankList::First];
    const int slot = SlotAt(BankList::First, first.selected);
    // Position and slot differ once the list was dispersed, so the run and its origins both take
    // the slot found through the order.
    MutateRun(*first.bank, slot, *offspring, strength_, options_, adjustPitch, random_);
    ListOffspring(std::move(offspring), OffspringOrigins::Mutation(first.bank, slot));
    return true;
}

// Records the step and shows a run's children in the offspring list.
void BreedingSession::ListOffspring(std::shared_ptr<const CAN1xEditDoc> offspring,
                                    OffspringOrigins origins,
                                    std::shared_ptr<const ClimbPicks> climbedFrom,
                                    std::shared_ptr<const RoundRecipes> recipes) {
    // Recorded before anything else, so the replaced round keeps its marks, origins and recipes
    // for Undo.
    Record();
    now_.offspring = std::move(offspring);
    ListState& listed = now_[BankList::Offspring];
    // The list and the next run's starting document are the same object here. That is harmless
    // because each run breeds into a copy; loading a first bank later parts the two.
    listed.bank = now_.offspring;
    listed.filled = true;
    listed.selected = kNoSelection;
    now_.origins = std::make_shared<const OffspringOrigins>(std::move(origins));
    // Marks are positions in the old round and would point at unrelated children in the new one,
    // so picks and drops are both cleared.
    now_.picks.fill(kNoSelection);
    now_.drops.reset();
    // Null here turns Retry off. A climb passes its picks and a constriction passes on those of
    // the round it changed.
    now_.climbedFrom = std::move(climbedFrom);
    now_.recipes = std::move(recipes);
    changes_.Notify({.step = true});
}

namespace {

bool IsPosition(int position) {
    return position >= 0 && position < static_cast<int>(bankfile::kSlotCount);
}

// Takes `position`'s pick off it; whether it held one.
bool Unpick(std::array<int, kClimbPickCount>& picks, int position) {
    bool cleared = false;
    // Unmarked picks hold kNoSelection themselves, so without the second test a call with that
    // value would match them and report a cleared mark.
    for (int& marked : picks)
        if (marked == position && position != kNoSelection) {
            marked = kNoSelection;
            cleared = true;
        }
    return cleared;
}

} // namespace

bool BreedingSession::MarkPick(int position, std::size_t pick) {
    if (!Generated() || !IsPosition(position) || pick >= kClimbPickCount)
        return false;
    // A child carries at most one pick. If child 7 is A and gets marked as C, A becomes unmarked
    // and C becomes 7; a child that was C before loses its mark by being overwritten.
    Unpick(now_.picks, position);
    now_.picks[pick] = position;
    changes_.Notify({.marks = true});
    return true;
}

bool BreedingSession::ClearPick(int position) {
    const bool cleared = Unpick(now_.picks, position);
    if (cleared)
        changes_.Notify({.marks = true});
    return cleared;
}

int BreedingSession::PickAt(int position) const {
    for (std::size_t pick = 0; pick < kClimbPickCount; ++pick)
        if (now_.picks[pick] == position && position != kNoSelection)
            return static_cast<int>(pick);
    return kNoSelection;
}

bool BreedingSession::MarkDrop(int position, bool drop) {
    if (!Generated() || !IsPosition(position))
        return false;
    // Drops and picks are independent: a child can be marked as both. Marks change now_ without
    // Record, so they are stored with whatever step the next action records.
    now_.drops.set(static_cast<std::size_t>(position), drop);
    changes_.Notify({.marks = true});
    return true;
}

std::optional<ClimbPicks> BreedingSession::MarkedPicks() const {
    ClimbPicks picks;
    const CAN1xEditDoc& round = Bank(BankList::Offspring);
    // Gaps close up: with A unmarked, B at 4 and C at 9, `chosen` holds the sounds of 4 and 9, and
    // 4 takes the lead. The offspring list has no order, so a position is also the slot.
    for (const int position : now_.picks)
        if (position != kNoSelection)
            picks.chosen.push_back({round.Sound(position), round.Supplement(position)});
    if (picks.chosen.empty())
        return std::nullopt;
    // front() needs a pick to be there, which holds because Climb refuses an empty choice before
    // it lists a round.
    if (now_.climbedFrom)
        picks.previous = now_.climbedFrom->chosen.front();
    return picks;
}

bool BreedingSession::CanClimb() const {
    const bool marked = std::any_of(now_.picks.begin(), now_.picks.end(),
                                    [](int position) { return position != kNoSelection; });
    return Generated() && (marked || CanRetry());
}

bool BreedingSession::Climb(bool adjustPitch) {
    if (!CanClimb())
        return false;
    const std::optional<ClimbPicks> picks = MarkedPicks();
    // Without a marked pick this is a Retry, and CanClimb has already made sure that one of the
    // two is possible.
    return picks ? Climb(*picks, adjustPitch) : Retry(adjustPitch);
}

std::optional<Pick> BreedingSession::EmptyMarkedPick() const {
    const std::optional<ClimbPicks> picks = MarkedPicks();
    return picks ? EmptyPick(*picks) : std::nullopt;
}

std::vector<std::pair<Pick, Pick>> BreedingSession::RepeatedMarkedPicks() const {
    const std::optional<ClimbPicks> picks = MarkedPicks();
    return picks ? RepeatedPicks(*picks) : std::vector<std::pair<Pick, Pick>>{};
}

RandomSource BreedingSession::RoundRandom(std::uint64_t fingerprint) {
    constexpr std::uint64_t kMix = 0x9E37'79B9'7F4A'7C15u;
    // A new fingerprint starts at 0, so its first round depends on the seed and the fingerprint
    // alone; the second gets 1, which mixes in another term and changes the start value. The
    // counts live outside the steps, so Undo does not reset them and climbing again gives other
    // children. The unsigned products below simply wrap.
    const std::uint64_t again = bredFrom_[fingerprint]++;
    return RandomSource((seed_ * kMix) ^ fingerprint ^ (again * kMix * kMix));
}

bool BreedingSession::Climb(const ClimbPicks& given, bool adjustPitch) {
    if (given.chosen.empty() || EmptyPick(given))
        return false;
    // Repeats are removed before the fingerprint is taken, so marking the same sound twice starts
    // from the same value as marking it once.
    const ClimbPicks picks = DistinctPicks(given);
    // The fingerprint is a chain: it starts from the number of picks and each result feeds the
    // next. The options, the jump size and `adjustPitch` are not part of it, so changing them does
    // not by itself change the start value.
    std::uint64_t fingerprint = picks.chosen.size();
    for (const SoundCopy& pick : picks.chosen)
        fingerprint = Fingerprint(pick, fingerprint);
    // The running value is inverted first, so the previous pick is not folded in the way one more
    // chosen pick would be.
    if (picks.previous)
        fingerprint = Fingerprint(*picks.previous, ~fingerprint);
    RandomSource random = RoundRandom(fingerprint);
    auto offspring = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    const std::optional<RoundRecipes> recipes =
        ClimbRound(picks, options_, {adjustPitch, jump_}, random, *offspring);
    if (!recipes)
        return false;
    // The distinct picks are stored, not the given ones: Retry climbs from them again, and their
    // first becomes the previous pick of the next climb.
    ListOffspring(std::move(offspring), ClimbOrigins(picks, *recipes),
                  std::make_shared<const ClimbPicks>(picks),
                  std::make_shared<const RoundRecipes>(*recipes));
    return true;
}

bool BreedingSession::CanRetry() const {
    // This also holds after a Constrict of a climbed round, where Retry goes back to the picks of
    // that climb.
    return Generated() && now_.climbedFrom != nullptr;
}

bool BreedingSession::Retry(bool adjustPitch) {
    if (!CanRetry())
        return false;
    // Held: listing the new round lets go of the step's own.
    const std::shared_ptr<const ClimbPicks> picks = now_.climbedFrom;
    // The same picks give the same fingerprint, so only the count in RoundRandom makes the new
    // round differ.
    return Climb(*picks, adjustPitch);
}

bool BreedingSession::CanConstrict() const {
    // At least one child must go and at least one must stay to breed from; with all 128 marked
    // there would be no parent left.
    return Generated() && now_.drops.any() && !now_.drops.all();
}

bool BreedingSession::Constrict(int percent, bool adjustPitch) {
    if (!CanConstrict())
        return false;
    // Starts from the listed children, not from now_.offspring, which a first bank loaded since
    // may have replaced.
    auto round = std::make_shared<CAN1xEditDoc>(Bank(BankList::Offspring));
    std::vector<ChildOrigin> origins;
    origins.reserve(bankfile::kSlotCount);
    std::uint64_t fingerprint = static_cast<std::uint64_t>(percent);
    for (int child = 0; child < static_cast<int>(bankfile::kSlotCount); ++child) {
        origins.push_back(now_.origins->Of(child)); // a listed round has its origins
        const bool dropped = now_.drops[static_cast<std::size_t>(child)];
        // Inverting the running value for a dropped child puts the drop marks into the
        // fingerprint, so the same round with other drops starts from another value. `percent` is
        // in it too, as the start of the chain.
        fingerprint = Fingerprint({round->Sound(child), round->Supplement(child)},
                                  dropped ? ~fingerprint : fingerprint);
    }
    RandomSource random = RoundRandom(fingerprint);
    if (!an1x::Constrict(*round, now_.drops, percent, options_, {adjustPitch, jump_}, random,
                         origins))
        return false;
    // The picks of the climb are passed on so that Retry stays possible. The recipes are left out,
    // so Recipes() gives null for the constricted round.
    ListOffspring(std::move(round), OffspringOrigins::PerChild(std::move(origins)),
                  now_.climbedFrom);
    return true;
}

bool BreedingSession::ListAsRound(const CAN1xEditDoc& bank) {
    // Only sounds and supplements are replaced below; the rest of the document stays that of the
    // copy the next run breeds into.
    auto round = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    std::vector<ChildOrigin> origins;
    origins.reserve(bankfile::kSlotCount);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        round->Sound(slot) = bank.Sound(slot);
        round->Supplement(slot) = bank.Supplement(slot);
        // Each child is given a copy of its own sound as its origin, with no second one, so it
        // does not depend on `bank` after the call.
        origins.push_back(
            {std::make_shared<const SoundCopy>(SoundCopy{bank.Sound(slot), bank.Supplement(slot)}),
             nullptr,
             {}});
    }
    ListOffspring(std::move(round), OffspringOrigins::PerChild(std::move(origins)));
    return true;
}

bool BreedingSession::UseKeepersAsRound() {
    if (GetKeepers().Empty())
        return false;
    return ListAsRound(GetKeepers().ToBank());
}

bool BreedingSession::CanKeep(BankList list) const {
    if (GetKeepers().Full())
        return false;
    const bool filled = list == BankList::Offspring ? Generated() : Loaded(list);
    return filled && Selected(list) != kNoSelection;
}

bool BreedingSession::KeepSelected(BankList list) {
    if (!CanKeep(list))
        return false;
    const int slot = SlotAt(list, Selected(list));
    // Listed cannot be null here because CanKeep requires a filled list. If Add refuses the sound,
    // ChangeKeepers records no step.
    return ChangeKeepers([&](Keepers& keepers) { return keepers.Add(*Listed(list), slot); });
}

bool BreedingSession::RemoveKeeper(std::size_t index) {
    return ChangeKeepers([&](Keepers& keepers) {
        if (index >= keepers.Size())
            return false;
        keepers.Remove(index);
        return true;
    });
}

bool BreedingSession::MoveKeeper(std::size_t from, std::size_t to) {
    return ChangeKeepers([&](Keepers& keepers) {
        // Moving a keeper onto itself is refused, as it would record a step that changes nothing.
        if (from >= keepers.Size() || to >= keepers.Size() || from == to)
            return false;
        keepers.Move(from, to);
        return true;
    });
}

// The change runs on a copy, and when it returns false that copy is dropped before Record. A
// change must therefore return true only if it altered something, or Undo gains an empty step.
bool BreedingSession::ChangeKeepers(const std::function<bool(Keepers&)>& change) {
    auto keepers = std::make_shared<Keepers>(GetKeepers());
    if (!change(*keepers))
        return false;
    Record();
    const std::shared_ptr<const Keepers> before = now_.keepers;
    now_.keepers = std::move(keepers);
    Tell({.step = true}, before);
    return true;
}

void BreedingSession::RestoreKeepers(Keepers keepers) {
    const std::shared_ptr<const Keepers> before = now_.keepers;
    now_.keepers = std::make_shared<const Keepers>(std::move(keepers));
    // Compared by content, so putting back equal keepers tells nobody. Steps already in the
    // history keep their own keepers.
    if (*now_.keepers != *before)
        Tell({}, before);
}

std::size_t BreedingSession::AdoptKeepers(const Keepers& from, const Keepers& to) {
    if (from == to)
        return 0;
    // Steps share keepers: each shared one is changed once and stays shared.
    std::map<const Keepers*, std::shared_ptr<const Keepers>> adopted;
    std::size_t dropped = 0;
    const auto adopt = [&](std::shared_ptr<const Keepers>& keepers) {
        // Keyed by the pointer the step holds before merging, so steps that shared keepers get the
        // same merged object. The reference stays valid because a map does not move its entries.
        std::shared_ptr<const Keepers>& merged = adopted[keepers.get()];
        if (!merged) {
            MergedKeepers changed = MergeKeepers(from, to, *keepers);
            dropped = changed.dropped;
            // When the merge changes nothing the old pointer is kept, so Tell, which compares
            // pointers, stays silent.
            merged = changed.keepers == *keepers
                         ? keepers
                         : std::make_shared<const Keepers>(std::move(changed.keepers));
        }
        keepers = merged;
    };
    const std::shared_ptr<const Keepers> before = now_.keepers;
    adopt(now_.keepers);
    // Each later merge overwrites `dropped`, so the count for the current keepers must be taken
    // before the history is walked.
    const std::size_t droppedNow = dropped;
    for (SessionStep& step : undo_)
        adopt(step.keepers);
    for (SessionStep& step : redo_)
        adopt(step.keepers);
    Tell({}, before);
    return droppedNow;
}

void BreedingSession::Tell(SessionChange change, const std::shared_ptr<const Keepers>& before) {
    // Compares pointers, not contents: a replaced object counts as changed even if it is equal.
    // Callers must take `before` ahead of the change.
    change.keepers = before != now_.keepers;
    if (change.step || change.keepers)
        changes_.Notify(change);
}

void BreedingSession::Restore(SessionStep step) {
    const std::shared_ptr<const Keepers> before = now_.keepers;
    // Replaces the whole step at once, marks and selections included. The caller must already have
    // put the old now_ on the other stack, or it is lost.
    now_ = std::move(step);
    Tell({.step = true}, before);
}

bool BreedingSession::Undo() {
    if (undo_.empty())
        return false;
    // The current state goes to the other stack as it is now, so selections and marks made since
    // the last action come back with Redo.
    redo_.push_back(now_);
    SessionStep step = std::move(undo_.back());
    undo_.pop_back();
    Restore(std::move(step));
    return true;
}

bool BreedingSession::Redo() {
    if (redo_.empty())
        return false;
    // No trimming is needed: Undo took this step from undo_, so putting one back cannot exceed the
    // limit Record keeps.
    undo_.push_back(now_);
    SessionStep step = std::move(redo_.back());
    redo_.pop_back();
    Restore(std::move(step));
    return true;
}

void BreedingSession::Select(BankList list, int position) {
    const bool valid = position >= 0 && position < static_cast<int>(bankfile::kSlotCount);
    // Any position outside the bank clears the selection instead of being refused.
    const int selected = valid ? position : kNoSelection;
    if (selected == now_[list].selected)
        return;
    // No step is recorded, but the selection is part of now_, so undoing a later action brings
    // back the one that was current when it ran.
    now_[list].selected = selected;
    changes_.Notify({.selection = true});
}

void BreedingSession::SetChemical(bool chemical) {
    // Setting the same value returns early, so subscribers hear only of real changes; the setters
    // below do the same.
    if (chemical == chemical_)
        return;
    chemical_ = chemical;
    changes_.Notify({.controls = true});
}

void BreedingSession::SetOptions(const BreedingOptions& options) {
    if (options == options_)
        return;
    options_ = options;
    changes_.Notify({.controls = true});
}

void BreedingSession::SetMutationStrength(const MutationStrength& strength) {
    if (strength == strength_)
        return;
    strength_ = strength;
    changes_.Notify({.controls = true});
}

void BreedingSession::SetJumpSize(JumpSize jump) {
    if (jump == jump_)
        return;
    jump_ = jump;
    changes_.Notify({.controls = true});
}

int BreedingSession::Selected(BankList list) const {
    return now_[list].selected;
}

// Only the offspring list is without a bank, before the first run.
const CAN1xEditDoc& BreedingSession::Bank(BankList list) const {
    const ListState& state = now_[list];
    return state.bank ? *state.bank : *now_.offspring;
}

const CAN1xEditDoc* BreedingSession::Listed(BankList list) const {
    // Unlike Bank, this does not fall back to the copy the next run breeds into, so callers must
    // handle null.
    return Loaded(list) ? &Bank(list) : nullptr;
}

const PopulationOrder* BreedingSession::Order(BankList list) const {
    return IsParent(list) ? &now_[list].order : nullptr;
}

bool BreedingSession::Loaded(BankList list) const {
    return now_[list].filled;
}

int BreedingSession::SlotAt(BankList list, int position) const {
    const PopulationOrder* order = Order(list);
    // `position` is not checked, so callers must rule out kNoSelection first. If order[3] is 17,
    // position 3 of a parent list gives slot 17, while in the offspring list it gives slot 3.
    return order != nullptr ? (*order)[static_cast<std::size_t>(position)] : position;
}

} // namespace an1x
