// The main window's "&Previews" menu: its items wired to the preview menu's
// operations, which do the work, and the previews' notes in the lists.

#include "bank/BankFormat.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace an1x::ui {
namespace {

const QString kOffspringBank = QStringLiteral("the offspring bank");
const QString kKeepers = QStringLiteral("the keepers");

QString ListName(BankList list) {
    switch (list) {
    case BankList::First:
        return QStringLiteral("the first list");
    case BankList::Second:
        return QStringLiteral("the second list");
    case BankList::Offspring:
        break;
    }
    return kOffspringBank;
}

} // namespace

void TfrmMain::SetUpPreviews() {
    auto* menu = new QMenu(QStringLiteral("&Previews"), this);
    menu->setObjectName(QStringLiteral("Previews1"));
    menuBar()->insertMenu(components_->About1->menuAction(), menu);
    const auto item = [this, menu](const char* name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item("RecordOffspring1", QStringLiteral("&Record previews of offspring..."),
         &TfrmMain::RecordOffspringClick);
    item("RecordSelected1", QStringLiteral("Record previews of se&lected list..."),
         &TfrmMain::RecordSelectedClick);
    item("RecordKeepers1", QStringLiteral("Record previews of &keepers..."),
         &TfrmMain::RecordKeepersClick);
    menu->addSeparator();
    item("PlayPreview1", QStringLiteral("&Play selected preview"), &TfrmMain::PlayPreviewClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    item("PlayWithParent1", QStringLiteral("Play with &first parent after"),
         &TfrmMain::PlayWithParentClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    playOnSelection_ = menu->addAction(QStringLiteral("Play previews on s&election"));
    playOnSelection_->setObjectName(QStringLiteral("PlayOnSelection1"));
    playOnSelection_->setCheckable(true);
    connect(playOnSelection_, &QAction::toggled, this,
            [this](bool on) { previews_.SetPlayOnSelection(on); });
    menu->addSeparator();
    item("MarkDuds1", QStringLiteral("Mark &duds to drop"), &TfrmMain::MarkDudsClick);
    connect(&previews_, &PreviewMenu::PreviewsChanged, this, [this] {
        ShowPreviewNotes();
        soundPage_.ShowLater();
    });
}

SessionList* TfrmMain::PreviewList() {
    if (!IsSetUp())
        return nullptr;
    for (SessionList& list : lists_)
        if (list.Widget().hasFocus())
            return &list;
    return lastFocusedList_ ? &Shown(*lastFocusedList_) : nullptr;
}

void TfrmMain::RecordOffspringClick() {
    if (IsSetUp() && session_->Generated())
        previews_.Record(this, session_->Bank(BankList::Offspring), kOffspringBank);
}

void TfrmMain::RecordSelectedClick() {
    SessionList* list = PreviewList();
    if (list == nullptr) {
        RecordOffspringClick();
        return;
    }
    if (const CAN1xEditDoc* bank = session_->Listed(list->List()))
        previews_.Record(this, *bank, ListName(list->List()));
}

void TfrmMain::RecordKeepersClick() {
    if (!IsSetUp())
        return;
    if (session_->GetKeepers().Empty()) {
        services_.ShowMessage(this, QStringLiteral("There are no keepers to record."));
        return;
    }
    const CAN1xEditDoc keepers = session_->GetKeepers().ToBank();
    previews_.Record(this, keepers, kKeepers, static_cast<int>(session_->GetKeepers().Size()));
}

void TfrmMain::PlayPreviewClick() {
    SessionList* list = PreviewList();
    if (list == nullptr)
        return;
    const int position = session_->Selected(list->List());
    const CAN1xEditDoc* bank = session_->Listed(list->List());
    if (bank != nullptr && position != kNoSelection)
        previews_.Play(this, *bank, session_->SlotAt(list->List(), position));
}

// A child is compared with its first parent, or, where the round was
// climbed from picks, with the first pick.
void TfrmMain::PlayWithParentClick() {
    if (!IsSetUp() || !session_->Generated())
        return;
    const int position = session_->Selected(BankList::Offspring);
    const CAN1xEditDoc* children = session_->Listed(BankList::Offspring);
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    if (children == nullptr || position == kNoSelection || !origins) {
        services_.ShowMessage(this, QStringLiteral("Select a child in the offspring list to "
                                                   "compare it with its first parent."));
        return;
    }
    const int slot = session_->SlotAt(BankList::Offspring, position);
    previews_.PlayThen(this, *children, slot, origins->FirstParent(slot).sound);
}

void TfrmMain::MarkDudsClick() {
    if (!IsSetUp() || !session_->Generated())
        return;
    const PreviewRound& round = previews_.RoundOf(session_->Bank(BankList::Offspring));
    const std::vector<int> duds = round.Duds();
    if (duds.empty()) {
        services_.ShowMessage(this, QStringLiteral("No child with a preview is silent, clipped "
                                                   "or sounds like an earlier one."));
        return;
    }
    for (int position = 0; position < static_cast<int>(bankfile::kSlotCount); ++position) {
        const int slot = session_->SlotAt(BankList::Offspring, position);
        if (std::find(duds.begin(), duds.end(), slot) != duds.end())
            static_cast<void>(session_->MarkDrop(position, true));
    }
}

void TfrmMain::ShowPreviewNotes() {
    if (!IsSetUp())
        return;
    for (SessionList& list : lists_)
        if (const CAN1xEditDoc* bank = session_->Listed(list.List())) {
            const PreviewRound& round = previews_.RoundOf(*bank);
            list.ShowNotes(
                *session_,
                [this, &round, bank](int slot) {
                    return (DistanceNote(*bank, slot) + QLatin1Char(' ') + PreviewNote(round, slot))
                        .trimmed();
                },
                [&round](int slot) { return PreviewFlagWords(round, slot); });
        }
}

void TfrmMain::ConnectKeepersPreviews() {
    auto* play = new QAction(QStringLiteral("Play selected preview"), keepersWindow_.get());
    play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    keepersWindow_->addAction(play);
    connect(play, &QAction::triggered, this, [this] {
        const int keeper = keepersWindow_->SelectedKeeper();
        if (keeper >= 0)
            previews_.Play(keepersWindow_.get(), session_->GetKeepers().ToBank(), keeper);
    });
    connect(keepersWindow_.get(), &TfrmKeepers::KeeperSelected, this, [this] {
        const int keeper = keepersWindow_->SelectedKeeper();
        if (keeper >= 0 && previews_.PlaysOnSelection())
            previews_.Selected(keepersWindow_.get(), session_->GetKeepers().ToBank(), keeper);
    });
}

} // namespace an1x::ui
