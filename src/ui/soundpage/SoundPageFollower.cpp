/*
 * Keeps one sound page filled from the breeding session. Two kinds of news lead to a fill: the
 * window's selections, shown at once, and the session's changes, which ShowLater gathers into one
 * fill from the event loop. Both pass through ShowChosen, which skips a hidden page or an ended
 * session, and Fill then renews the map, the sound and the preview in turn. shownList_ decides
 * which sound that is. Fill and the functions only it calls use session_ and page_ unchecked, so
 * its callers must have checked both.
 */
#include "ui/soundpage/SoundPageFollower.h"

#include "sound/Likeness.h"
#include "ui/shared/ChildMark.h"
#include "ui/shared/NativeText.h"

#include <QAction>
#include <QMetaObject>
#include <QPointF>
#include <QStringList>
#include <utility>

namespace an1x::ui {
namespace {

SoundCopy CopyOf(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// The name as the lists show it, without the spaces that pad it.
QString NameOf(const SoundCopy& copy) {
    QString name = ShownBankText(sound::SoundView(copy.sound, copy.supplement).Name());
    // Only trailing spaces go: "Pad  " becomes "Pad". A name of nothing but spaces ends empty,
    // where endsWith is false and the loop stops.
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString ListTitle(BankList list) {
    switch (list) {
    case BankList::First:
        return QStringLiteral("First list");
    case BankList::Second:
        return QStringLiteral("Second list");
    case BankList::Offspring:
        break;
    }
    return QStringLiteral("Offspring");
}

ShownSound MakeShown(SoundCopy copy, const QString& where) {
    ShownSound shown;
    shown.name = NameOf(copy);
    shown.where = where;
    shown.sound = copy;
    return shown;
}

// A child's parents as the run recorded them.
void AddParents(ShownSound& shown, const OffspringOrigins& origins, int child) {
    // The names are taken from the finished vector, so parentNames[i] names parents[i]. A child
    // with one parent gets one entry in each.
    shown.parents.push_back(origins.FirstParent(child));
    if (origins.ParentCountOf(child) == 2)
        shown.parents.push_back(origins.SecondParent(child));
    shown.recipe = QString::fromStdString(origins.RecipeOf(child));
    for (const SoundCopy& parent : shown.parents)
        shown.parentNames.append(NameOf(parent));
}

// Where each child of the run lies among its parents, and whether it is
// kept.
std::vector<OffspringMap::Child>
MapChildren(const CAN1xEditDoc& children, const OffspringOrigins& origins, const Keepers& keepers) {
    std::vector<OffspringMap::Child> mapped;
    mapped.reserve(bankfile::kSlotCount);
    for (int i = 0; i < static_cast<int>(bankfile::kSlotCount); ++i) {
        const sound::SoundView child(children.Sound(i), children.Supplement(i));
        const SoundCopy first = origins.FirstParent(i);
        const sound::SoundView parent1(first.sound, first.supplement);
        OffspringMap::Child dot;
        // The child's own parent count is asked first, then the run's. So a run of two parents
        // never mixes the two layouts: its children of one parent go through BetweenParents as
        // well.
        if (origins.ParentCountOf(i) == 2) {
            const SoundCopy second = origins.SecondParent(i);
            dot.place = sound::BetweenParents(child, parent1, {second.sound, second.supplement});
        } else if (origins.ParentCount() == 2) {
            // A mutated pick among crossings: at its one parent's end.
            dot.place = sound::BetweenParents(child, parent1, parent1);
        } else {
            dot.place = sound::AroundParent(child, parent1);
        }
        // Fixed when the dot is made: a later change of the keepers shows only once the children
        // are mapped again.
        dot.kept = keepers.Holds(children.Sound(i), children.Supplement(i));
        dot.name = NameOf(CopyOf(children, i));
        mapped.push_back(std::move(dot));
    }
    return mapped;
}

} // namespace

SoundPageFollower::SoundPageFollower(PlatformServices& services, QWidget& window, Sources sources)
    : services_(services), window_(window), sources_(std::move(sources)) {}

SoundPageFollower::~SoundPageFollower() = default;

void SoundPageFollower::SetActions(QList<QAction*> pageActions, QList<QAction*> mapActions) {
    // Both lists are read when Show makes the page, so they must be set before that; a later call
    // does not reach a page already made.
    pageActions_ = std::move(pageActions);
    mapActions_ = std::move(mapActions);
}

void SoundPageFollower::Start(BreedingSession& session) {
    session_ = &session;
    following_ = session.Subscribe([this](const SessionChange& change) { ShowChange(change); });
}

void SoundPageFollower::Stop() {
    // The subscription ends before the pointer is cleared, because ShowChange uses session_
    // unchecked.
    following_.End();
    session_ = nullptr;
}

// A selection comes from a list or the keepers window, which tell it.
void SoundPageFollower::ShowChange(const SessionChange& change) {
    if (change.keepers)
        ++keepersChanges_; // the map rings the keepers
    if (change.step || change.keepers || change.marks)
        ShowLater();
    // Fill does not touch the locks, so they are passed on here, to a hidden page too.
    if (change.controls && page_)
        page_->ShowLocks(session_->Options().Locked());
}

void SoundPageFollower::Show() {
    if (session_ == nullptr)
        return;
    if (!page_) {
        // The unique_ptr owns the page although window_ is its Qt parent. The follower must
        // therefore go before the window, which would otherwise delete the page first.
        page_ = std::make_unique<TfrmSound>(&window_);
        connect(page_.get(), &TfrmSound::ChildChosen, this, &SoundPageFollower::MapChildChosen);
        connect(page_.get(), &TfrmSound::MapBySoundChanged, this,
                &SoundPageFollower::ShowMapBySound);
        page_->addActions(pageActions_);
        page_->Map().setContextMenuPolicy(Qt::ActionsContextMenu);
        page_->Map().addActions(mapActions_);
        connect(page_.get(), &TfrmSound::LocksChosen, this, &SoundPageFollower::SetLocks);
        connect(page_.get(), &TfrmSound::SaveLocksChosen, this, &SoundPageFollower::SaveLocks);
        connect(page_.get(), &TfrmSound::LoadLocksChosen, this, &SoundPageFollower::LoadLocks);
    }
    page_->ShowLocks(session_->Options().Locked());
    // Fill is called directly, since ShowChosen would skip a page that is not visible yet.
    Fill();
    page_->ShowPage();
}

void SoundPageFollower::Select(BankList list) {
    shownList_ = list;
    ShowChosen();
}

void SoundPageFollower::SelectKeeper() {
    shownList_.reset();
    ShowChosen();
}

void SoundPageFollower::ShowLater() {
    if (!page_ || fillDue_)
        return;
    // Further changes before the queued call runs add no second fill: three in a row still cost
    // one.
    fillDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before filling, so that a change reported during the fill can queue another.
            fillDue_ = false;
            ShowChosen();
        },
        Qt::QueuedConnection);
}

void SoundPageFollower::ShowChosen() {
    if (session_ != nullptr && page_ && page_->isVisible())
        Fill();
}

void SoundPageFollower::Fill() {
    ShowOffspringMap();
    page_->ShowSound(Chosen());
    ShowChosenPreview();
}

std::optional<ShownSound> SoundPageFollower::Chosen() const {
    if (!shownList_) {
        const int index = sources_.selectedKeeper();
        const Keepers& keepers = session_->GetKeepers();
        // The index comes from another window, so it is checked against the keepers as they are
        // now, besides being negative for no selection.
        if (index < 0 || static_cast<std::size_t>(index) >= keepers.Size())
            return std::nullopt;
        const KeptSound& kept = keepers.At(static_cast<std::size_t>(index));
        return MakeShown({kept.sound, kept.supplement},
                         QStringLiteral("Keepers, %1").arg(index + 1));
    }
    const BankList list = *shownList_;
    const CAN1xEditDoc* bank = session_->Listed(list);
    const int position = session_->Selected(list);
    // Tested before the null bank, as MutationParent makes its own checks and returns none where
    // they fail.
    if (list == BankList::Offspring && position == kNoSelection)
        return MutationParent();
    if (bank == nullptr || position == kNoSelection)
        return std::nullopt;
    // A position counts along the list, a slot along the bank. The bank, the origins and the
    // number shown go by slot: position 0 holding slot 4 of the first list reads "First list, 5".
    const int slot = session_->SlotAt(list, position);
    ShownSound shown =
        MakeShown(CopyOf(*bank, slot), QStringLiteral("%1, %2").arg(ListTitle(list)).arg(slot + 1));
    if (list == BankList::Offspring && session_->Origins() != nullptr)
        AddParents(shown, *session_->Origins(), slot);
    return shown;
}

// Until a child of a mutation is chosen, the page shows the sound all of
// them were varied from, as the map stands them round it.
std::optional<ShownSound> SoundPageFollower::MutationParent() const {
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    if (!origins || origins->ParentCount() != 1 || !session_->Generated())
        return std::nullopt;
    // The run has a single parent, so child 0's stands for that of every child.
    return MakeShown(origins->FirstParent(0), QStringLiteral("Parent of the offspring"));
}

// Placing the children costs a pass over all of them, so it is done only
// when the run or the keepers have changed.
void SoundPageFollower::ShowOffspringMap() {
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    const CAN1xEditDoc* children = session_->Listed(BankList::Offspring);
    // mappedKeepersChanges_ starts at -1 and keepersChanges_ at 0, so the first fill always gets
    // past this test, even with no run on either side.
    if (origins != mappedOrigins_ || keepersChanges_ != mappedKeepersChanges_) {
        mappedOrigins_ = origins;
        mappedKeepersChanges_ = keepersChanges_;
        if (origins && children != nullptr)
            page_->ShowOffspring(MapChildren(*children, *origins, session_->GetKeepers()),
                                 origins->ParentCount() == 2);
        else
            page_->ShowOffspring({}, true);
    }
    // Marks, places by sound and the selection can change while run and keepers stay the same, so
    // they are renewed on each fill. Without children the list of marks stays empty.
    QStringList marks;
    for (int i = 0; children != nullptr && i < static_cast<int>(bankfile::kSlotCount); ++i)
        marks.append(MarkOf(*session_, i));
    page_->ShowMarks(marks);
    ShowMapBySound();
    page_->SelectChild(session_->Selected(BankList::Offspring));
}

// "By sound" places each child by its preview, at its position in the list.
void SoundPageFollower::ShowMapBySound() {
    // Checked here as well as by Fill's callers, because the page's "By sound" signal also leads
    // here, and may do so after Stop.
    if (!page_)
        return;
    OffspringMap& map = page_->Map();
    const CAN1xEditDoc* children =
        session_ != nullptr ? session_->Listed(BankList::Offspring) : nullptr;
    if (!page_->MapBySound() || children == nullptr) {
        map.ShowByParameters();
        return;
    }
    // The answer is indexed by slot, the map by position, so each position is translated: if
    // position 0 holds slot 7, places[0] takes bySlot[7].
    const std::vector<std::optional<preview::MapPoint>> bySlot = sources_.soundMapOf(*children);
    std::vector<std::optional<QPointF>> places(static_cast<std::size_t>(map.Count()));
    for (int position = 0; position < map.Count(); ++position) {
        const auto slot = static_cast<std::size_t>(session_->SlotAt(BankList::Offspring, position));
        // A negative slot turns into a huge index in the cast and fails the size test too. Such a
        // position, or one without a point, keeps an empty place.
        if (slot < bySlot.size() && bySlot[slot])
            places[static_cast<std::size_t>(position)] = QPointF(bySlot[slot]->x, bySlot[slot]->y);
    }
    map.ShowBySound(std::move(places));
}

void SoundPageFollower::ShowChosenPreview() {
    // A keeper has no list here and a mutation's parent no position, so both are shown without
    // pictures.
    const CAN1xEditDoc* bank = shownList_ ? session_->Listed(*shownList_) : nullptr;
    const int position = shownList_ ? session_->Selected(*shownList_) : kNoSelection;
    if (bank == nullptr || position == kNoSelection) {
        page_->ShowPreview(nullptr, QString());
        return;
    }
    Preview shown = sources_.previewOf(*bank, session_->SlotAt(*shownList_, position));
    page_->ShowPreview(std::move(shown.preview), shown.figures);
}

void SoundPageFollower::MapChildChosen(int child) {
    // The page can stay open after Stop or without children; a dot chosen then is dropped.
    if (session_ != nullptr && session_->Listed(BankList::Offspring) != nullptr)
        emit ChildChosen(child);
}

} // namespace an1x::ui
