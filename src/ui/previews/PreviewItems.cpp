/*
 * Builds the previews menu and decides which bank, slot and name each item hands to PreviewMenu,
 * which records and plays. The session is a borrowed pointer set by Start and cleared by Stop, and
 * the handlers look at it when they are triggered, so the menu can be built before a session
 * exists. Lists speak in positions and banks in slots; handlers translate with SlotAt before they
 * pass a sound on.
 */
#include "ui/previews/PreviewItems.h"

#include "bank/BankFormat.h"
#include "ui/previews/PreviewMenu.h"
#include "ui/shared/ListName.h"
#include "ui/shared/PlatformServices.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace an1x::ui {
namespace {

const QString kKeepers = QStringLiteral("the keepers");

} // namespace

// The services, the preview menu and the window are held by reference, so they must outlive this
// object.
PreviewItems::PreviewItems(PlatformServices& services, PreviewMenu& previews, QWidget& window,
                           std::function<std::optional<BankList>()> focused)
    : services_(services), previews_(previews), window_(window), focused_(std::move(focused)) {}

PreviewItems::~PreviewItems() = default;

void PreviewItems::AddTo(QMenuBar& bar, QAction* before) {
    auto* menu = new QMenu(QStringLiteral("&Previews"), &window_);
    menu->setObjectName(QStringLiteral("Previews1"));
    bar.insertMenu(before, menu);
    // Makes an item, names it and connects it to a member of this class. The action is returned so
    // that a shortcut can be chained to the call.
    const auto item = [this, menu](const char* name, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item("RecordOffspring1", QStringLiteral("&Record previews of offspring..."),
         &PreviewItems::RecordOffspringClick);
    item("RecordSelected1", QStringLiteral("Record previews of se&lected list..."),
         &PreviewItems::RecordSelectedClick);
    item("RecordKeepers1", QStringLiteral("Record previews of &keepers..."),
         &PreviewItems::RecordKeepersClick);
    menu->addSeparator();
    item("PlayPreview1", QStringLiteral("&Play selected preview"), &PreviewItems::PlayPreviewClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    item("PlayWithParent1", QStringLiteral("Play with &first parent after"),
         &PreviewItems::PlayWithParentClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QAction* playOnSelection = menu->addAction(QStringLiteral("Play previews on s&election"));
    playOnSelection->setObjectName(QStringLiteral("PlayOnSelection1"));
    playOnSelection->setCheckable(true);
    // Uses toggled, which carries the new state of the check mark; the setting itself is kept by
    // the preview menu.
    connect(playOnSelection, &QAction::toggled, this,
            [this](bool on) { previews_.SetPlayOnSelection(on); });
    menu->addSeparator();
    item("MarkDuds1", QStringLiteral("Mark &duds to drop"), &PreviewItems::MarkDudsClick);
}

// The session is not owned: it must stay alive until Stop or until another Start replaces it.
void PreviewItems::Start(BreedingSession& session) {
    session_ = &session;
}

void PreviewItems::Stop() {
    session_ = nullptr;
}

// The action is added to the keepers window, so its Ctrl+P works there while the main window has
// its own. It is also a child of that window and goes with it, which keeps the captured window
// pointer from outliving the window. The selected keeper and the session are looked up at each
// press, not now.
void PreviewItems::AddToKeepers(QWidget& keepersWindow, std::function<int()> selectedKeeper) {
    auto* play = new QAction(QStringLiteral("Play selected preview"), &keepersWindow);
    play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    keepersWindow.addAction(play);
    connect(play, &QAction::triggered, this,
            [this, window = &keepersWindow, selected = std::move(selectedKeeper)] {
                const int keeper = selected();
                if (session_ != nullptr && keeper >= 0)
                    previews_.Play(window, session_->GetKeepers().ToBank(), keeper);
            });
}

// Asks PlaysOnSelection before turning the keepers into a bank, which would be wasted work on each
// selection while the option is off. The keeper's number serves as its slot in that bank.
void PreviewItems::KeeperSelected(QWidget& keepersWindow, int keeper) {
    if (session_ != nullptr && keeper >= 0 && previews_.PlaysOnSelection())
        previews_.Selected(&keepersWindow, session_->GetKeepers().ToBank(), keeper);
}

// A list in the result implies a session, so callers that got one use session_ without another
// check.
std::optional<BankList> PreviewItems::FocusedList() const {
    return session_ != nullptr ? focused_() : std::nullopt;
}

void PreviewItems::RecordOffspringClick() {
    if (Generated())
        previews_.Record(&window_, session_->Bank(BankList::Offspring),
                         ListName(BankList::Offspring));
}

// With no list focused yet, the offspring are recorded instead; that handler makes its own check
// for a session.
void PreviewItems::RecordSelectedClick() {
    const std::optional<BankList> list = FocusedList();
    if (!list) {
        RecordOffspringClick();
        return;
    }
    if (const CAN1xEditDoc* bank = session_->Listed(*list))
        previews_.Record(&window_, *bank, ListName(*list));
}

void PreviewItems::RecordKeepersClick() {
    if (session_ == nullptr)
        return;
    if (session_->GetKeepers().Empty()) {
        services_.ShowMessage(&window_, QStringLiteral("There are no keepers to record."));
        return;
    }
    // A local bank is enough although recording goes on after this returns, because Record makes
    // its own copy for the worker. The count limits the recording to the slots the keepers fill,
    // from 0 on.
    const CAN1xEditDoc keepers = session_->GetKeepers().ToBank();
    previews_.Record(&window_, keepers, kKeepers, static_cast<int>(session_->GetKeepers().Size()));
}

void PreviewItems::PlayPreviewClick() {
    const std::optional<BankList> list = FocusedList();
    if (!list)
        return;
    // The selection is a position in the list as shown; SlotAt gives the slot of the bank that
    // stands there.
    const int position = session_->Selected(*list);
    const CAN1xEditDoc* bank = session_->Listed(*list);
    if (bank != nullptr && position != kNoSelection)
        previews_.Play(&window_, *bank, session_->SlotAt(*list, position));
}

// A child is compared with its first parent, or, where the round was
// climbed from picks, with the first pick.
void PreviewItems::PlayWithParentClick() {
    if (!Generated())
        return;
    const int position = session_->Selected(BankList::Offspring);
    const CAN1xEditDoc* children = session_->Listed(BankList::Offspring);
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    // One message answers three cases: no offspring bank is listed, no child is selected, or the
    // round has no record of its origins.
    if (children == nullptr || position == kNoSelection || !origins) {
        services_.ShowMessage(&window_, QStringLiteral("Select a child in the offspring list to "
                                                       "compare it with its first parent."));
        return;
    }
    const int slot = session_->SlotAt(BankList::Offspring, position);
    // The parent goes along as a sound of its own, not as a slot, since it need not be in the
    // offspring bank.
    previews_.PlayThen(&window_, *children, slot, origins->FirstParent(slot).sound);
}

// Works from the analyses of the previews, so a child without one is not judged.
void PreviewItems::MarkDudsClick() {
    if (!Generated())
        return;
    const PreviewRound& round = previews_.RoundOf(session_->Bank(BankList::Offspring));
    const std::vector<int> duds = round.Duds();
    if (duds.empty()) {
        services_.ShowMessage(&window_, QStringLiteral("No child with a preview is silent, "
                                                       "clipped or sounds like an earlier one."));
        return;
    }
    // Duds are slots but MarkDrop takes positions, so the positions are walked and each one's slot
    // is looked up among the duds. If slot 5 is a dud and stands at position 0, position 0 is
    // marked. Marks are only set here: those the user made on other children stay.
    for (int position = 0; position < static_cast<int>(bankfile::kSlotCount); ++position) {
        const int slot = session_->SlotAt(BankList::Offspring, position);
        if (std::find(duds.begin(), duds.end(), slot) != duds.end())
            static_cast<void>(session_->MarkDrop(position, true));
    }
}

} // namespace an1x::ui
