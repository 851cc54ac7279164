// "Show s&ound..." (Ctrl+I) in the main window's "&Breeding" menu: the sound
// page and its map of the offspring. The page is made the first time it is
// asked for; until then the window only remembers where the user selected a
// sound last. While the page is open it follows every selection in the
// three lists and the keepers window, and every action, without taking the
// keyboard from where the user is.

#include "sound/Likeness.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/ChildMark.h"
#include "ui/shared/ListRows.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"
#include "ui/soundpage/SoundPage.h"
#include "ui_Main.h"

namespace an1x::ui {
namespace {

SoundCopy CopyOf(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// The name as the lists show it, without the spaces that pad it.
QString NameOf(const SoundCopy& copy) {
    QString name = ShownBankText(sound::SoundView(copy.sound, copy.supplement).Name());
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
    shown.parents.push_back(origins.FirstParent(child));
    if (origins.ParentCountOf(child) == 2)
        shown.parents.push_back(origins.SecondParent(child));
    shown.recipe = QString::fromStdString(origins.RecipeOf(child));
    for (const SoundCopy& parent : shown.parents)
        shown.parentNames.append(NameOf(parent));
}

// Where each child of the run lies among its parents, and whether it is
// kept: a keeper is a child whose sound it holds.
std::vector<OffspringMap::Child>
MapChildren(const CAN1xEditDoc& children, const OffspringOrigins& origins, const Keepers& keepers) {
    std::vector<OffspringMap::Child> mapped;
    mapped.reserve(bankfile::kSlotCount);
    for (int i = 0; i < static_cast<int>(bankfile::kSlotCount); ++i) {
        const sound::SoundView child(children.Sound(i), children.Supplement(i));
        const SoundCopy first = origins.FirstParent(i);
        const sound::SoundView parent1(first.sound, first.supplement);
        OffspringMap::Child dot;
        if (origins.ParentCountOf(i) == 2) {
            const SoundCopy second = origins.SecondParent(i);
            dot.place = sound::BetweenParents(child, parent1, {second.sound, second.supplement});
        } else if (origins.ParentCount() == 2) {
            // A mutated pick among crossings: at its one parent's end.
            dot.place = sound::BetweenParents(child, parent1, parent1);
        } else {
            dot.place = sound::AroundParent(child, parent1);
        }
        for (std::size_t k = 0; k < keepers.Size() && !dot.kept; ++k)
            dot.kept = keepers.At(k).sound == children.Sound(i) &&
                       keepers.At(k).supplement == children.Supplement(i);
        dot.name = NameOf(CopyOf(children, i));
        mapped.push_back(std::move(dot));
    }
    return mapped;
}

} // namespace

TfrmMain::SoundSource TfrmMain::SourceOf(BankList list) {
    switch (list) {
    case BankList::First:
        return SoundSource::First;
    case BankList::Second:
        return SoundSource::Second;
    case BankList::Offspring:
        break;
    }
    return SoundSource::Offspring;
}

void TfrmMain::ConnectSoundPage() {
    connect(components_->ShowSound1, &QAction::triggered, this, &TfrmMain::ShowSoundPage);
}

void TfrmMain::ShowSoundPage() {
    if (!IsSetUp())
        return;
    if (!soundPage_) {
        soundPage_ = std::make_unique<TfrmSound>(this);
        connect(soundPage_.get(), &TfrmSound::ChildChosen, this, &TfrmMain::MapChildChosen);
        connect(soundPage_.get(), &TfrmSound::MapBySoundChanged, this,
                &TfrmMain::ShowMapBySound);
        // Undo and Redo reach the steps from there too.
        soundPage_->addActions({components_->Undo1, components_->Redo1});
        // Children are marked, and rounds climbed, from the map too: by
        // the same keys, or the map's context menu on the selected child.
        soundPage_->addActions(MarkItems());
        soundPage_->Map().setContextMenuPolicy(Qt::ActionsContextMenu);
        soundPage_->Map().addActions(MarkItems());
        connect(soundPage_.get(), &TfrmSound::LocksChosen, this, &TfrmMain::SetLocks);
        connect(soundPage_.get(), &TfrmSound::SaveLocksChosen, this, &TfrmMain::SaveLocks);
        connect(soundPage_.get(), &TfrmSound::LoadLocksChosen, this, &TfrmMain::LoadLocks);
    }
    soundPage_->ShowLocks(session_->Options().Locked());
    FillSoundPage();
    soundPage_->ShowPage();
}

void TfrmMain::SoundSelected(SoundSource source) {
    soundSource_ = source;
    ShowChosenSound();
}

// Once every window has followed a change of the session: the keepers
// window may select another keeper as it does.
void TfrmMain::ShowChosenSoundLater() {
    if (!soundPage_ || soundPageDue_)
        return;
    soundPageDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            soundPageDue_ = false;
            ShowChosenSound();
        },
        Qt::QueuedConnection);
}

// A hidden page waits until it is shown again.
void TfrmMain::ShowChosenSound() {
    if (IsSetUp() && soundPage_ && soundPage_->isVisible())
        FillSoundPage();
}

void TfrmMain::FillSoundPage() {
    ShowOffspringMap();
    soundPage_->ShowSound(ChosenSound());
    ShowChosenPreview();
}

std::optional<ShownSound> TfrmMain::ChosenSound() const {
    if (soundSource_ == SoundSource::Keepers) {
        const int index = keepersWindow_ ? keepersWindow_->SelectedKeeper() : kNoSelection;
        const Keepers& keepers = session_->GetKeepers();
        if (index < 0 || static_cast<std::size_t>(index) >= keepers.Size())
            return std::nullopt;
        const KeptSound& kept = keepers.At(static_cast<std::size_t>(index));
        return MakeShown({kept.sound, kept.supplement},
                         QStringLiteral("Keepers, %1").arg(index + 1));
    }
    const BankList list = soundSource_ == SoundSource::First    ? BankList::First
                          : soundSource_ == SoundSource::Second ? BankList::Second
                                                                : BankList::Offspring;
    const CAN1xEditDoc* bank = session_->Listed(list);
    const int position = session_->Selected(list);
    if (list == BankList::Offspring && position == kNoSelection)
        return MutationParent();
    if (bank == nullptr || position == kNoSelection)
        return std::nullopt;
    const int slot = session_->SlotAt(list, position);
    ShownSound shown =
        MakeShown(CopyOf(*bank, slot), QStringLiteral("%1, %2").arg(ListTitle(list)).arg(slot + 1));
    if (list == BankList::Offspring && session_->Origins() != nullptr)
        AddParents(shown, *session_->Origins(), slot);
    return shown;
}

// Until a child of a mutation is chosen, the page shows the sound all of
// them were varied from, as the map stands them round it.
std::optional<ShownSound> TfrmMain::MutationParent() const {
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    if (!origins || origins->ParentCount() != 1 || !session_->Generated())
        return std::nullopt;
    return MakeShown(origins->FirstParent(0), QStringLiteral("Parent of the offspring"));
}

// Placing the children costs a pass over all of them, so it is done only
// when the run or the keepers have changed. The origins held here stay
// alive, so another run's never takes their address.
void TfrmMain::ShowOffspringMap() {
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    const CAN1xEditDoc* children = session_->Listed(BankList::Offspring);
    if (origins != mappedOrigins_ || keepersChanges_ != mappedKeepersChanges_) {
        mappedOrigins_ = origins;
        mappedKeepersChanges_ = keepersChanges_;
        if (origins && children != nullptr)
            soundPage_->ShowOffspring(MapChildren(*children, *origins, session_->GetKeepers()),
                                      origins->ParentCount() == 2);
        else
            soundPage_->ShowOffspring({}, true);
    }
    QStringList marks;
    for (int i = 0; children != nullptr && i < static_cast<int>(bankfile::kSlotCount); ++i)
        marks.append(MarkOf(*session_, i));
    soundPage_->ShowMarks(marks);
    ShowMapBySound();
    soundPage_->SelectChild(session_->Selected(BankList::Offspring));
}

// A dot chosen on the map selects its child in the offspring list, as a
// click there would, and the page shows it.
void TfrmMain::MapChildChosen(int child) {
    if (!IsSetUp() || session_->Listed(BankList::Offspring) == nullptr)
        return;
    QListWidget& list = *components_->ListBox3;
    if (SelectedPosition(list) != child)
        SelectPosition(list, child);
    else
        SoundSelected(SoundSource::Offspring);
}

} // namespace an1x::ui

namespace an1x::ui {

// Locks are options of the next runs, as the kept parts are: no step.
void TfrmMain::SetLocks(const ParameterSet& locks) {
    if (!IsSetUp())
        return;
    BreedingOptions options = session_->Options();
    options.SetLocked(locks);
    session_->SetOptions(options);
}

void TfrmMain::SaveLocks() {
    if (!IsSetUp())
        return;
    QMap<QString, QString> sets = services_.ReadLockSets();
    std::optional<QString> name = services_.AskLockSetName(soundPage_.get(), sets.keys(), true);
    if (!name)
        return;
    // The store takes a slash for a folder of names.
    name->replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    sets.insert(*name, QString::fromStdString(LockList(session_->Options().Locked())));
    if (!services_.WriteLockSets(sets))
        services_.ShowMessage(soundPage_.get(),
                              QStringLiteral("The locks could not be saved as \u201c%1\u201d: the "
                                             "settings cannot be written.")
                                  .arg(*name));
}

void TfrmMain::LoadLocks() {
    if (!IsSetUp())
        return;
    const QMap<QString, QString> sets = services_.ReadLockSets();
    if (sets.isEmpty()) {
        services_.ShowMessage(soundPage_.get(),
                              QStringLiteral("No locks are saved yet: lock parameters, then "
                                             "\u201cSave locks...\u201d."));
        return;
    }
    const std::optional<QString> name =
        services_.AskLockSetName(soundPage_.get(), sets.keys(), false);
    if (!name || !sets.contains(*name))
        return;
    std::string unknown;
    const std::string list = sets.value(*name).toStdString();
    // A set saved with no lock, or by a version that named a parameter
    // otherwise, loads what it can be read as: nothing, or said so.
    const std::optional<ParameterSet> locks =
        list.empty() ? ParameterSet{} : ParseLockList(list, unknown);
    if (!locks) {
        services_.ShowMessage(soundPage_.get(),
                              QStringLiteral("The locks \u201c%1\u201d name no parameter "
                                             "\u201c%2\u201d; nothing was loaded.")
                                  .arg(*name, QString::fromStdString(unknown)));
        return;
    }
    SetLocks(*locks);
}

} // namespace an1x::ui
