#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/ClimbRound.h"
#include "breeding/crossing/BreedingRun.h"
#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/keepers/Keepers.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/random/RandomSource.h"
#include "breeding/session/Notifier.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace an1x {

// Picks A, B and C.
inline constexpr std::size_t kClimbPickCount = 3;

// The three lists a user works with, in the order the window shows them.
enum class BankList { First, Second, Offspring };
inline constexpr std::size_t kBankListCount = 3;

// What one list holds: its bank, the order it shows it through, whether it
// has been filled and which position is selected. The parents' lists are
// filled by a load, the offspring list by a run; the offspring list shows
// its bank in slot order and has no bank before the first run.
struct ListState {
    std::shared_ptr<const CAN1xEditDoc> bank;
    PopulationOrder order{};
    bool filled = false;
    int selected = kNoSelection;
};

// Everything an undo puts back: the lists, the document the next run
// breeds into and the keepers. Documents and keepers are shared between
// steps that did not change them, so a step costs only what its action
// made new.
struct SessionStep {
    std::array<ListState, kBankListCount> lists;
    // A copy of the first bank's file that the next run breeds into. Loading
    // a first bank reads it anew but leaves the offspring list as it was, so
    // the two can differ until that run. Save, Send and "Use offspring as"
    // take the listed children.
    std::shared_ptr<const CAN1xEditDoc> offspring;
    // Where each child the offspring list shows came from.
    std::shared_ptr<const OffspringOrigins> origins;
    std::shared_ptr<const Keepers> keepers;
    // The children of the offspring list marked as picks A, B and C (list
    // positions, kNoSelection where unmarked) and those marked to drop.
    std::array<int, kClimbPickCount> picks{kNoSelection, kNoSelection, kNoSelection};
    DropSet drops;
    // The picks the listed round was climbed from, for Retry; their A is
    // the next round's Z. None after a run.
    std::shared_ptr<const ClimbPicks> climbedFrom;
    // How each child of the listed round was made, where it was climbed.
    std::shared_ptr<const RoundRecipes> recipes;

    ListState& operator[](BankList list) { return lists[static_cast<std::size_t>(list)]; }
    const ListState& operator[](BankList list) const {
        return lists[static_cast<std::size_t>(list)];
    }
};

// What one change of the session touched, as its subscribers are told.
struct SessionChange {
    // An action ran, or one was undone or redone: any list may show another
    // bank, order or selection, and what can act next may differ.
    bool step = false;
    // The keepers are others than before: a step changed them, or another
    // copy of the program did (AdoptKeepers), or a store put them back
    // (RestoreKeepers).
    bool keepers = false;
    // A control the next run reads: the flavor, the options or the mutation
    // strength.
    bool controls = false;
    // A list's selection, which the user made (Select).
    bool selection = false;
    // A child of the offspring list marked as a pick or to drop, or one
    // unmarked (MarkPick, ClearPick, MarkDrop): no step, but the list's
    // marks and what can act next differ.
    bool marks = false;

    bool operator==(const SessionChange&) const = default;
};

// One breeding session, from the program's start to its end: the three bank
// documents, the flags, both population orders, the random source, the
// keepers and the history that Undo and Redo walk. The desktop program and
// an1x-breed both drive it, so both breed the same bytes from the same
// actions.
//
// Every action that changes what the lists show is undoable. The random
// source is not part of a step: Generate after Undo breeds new children,
// while the same actions after a fresh start still give the same bytes.
// The flavor and Adjust Pitch are controls that the next action reads.
class BreedingSession {
public:
    // Loads, saves and fills return whether they worked, with why not in
    // `reason` (Reason.h).

    // Reads a bank file into a document.
    using BankReader =
        std::function<bool(CAN1xEditDoc&, const std::filesystem::path&, std::string& reason)>;
    // Fills a document from something already read.
    using BankFill = std::function<bool(CAN1xEditDoc&, std::string& reason)>;

    static constexpr std::size_t kHistoryLimit = 128;

    explicit BreedingSession(std::uint64_t seed = RandomSource::kDefaultStartValue,
                             BankReader reader = {});

    // Loads a parent bank from a file, as its "..." button does: the first
    // bank's file is read a second time into the offspring document. When
    // only that second reading fails, the load goes on and returns true, with
    // why that reading failed in `reason` (the window shows it as it shows a
    // failed load); the offspring then becomes a copy of the first bank just
    // read, so a later Save never writes an emptied bank.
    [[nodiscard]] bool LoadBank(BankList list, const std::filesystem::path& path,
                                std::string& reason);
    // The same from something already read (received from the synth, the
    // keepers, the offspring).
    [[nodiscard]] bool LoadBank(BankList list, const BankFill& fill, std::string& reason);
    [[nodiscard]] bool UseOffspringAs(BankList list);
    // Puts `sound` (a voice received from the synth) in place of the sound
    // at the selected position of a parent's list, or at its first position
    // when none is selected; the list keeps its order. An action: Undo
    // gives the sound there back. The copy the next run breeds into is left
    // as it was, as the run replaces its sounds.
    [[nodiscard]] bool PutSound(BankList list, const SoundCopy& sound);
    // Writes a list's bank (see Bank), or the keepers as a bank, to a file;
    // not an action, so nothing to undo.
    [[nodiscard]] bool SaveBank(BankList list, const std::filesystem::path& path,
                                std::string& reason);
    [[nodiscard]] bool SaveKeepers(const std::filesystem::path& path, std::string& reason);
    [[nodiscard]] bool UseKeepersAs(BankList list);

    [[nodiscard]] bool Disperse(BankList list);
    bool CanGenerate() const;
    [[nodiscard]] bool Generate(bool adjustPitch);
    // Fills the offspring with 128 variations of the sound selected in the
    // first list, into a copy of the first bank's file as Generate does;
    // sections and groups kept by the options stay the parent's.
    bool CanMutate() const;
    [[nodiscard]] bool Mutate(bool adjustPitch);
    // The parent list whose selected position holds no sound (HoldsSound)
    // though the next run would breed from it: a Classic Splicor run from
    // either list (`mutation` false) or a mutation of the first. Generate
    // and Mutate refuse such a run and change nothing; a chemical run
    // crosses every position, held or not.
    std::optional<BankList> EmptyChoice(bool mutation) const;

    // Climbing. Marks are the offspring list's, like its selection: marking
    // is no action, but each step keeps the marks it was made from, so that
    // Undo shows them again.
    //
    // Marks the child at `position` as pick `pick` (0 is A, 2 is C), taking
    // the mark from where it was and any other mark from that child.
    bool MarkPick(int position, std::size_t pick);
    // Clears any pick from the child at `position`.
    bool ClearPick(int position);
    // The pick marked on a child (0 to 2), or kNoSelection.
    int PickAt(int position) const;
    const std::array<int, kClimbPickCount>& Picks() const { return now_.picks; }
    // Marks or unmarks a child to drop in the next Constrict.
    bool MarkDrop(int position, bool drop);
    const DropSet& Drops() const { return now_.drops; }
    // Breeds the next round from the marked picks, with the A that made the
    // listed round as Z; without a pick marked, a Retry. With `adjustPitch`
    // ("Adjust Pitch"), coarse pitches move from the picks' by whole octaves
    // only. Refused, with nothing changed, when a marked pick holds no sound
    // (EmptyMarkedPick); picks that are the same sound count as one
    // (RepeatedMarkedPicks).
    //
    // Each round draws from a random source of its own, started from the
    // session's start value and the picks it grows from (and how often they
    // grew a round before, so that Retry and a climb after Undo give new
    // children): the same picks from a fresh start give the same round,
    // whatever came before, so that an1x-breed goes on from any round.
    bool CanClimb() const;
    [[nodiscard]] bool Climb(bool adjustPitch = true);
    // The same from picks given as sounds (an1x-breed).
    [[nodiscard]] bool Climb(const ClimbPicks& picks, bool adjustPitch = true);
    // The first marked pick that holds no sound, which Climb refuses.
    std::optional<Pick> EmptyMarkedPick() const;
    // The marked picks that are the same sound as one marked before them.
    std::vector<std::pair<Pick, Pick>> RepeatedMarkedPicks() const;
    // Makes the listed round again from the picks it was climbed from, with
    // new draws.
    bool CanRetry() const;
    [[nodiscard]] bool Retry(bool adjustPitch = true);
    // Replaces the children marked to drop by recombinations of two of
    // those left that hold a sound, mutated by `percent` (0 for none)
    // scaled by the jump size; refused when none left holds a sound. Draws,
    // as a round does, from a source of its own started from the round and
    // the drops.
    bool CanConstrict() const;
    [[nodiscard]] bool Constrict(int percent = 0, bool adjustPitch = true);
    // Shows a copy of the sounds of `bank` in the offspring list, as a
    // round to pick from (a bank for an1x-breed).
    bool ListAsRound(const CAN1xEditDoc& bank);
    // The same with the keepers, in their order; none kept, nothing changes.
    [[nodiscard]] bool UseKeepersAsRound();

    bool CanKeep(BankList list) const;
    [[nodiscard]] bool KeepSelected(BankList list);
    [[nodiscard]] bool RemoveKeeper(std::size_t index);
    [[nodiscard]] bool MoveKeeper(std::size_t from, std::size_t to);
    // Puts back the keepers stored by an earlier run; not an action.
    void RestoreKeepers(Keepers keepers);
    // Another copy of the program changed the stored keepers from `from` to
    // `to`: the same change is made to the keepers now and to those of every
    // step of the history (MergeKeepers), so that Undo and Redo take back
    // this session's own steps and never another copy's. Not an action.
    // Returns how many of the keepers now found no room (kept here, but the
    // other copy filled the keepers).
    std::size_t AdoptKeepers(const Keepers& from, const Keepers& to);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    [[nodiscard]] bool Undo();
    [[nodiscard]] bool Redo();
    std::size_t UndoDepth() const { return undo_.size(); }

    // Selections are the lists' own; the session keeps them so that runs,
    // keeps and undo see what the user sees.
    void Select(BankList list, int position);
    int Selected(BankList list) const;

    void SetChemical(bool chemical);
    // How the next runs steer their crossings. Like the flavor, a control
    // the next run reads: setting it is no action, and Undo leaves it alone.
    void SetOptions(const BreedingOptions& options);
    const BreedingOptions& Options() const { return options_; }
    // How far the next mutation strays; a control like the options.
    void SetMutationStrength(const MutationStrength& strength);
    const MutationStrength& GetMutationStrength() const { return strength_; }
    // How far the next climbing rounds and constrictions stray; a control
    // like the options.
    void SetJumpSize(JumpSize jump);
    JumpSize GetJumpSize() const { return jump_; }
    bool Chemical() const { return chemical_; }

    // The bank a list's commands (save, send, use as) take. For the
    // offspring list that is the children it shows once a run has filled
    // it; before that, the copy of the first bank the next run breeds into.
    const CAN1xEditDoc& Bank(BankList list) const;
    // The bank whose sounds `list` shows; for the offspring list that is
    // the last run's children, or nothing before the first run.
    const CAN1xEditDoc* Listed(BankList list) const;
    // Where each child the offspring list shows came from; null before the
    // first run.
    const std::shared_ptr<const OffspringOrigins>& Origins() const { return now_.origins; }
    // How each child of the listed round was made, when Climb or Retry
    // listed it; null otherwise.
    const std::shared_ptr<const RoundRecipes>& Recipes() const { return now_.recipes; }
    // The order a list shows its bank through; the offspring list has none.
    const PopulationOrder* Order(BankList list) const;
    bool Loaded(BankList list) const;
    bool Generated() const { return Loaded(BankList::Offspring); }
    const Keepers& GetKeepers() const { return *now_.keepers; }
    // The bank slot shown at `position` of `list`.
    int SlotAt(BankList list, int position) const;

    RandomSource& Random() { return random_; }

    // Calls `listener` after every change of the session, once a change,
    // with what it touched, so that every window that shows the session, and
    // the keepers' store, follow at once whoever made the change. A call
    // that changes nothing tells nobody. The listener is called until the
    // subscription ends.
    using Listener = Notifier<SessionChange>::Listener;
    Subscription Subscribe(Listener listener) { return changes_.Subscribe(std::move(listener)); }

private:
    void Record();
    // A round climbed lists the picks it came from (for Retry and the next
    // round's Z); any other run none.
    void ListOffspring(std::shared_ptr<const CAN1xEditDoc> offspring, OffspringOrigins origins,
                       std::shared_ptr<const ClimbPicks> climbedFrom = nullptr,
                       std::shared_ptr<const RoundRecipes> recipes = nullptr);
    std::optional<ClimbPicks> MarkedPicks() const;
    // The random source of a round bred from what has `fingerprint`.
    RandomSource RoundRandom(std::uint64_t fingerprint);
    void Restore(SessionStep step);
    [[nodiscard]] bool ChangeKeepers(const std::function<bool(Keepers&)>& change);
    // Tells the subscribers of `change`, with `keepers` set when the keepers
    // are no longer `before`.
    void Tell(SessionChange change, const std::shared_ptr<const Keepers>& before);
    [[nodiscard]] static bool Save(CAN1xEditDoc document, const std::filesystem::path& path,
                                   std::string& reason);
    // Loads a copy of `source` into a parent's list, as UseOffspringAs and
    // UseKeepersAs do.
    [[nodiscard]] bool CopyInto(BankList list, const CAN1xEditDoc& source);

    SessionStep now_;
    bool chemical_ = false;
    BreedingOptions options_;
    MutationStrength strength_ = kDefaultStrength;
    JumpSize jump_ = JumpSize::Normal;
    // The start value, and how often each set of picks or dropped round
    // (by fingerprint) has been bred from, for the rounds' own draws.
    std::uint64_t seed_;
    std::map<std::uint64_t, std::uint64_t> bredFrom_;
    std::deque<SessionStep> undo_;
    std::deque<SessionStep> redo_;
    RandomSource random_;
    BankReader reader_;
    Notifier<SessionChange> changes_;
};

} // namespace an1x
