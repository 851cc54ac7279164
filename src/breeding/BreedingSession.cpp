/*
 * Holds the state of a breeding session and moves back and forth through its history. The state is
 * one step, now_, whose documents and keepers are shared pointers to const objects, so the history
 * copies no documents and a change builds a new object instead of altering a shared one. Loads
 * fill the parent banks, Generate and Mutate turn them into listed children, and the keepers
 * gather single sounds from the lists. A change that can be undone checks its conditions, records
 * the old step and only then replaces parts of now_.
 */
#include "breeding/BreedingSession.h"

#include "breeding/KeepersMerge.h"

#include <map>
#include <utility>

namespace an1x {
namespace {

int ReadWithLoad(CAN1xEditDoc& document, const std::filesystem::path& path) {
    return document.Load(path);
}

bool IsParent(BankList list) {
    return list != BankList::Offspring;
}

} // namespace

BreedingSession::BreedingSession(std::uint64_t seed, BankReader reader)
    : random_(seed), reader_(reader ? std::move(reader) : BankReader(ReadWithLoad)) {
    // The three lists can start on one shared blank document because a later load or run replaces
    // the pointer and never writes through it.
    now_.bank1 = std::make_shared<const CAN1xEditDoc>();
    now_.bank2 = now_.bank1;
    now_.offspring = now_.bank1;
    ResetOrder(now_.order1);
    ResetOrder(now_.order2);
    now_.keepers = std::make_shared<const Keepers>();
}

// Has to run before now_ changes, since it stores now_ as the step Undo returns to. Beyond
// kHistoryLimit the oldest step is dropped, and a new change discards the steps that were undone.
void BreedingSession::Record() {
    undo_.push_back(now_);
    if (undo_.size() > kHistoryLimit)
        undo_.pop_front();
    redo_.clear();
}

int BreedingSession::LoadBank(BankList list, const std::filesystem::path& path) {
    return LoadBank(list, [&](CAN1xEditDoc& document) { return reader_(document, path); });
}

// Fills a copy of the parent bank and, for the first bank, also a copy of the offspring document
// that the next run starts from. So `fill` is called twice for the first bank, and a file is then
// read twice.
int BreedingSession::LoadBank(BankList list, const BankFill& fill) {
    if (!IsParent(list))
        return 0;
    const bool first = list == BankList::First;
    // Read into copies: a failed read changes nothing, and the documents of
    // earlier steps stay as they were for Undo.
    auto bank = std::make_shared<CAN1xEditDoc>(first ? *now_.bank1 : *now_.bank2);
    if (!fill(*bank)) {
        lastError_ = bank->LastError();
        return 0;
    }
    std::shared_ptr<const CAN1xEditDoc> offspring = now_.offspring;
    if (first) {
        auto copy = std::make_shared<CAN1xEditDoc>(*now_.offspring);
        // The second read can fail although the first worked, for instance when the file has gone
        // in between; the contents already read are used then.
        if (!fill(*copy))
            *copy = *bank;
        offspring = std::move(copy);
    }
    // Recorded only after the reads, so a failed load adds no undo step and leaves redo_ alone.
    Record();
    if (first) {
        now_.bank1 = std::move(bank);
        now_.offspring = std::move(offspring);
        ResetOrder(now_.order1);
        now_.bank1Loaded = 1;
        now_.selected1 = 0;
    } else {
        now_.bank2 = std::move(bank);
        ResetOrder(now_.order2);
        now_.bank2Loaded = 1;
        now_.selected2 = 0;
    }
    return 1;
}

bool BreedingSession::UseOffspringAs(BankList list) {
    if (!Generated() || !IsParent(list))
        return false;
    // The children the offspring list shows, not the document a first bank
    // loaded since has replaced.
    const std::shared_ptr<const CAN1xEditDoc> children = now_.offspringListed;
    return LoadBank(list, [&](CAN1xEditDoc& document) {
               document = *children;
               return 1;
           }) != 0;
}

int BreedingSession::SaveBank(BankList list, const std::filesystem::path& path) {
    return Save(Bank(list), path);
}

int BreedingSession::SaveKeepers(const std::filesystem::path& path) {
    // With no keepers this returns 0 before any file is touched.
    return GetKeepers().Empty() ? 0 : Save(GetKeepers().ToBank(), path);
}

// Save works on a copy: documents are shared with the history, and Save
// marks the one it writes complete.
int BreedingSession::Save(CAN1xEditDoc document, const std::filesystem::path& path) {
    const int saved = document.Save(path);
    if (!saved)
        lastError_ = document.LastError();
    return saved;
}

bool BreedingSession::UseKeepersAs(BankList list) {
    if (GetKeepers().Empty() || !IsParent(list))
        return false;
    const CAN1xEditDoc keepers = GetKeepers().ToBank();
    return LoadBank(list, [&](CAN1xEditDoc& document) {
               document = keepers;
               return 1;
           }) != 0;
}

bool BreedingSession::Disperse(BankList list) {
    if (!IsParent(list) || !Loaded(list))
        return false;
    // The order and the selection are changed in place below, so the old step has to be stored
    // first.
    Record();
    const bool first = list == BankList::First;
    PopulationOrder& order = first ? now_.order1 : now_.order2;
    int& selected = first ? now_.selected1 : now_.selected2;
    selected = an1x::Disperse(order, selected, random_);
    return true;
}

bool BreedingSession::CanGenerate() const {
    if (now_.bank1Loaded != 1 || now_.bank2Loaded != 1)
        return false;
    // A nonzero chemical_ breeds the two populations and needs no selection; otherwise both parent
    // lists must have one selected.
    return chemical_ != 0 || (now_.selected1 != kNoSelection && now_.selected2 != kNoSelection);
}

bool BreedingSession::Generate(bool adjustPitch) {
    if (!CanGenerate())
        return false;
    // The run writes into a copy because the current offspring document is shared with the
    // history.
    auto offspring = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    BreedingFlags flags{now_.generated, chemical_, now_.bank1Loaded, now_.bank2Loaded};
    an1x::Generate({*now_.bank1, *now_.bank2, *offspring}, now_.order1, now_.order2, flags,
                   now_.selected1, now_.selected2, adjustPitch, random_, options_);
    // Selections are positions while origins name slots: with order1[0] equal to 5 and selected1
    // equal to 0, the first parent is slot 5 of bank1.
    ListOffspring(
        std::move(offspring),
        chemical_ != 0
            ? OffspringOrigins::Populations(now_.bank1, now_.order1, now_.bank2, now_.order2)
            : OffspringOrigins::Pair(now_.bank1, SlotAt(BankList::First, now_.selected1),
                                     now_.bank2, SlotAt(BankList::Second, now_.selected2)));
    return true;
}

bool BreedingSession::CanMutate() const {
    return now_.bank1Loaded == 1 && now_.selected1 != kNoSelection;
}

bool BreedingSession::Mutate(bool adjustPitch) {
    if (!CanMutate())
        return false;
    auto offspring = std::make_shared<CAN1xEditDoc>(*now_.offspring);
    const int slot = SlotAt(BankList::First, now_.selected1);
    MutateRun(*now_.bank1, slot, *offspring, strength_, options_, adjustPitch, random_);
    ListOffspring(std::move(offspring), OffspringOrigins::Mutation(now_.bank1, slot));
    return true;
}

// Records the step and shows a run's children in the offspring list.
void BreedingSession::ListOffspring(std::shared_ptr<const CAN1xEditDoc> offspring,
                                    OffspringOrigins origins) {
    Record();
    now_.offspring = std::move(offspring);
    // Both pointers hold the same document for now, but loading a first bank replaces only
    // `offspring`, so the list goes on showing these children.
    now_.offspringListed = now_.offspring;
    now_.origins = std::make_shared<const OffspringOrigins>(std::move(origins));
    now_.generated = 1;
    // The old position referred to the children of an earlier run.
    now_.selected3 = kNoSelection;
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
        // A move onto its own place is refused, so it leaves no undo step that changes nothing.
        if (from >= keepers.Size() || to >= keepers.Size() || from == to)
            return false;
        keepers.Move(from, to);
        return true;
    });
}

// Applies `change` to a copy; when it returns false, the keepers, the history and the listeners
// are left untouched.
bool BreedingSession::ChangeKeepers(const std::function<bool(Keepers&)>& change) {
    auto keepers = std::make_shared<Keepers>(GetKeepers());
    if (!change(*keepers))
        return false;
    Record();
    const std::shared_ptr<const Keepers> before = now_.keepers;
    now_.keepers = std::move(keepers);
    KeepersMayHaveChanged(before);
    return true;
}

// Sets the current keepers without an undo step and without calling the listeners; steps already
// in the history keep theirs.
void BreedingSession::RestoreKeepers(Keepers keepers) {
    now_.keepers = std::make_shared<const Keepers>(std::move(keepers));
}

// Runs the keepers of now_ and of every undo and redo step through MergeKeepers with the same
// `from` and `to`, so that a later Undo or Redo finds them merged too. It records no step of its
// own.
std::size_t BreedingSession::AdoptKeepers(const Keepers& from, const Keepers& to) {
    if (from == to)
        return 0;
    // Steps share keepers: each shared one is changed once and stays shared.
    std::map<const Keepers*, std::shared_ptr<const Keepers>> adopted;
    std::size_t dropped = 0;
    const auto adopt = [&](std::shared_ptr<const Keepers>& keepers) {
        std::shared_ptr<const Keepers>& merged = adopted[keepers.get()];
        if (!merged) {
            MergedKeepers changed = MergeKeepers(from, to, *keepers);
            dropped = changed.dropped;
            // An unchanged result keeps the old pointer, which KeepersMayHaveChanged takes as no
            // change.
            merged = changed.keepers == *keepers
                         ? keepers
                         : std::make_shared<const Keepers>(std::move(changed.keepers));
        }
        keepers = merged;
    };
    const std::shared_ptr<const Keepers> before = now_.keepers;
    adopt(now_.keepers);
    // Each further merge overwrites `dropped`, so the count for the current keepers is taken
    // before the history is worked through.
    const std::size_t droppedNow = dropped;
    for (SessionStep& step : undo_)
        adopt(step.keepers);
    for (SessionStep& step : redo_)
        adopt(step.keepers);
    KeepersMayHaveChanged(before);
    return droppedNow;
}

// Compares pointers, not contents. The caller's shared pointer keeps the old object alive, so a
// new one cannot turn up at the same address.
void BreedingSession::KeepersMayHaveChanged(const std::shared_ptr<const Keepers>& before) {
    if (before == now_.keepers)
        return;
    for (const auto& listener : keepersChanged_)
        listener(*now_.keepers);
}

// Brings back the whole step, selections and orders included. random_, chemical_ and options_ lie
// outside it, so a run repeated after Undo draws on from the present random state.
void BreedingSession::Restore(SessionStep step) {
    const std::shared_ptr<const Keepers> before = now_.keepers;
    now_ = std::move(step);
    KeepersMayHaveChanged(before);
}

bool BreedingSession::Undo() {
    if (undo_.empty())
        return false;
    redo_.push_back(now_);
    SessionStep step = std::move(undo_.back());
    undo_.pop_back();
    Restore(std::move(step));
    return true;
}

bool BreedingSession::Redo() {
    if (redo_.empty())
        return false;
    // Needs no limit check: Record leaves redo_ empty and undo_ within kHistoryLimit, and Undo and
    // Redo only move steps between the two.
    undo_.push_back(now_);
    SessionStep step = std::move(redo_.back());
    redo_.pop_back();
    Restore(std::move(step));
    return true;
}

void BreedingSession::Select(BankList list, int position) {
    // Positions outside the bank, such as -1 or 128, clear the selection. No step is recorded, so
    // the choice enters the history only with the next change.
    const bool valid = position >= 0 && position < static_cast<int>(bankfile::kSlotCount);
    const int selected = valid ? position : kNoSelection;
    switch (list) {
    case BankList::First:
        now_.selected1 = selected;
        break;
    case BankList::Second:
        now_.selected2 = selected;
        break;
    case BankList::Offspring:
        now_.selected3 = selected;
        break;
    }
}

int BreedingSession::Selected(BankList list) const {
    switch (list) {
    case BankList::First:
        return now_.selected1;
    case BankList::Second:
        return now_.selected2;
    case BankList::Offspring:
        return now_.selected3;
    }
    return kNoSelection;
}

const CAN1xEditDoc& BreedingSession::Bank(BankList list) const {
    switch (list) {
    case BankList::First:
        return *now_.bank1;
    case BankList::Second:
        return *now_.bank2;
    case BankList::Offspring:
        // Until a run has listed children, the offspring document itself stands in.
        return now_.offspringListed ? *now_.offspringListed : *now_.offspring;
    }
    return *now_.offspring;
}

// Unlike Bank, gives null for a list that has nothing to show yet.
const CAN1xEditDoc* BreedingSession::Listed(BankList list) const {
    if (list == BankList::Offspring)
        return now_.offspringListed.get();
    return Loaded(list) ? &Bank(list) : nullptr;
}

const PopulationOrder* BreedingSession::Order(BankList list) const {
    switch (list) {
    case BankList::First:
        return &now_.order1;
    case BankList::Second:
        return &now_.order2;
    case BankList::Offspring:
        return nullptr;
    }
    return nullptr;
}

bool BreedingSession::Loaded(BankList list) const {
    switch (list) {
    case BankList::First:
        return now_.bank1Loaded != 0;
    case BankList::Second:
        return now_.bank2Loaded != 0;
    case BankList::Offspring:
        return now_.generated != 0;
    }
    return false;
}

// The position is not checked, so callers rule out kNoSelection first, as Mutate does through
// CanMutate. The offspring list has no order, so position 7 there is slot 7.
int BreedingSession::SlotAt(BankList list, int position) const {
    const PopulationOrder* order = Order(list);
    return order != nullptr ? (*order)[static_cast<std::size_t>(position)] : position;
}

} // namespace an1x
