// "Show &sound..." (Ctrl+I) in the main window's "&Breeding" menu: the sound
// page and its map of the offspring. The page is made the first time it is
// asked for; until then the window only remembers where the user selected a
// sound last. While the page is open it follows every selection in the
// three lists and the keepers window, and every action, without taking the
// keyboard from where the user is.

#include "sound/Likeness.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/ListRows.h"
#include "ui/shared/NativeText.h"
#include "ui/soundpage/SoundPage.h"
#include "ui_Main.h"

#include <QPointer>

namespace an1x::ui {
namespace {

SoundCopy CopyOf(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// The name as the lists show it, without the spaces that pad it.
QString NameOf(const SoundCopy& copy) {
    QString name = FromBankText(sound::SoundView(copy.sound, copy.supplement).Name());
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
    shown.sound = std::move(copy);
    return shown;
}

// A child's parents as the run recorded them.
void AddParents(ShownSound& shown, const OffspringOrigins& origins, int child) {
    shown.parents.push_back(origins.FirstParent(child));
    if (origins.ParentCount() == 2)
        shown.parents.push_back(origins.SecondParent(child));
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
        if (origins.ParentCount() == 2) {
            const SoundCopy second = origins.SecondParent(i);
            dot.place = sound::BetweenParents(child, parent1, {second.sound, second.supplement});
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
    connect(components->ShowSound1, &QAction::triggered, this, &TfrmMain::ShowSoundPage);
    connect(this, &TfrmMain::SessionChanged, this, &TfrmMain::ShowChosenSound);
}

void TfrmMain::ShowSoundPage() {
    if (!IsSetUp())
        return;
    if (!soundPage) {
        soundPage = std::make_unique<TfrmSound>(this);
        connect(soundPage.get(), &TfrmSound::childChosen, this, &TfrmMain::MapChildChosen);
        // Undo and Redo reach the steps from there too.
        soundPage->addActions({components->Undo1, components->Redo1});
        // The map rings the keepers; another copy of the program may change
        // them at any time.
        session->OnKeepersChanged([window = QPointer<TfrmMain>(this)](const Keepers&) {
            if (!window)
                return;
            ++window->keepersChanges;
            QMetaObject::invokeMethod(window, &TfrmMain::ShowChosenSound, Qt::QueuedConnection);
        });
    }
    FillSoundPage();
    soundPage->ShowPage();
}

void TfrmMain::SoundSelected(SoundSource source) {
    soundSource = source;
    ShowChosenSound();
}

// A hidden page waits until it is shown again.
void TfrmMain::ShowChosenSound() {
    if (IsSetUp() && soundPage && soundPage->isVisible())
        FillSoundPage();
}

void TfrmMain::FillSoundPage() {
    ShowOffspringMap();
    soundPage->ShowSound(ChosenSound());
}

std::optional<ShownSound> TfrmMain::ChosenSound() const {
    if (soundSource == SoundSource::Keepers) {
        const int index = keepersWindow ? keepersWindow->SelectedKeeper() : kNoSelection;
        const Keepers& keepers = session->GetKeepers();
        if (index < 0 || static_cast<std::size_t>(index) >= keepers.Size())
            return std::nullopt;
        const KeptSound& kept = keepers.At(static_cast<std::size_t>(index));
        return MakeShown({kept.sound, kept.supplement},
                         QStringLiteral("Keepers, %1").arg(index + 1));
    }
    const BankList list = soundSource == SoundSource::First    ? BankList::First
                          : soundSource == SoundSource::Second ? BankList::Second
                                                               : BankList::Offspring;
    const CAN1xEditDoc* bank = session->Listed(list);
    const int position = session->Selected(list);
    if (bank == nullptr || position == kNoSelection)
        return std::nullopt;
    const int slot = session->SlotAt(list, position);
    ShownSound shown =
        MakeShown(CopyOf(*bank, slot), QStringLiteral("%1, %2").arg(ListTitle(list)).arg(slot + 1));
    if (list == BankList::Offspring && session->Origins() != nullptr)
        AddParents(shown, *session->Origins(), slot);
    return shown;
}

// Placing the children costs a pass over all of them, so it is done only
// when the run or the keepers have changed. The origins held here stay
// alive, so another run's never takes their address.
void TfrmMain::ShowOffspringMap() {
    const std::shared_ptr<const OffspringOrigins>& origins = session->Origins();
    const CAN1xEditDoc* children = session->Listed(BankList::Offspring);
    if (origins != mappedOrigins || keepersChanges != mappedKeepersChanges) {
        mappedOrigins = origins;
        mappedKeepersChanges = keepersChanges;
        if (origins && children != nullptr)
            soundPage->ShowOffspring(MapChildren(*children, *origins, session->GetKeepers()),
                                     origins->ParentCount() == 2);
        else
            soundPage->ShowOffspring({}, true);
    }
    soundPage->SelectChild(session->Selected(BankList::Offspring));
}

// A dot chosen on the map selects its child in the offspring list, as a
// click there would, and the page shows it.
void TfrmMain::MapChildChosen(int child) {
    if (!IsSetUp() || session->Listed(BankList::Offspring) == nullptr)
        return;
    QListWidget& list = *components->ListBox3;
    if (SelectedPosition(list) != child)
        SelectPosition(list, child);
    else
        SoundSelected(SoundSource::Offspring);
}

} // namespace an1x::ui
