/*
 * Shows the session's keepers as a list and turns the user's edits into calls on the session.
 * Refresh is the one way from session to screen: it rebuilds keepersBank_ and entries_, fills the
 * list, adds the notes and sets the buttons. Removing and moving never touch the rows directly;
 * they go through Edit, and the session's notice of changed keepers calls Refresh. Row numbers,
 * slots of keepersBank_ and the session's keeper positions have to agree, because the handlers
 * pass a row on as any of them.
 */
#include "ui/keepers/KeepersWindow.h"

#include "bank/ListEntry.h"
#include "breeding/session/BreedingSession.h"
#include "ui/midi/MidiMenu.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/KeyboardLanding.h"
#include "ui/shared/ListRows.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Placement.h"
#include "ui/shared/PlatformServices.h"
#include "ui_KeepersWindow.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

namespace an1x::ui {
namespace {

// Each keeper listed as the slot it takes in the keepers' bank.
QStringList KeeperEntries(const CAN1xEditDoc& bank, std::size_t count) {
    QStringList entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.append(ShownBankText(ListEntryText(bank, static_cast<int>(i))));
    return entries;
}

QString CountText(std::size_t count) {
    // An empty list tells how to fill it in place of a count of zero.
    if (count == 0)
        return QStringLiteral("No sounds kept yet. Select a sound in any list of the main window "
                              "and press Ctrl+K to keep it here.");
    return QStringLiteral("%1 of %2 sounds kept").arg(count).arg(Keepers::kCapacity);
}

} // namespace

// The order matters: setupUi makes the widgets that the next calls use, and the first Refresh
// fills the list before the session is followed.
TfrmKeepers::TfrmKeepers(BreedingSession& session, PlatformServices& services, MidiMenu& midi,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), components_(std::make_unique<Ui::TfrmKeepers>()),
      session_(session), services_(services), midi_(midi) {
    components_->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    Refresh();
    // Ends with the window.
    sessionFollowing_ = session_.Subscribe([this](const SessionChange& change) {
        if (change.keepers)
            Refresh();
    });
}

// Defined here because the unique_ptr needs the complete Ui::TfrmKeepers to delete it, and the
// header only declares that type. The subscription is the last member declared, so it is destroyed
// first, while what its callback uses still exists.
TfrmKeepers::~TfrmKeepers() = default;

void TfrmKeepers::SetUpControls() {
    setFont(WindowFont());
    QListWidget& list = *components_->ListBoxKeepers;
    list.setFont(CourierFont(kCourierPixels));
    SetRowHeight(list, kListRowHeight);
    components_->btnRemove->setToolTip(QStringLiteral("Remove the selected keeper (Delete)"));
    components_->btnMoveUp->setToolTip(QStringLiteral("Move the selected keeper up (Ctrl+Up)"));
    components_->btnMoveDown->setToolTip(
        QStringLiteral("Move the selected keeper down (Ctrl+Down)"));
}

void TfrmKeepers::ConnectHandlers() {
    connect(components_->btnRemove, &QPushButton::clicked, this, &TfrmKeepers::btnRemoveClick);
    connect(components_->btnMoveUp, &QPushButton::clicked, this, &TfrmKeepers::btnMoveUpClick);
    connect(components_->btnMoveDown, &QPushButton::clicked, this, &TfrmKeepers::btnMoveDownClick);
    connect(components_->btnSaveBank, &QPushButton::clicked, this, &TfrmKeepers::btnSaveBankClick);
    connect(components_->btnExportSysEx, &QPushButton::clicked, this,
            &TfrmKeepers::btnExportSysExClick);
    connect(components_->btnSendToSynth, &QPushButton::clicked, this,
            &TfrmKeepers::btnSendToSynthClick);
    connect(components_->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The same switch as the main window's "Audition selected sound".
    components_->chkbAudition->setChecked(midi_.Auditioning());
    // Qt emits clicked for the user's click but not for setChecked, so a change coming from the
    // menu updates the box without being sent back to the menu.
    connect(components_->chkbAudition, &QCheckBox::clicked, this, &TfrmKeepers::chkbAuditionClick);
    connect(&midi_, &MidiMenu::AuditioningChanged, components_->chkbAudition,
            &QCheckBox::setChecked);
    connect(components_->ListBoxKeepers, &QListWidget::itemSelectionChanged, this,
            &TfrmKeepers::ListBoxKeepersClick);
    new SelectsWhereKeyboardLands(*components_->ListBoxKeepers);

    // These shortcuts call the buttons' own handlers and work even while a button is disabled, so
    // each handler has to check the selection and range itself.
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &TfrmKeepers::btnRemoveClick);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this), &QShortcut::activated, this,
            &TfrmKeepers::btnMoveUpClick);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this), &QShortcut::activated, this,
            &TfrmKeepers::btnMoveDownClick);

    // A drag within the list has moved the row already; the session then
    // takes the same move as a step and the list is filled again from it,
    // once the drop is over.
    connect(components_->ListBoxKeepers->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int destination) {
                // Qt gives the destination as the row to insert before, counted while the moved
                // row is still in its old place. Dragging row 1 below row 3 reports 4, so the
                // keeper ends at 3; dragging row 3 above row 1 reports 1, which stands as it is.
                const int to = destination > start ? destination - 1 : destination;
                QMetaObject::invokeMethod(
                    this, [this, start, to] { ListBoxKeepersDrop(start, to); },
                    Qt::QueuedConnection);
            });
}

// Until this is called both functions are empty: the save dialog is given no folder, and a saved
// path is not remembered.
void TfrmKeepers::ShareFolder(std::function<QString()> current,
                              std::function<void(const QString&)> remember) {
    folder_ = std::move(current);
    rememberFolderOf_ = std::move(remember);
}

void TfrmKeepers::ShowKeepers() {
    // First beside the main window; later where the user left it.
    if (!placed_ && parentWidget() != nullptr) {
        adjustSize();
        PlaceBeside(*this, *parentWidget()->window());
    }
    // Set even without a parent, so only the first showing can place the window.
    placed_ = true;
    show();
    raise();
    activateWindow();
}

// Keeps the row number, not the keeper, when the change came from elsewhere. The number is read
// before the list is cleared, since clearing loses the selection, and is then held within the new
// size: removing row 4 of five keepers leaves four, and min(4, 3) selects row 3.
void TfrmKeepers::Refresh() {
    QListWidget& list = *components_->ListBoxKeepers;
    // One keeper is always selected, so that Delete and the moves act on the
    // row that the list marks as current, from the first key on.
    const int row = std::max(rowAfterEdit_.value_or(SelectedPosition(list)), 0);
    const Keepers& keepers = session_.GetKeepers();
    // The bank comes first, because both the entries and the notes are made from it.
    keepersBank_ = keepers.Empty() ? CAN1xEditDoc() : keepers.ToBank();
    entries_ = KeeperEntries(keepersBank_, keepers.Size());
    {
        // Filling the list is no choice of the user's.
        const QSignalBlocker quiet(list);
        list.clear();
        list.addItems(entries_);
        ShowNotes();
        if (!entries_.isEmpty())
            SelectPosition(list, std::min(row, static_cast<int>(entries_.size()) - 1));
    }
    components_->LabelCount->setText(CountText(session_.GetKeepers().Size()));
    // Called here because the blocked signal did not reach ListBoxKeepersClick, which sets the
    // buttons after a choice by the user.
    EnableButtons();
}

void TfrmKeepers::ShowNotesBy(Notes notes) {
    notes_ = std::move(notes);
    ShowNotes();
}

// Each text is built again from entries_, never from what the row shows, so repeated calls don't
// pile up notes. Rows beyond the notes given get an empty one, which also clears an older tooltip.
void TfrmKeepers::ShowNotes() {
    QListWidget& list = *components_->ListBoxKeepers;
    const int rows = std::min(list.count(), static_cast<int>(entries_.size()));
    const std::vector<Note> notes = notes_ ? notes_(keepersBank_, rows) : std::vector<Note>();
    for (int row = 0; row < rows; ++row) {
        const Note note = row < std::ssize(notes) ? notes[row] : Note{};
        list.item(row)->setText(note.text.isEmpty() ? entries_[row]
                                                    : entries_[row] + ' ' + note.text);
        list.item(row)->setToolTip(note.tip);
    }
}

// The first keeper can't go up nor the last one down: of three keepers, row 2 fails 2 + 1 < 3. The
// bank buttons need only one keeper, selected or not.
void TfrmKeepers::EnableButtons() {
    const int row = SelectedPosition(*components_->ListBoxKeepers);
    const int count = static_cast<int>(session_.GetKeepers().Size());
    const bool selected = row != kNoSelection;
    components_->btnRemove->setEnabled(selected);
    components_->btnMoveUp->setEnabled(selected && row > 0);
    components_->btnMoveDown->setEnabled(selected && row + 1 < count);
    for (QPushButton* button :
         {components_->btnSaveBank, components_->btnExportSysEx, components_->btnSendToSynth})
        button->setEnabled(count > 0);
}

// The main window, and every other that shows the session, follows the
// change through its subscription, as this window does.
void TfrmKeepers::Edit(int row, const Action& change) {
    // Has to be set before the change, because Refresh reads it when the session's notice arrives
    // during that call. It is cleared afterwards so that later refreshes follow the selection
    // again.
    rowAfterEdit_ = row;
    change(session_);
    rowAfterEdit_.reset();
}

void TfrmKeepers::btnRemoveClick() {
    const int row = SelectedPosition(*components_->ListBoxKeepers);
    if (row == kNoSelection)
        return;
    // The next keeper takes the removed one's place in the selection.
    Edit(row, [row](BreedingSession& s) { return s.RemoveKeeper(static_cast<std::size_t>(row)); });
}

void TfrmKeepers::btnMoveUpClick() {
    MoveSelected(-1);
}

void TfrmKeepers::btnMoveDownClick() {
    MoveSelected(+1);
}

// Steps off either end are ignored: row 0 with step -1 gives -1. Selecting the target row keeps
// the moved keeper selected, so pressing the key again carries it further.
void TfrmKeepers::MoveSelected(int step) {
    const int row = SelectedPosition(*components_->ListBoxKeepers);
    const int to = row + step;
    if (row == kNoSelection || to < 0 || to >= static_cast<int>(session_.GetKeepers().Size()))
        return;
    Edit(to, [row, to](BreedingSession& s) {
        return s.MoveKeeper(static_cast<std::size_t>(row), static_cast<std::size_t>(to));
    });
}

void TfrmKeepers::ListBoxKeepersDrop(int from, int to) {
    const int count = static_cast<int>(session_.GetKeepers().Size());
    // The drop was queued, so its rows are checked against the keepers there are now. The list
    // already shows the moved row, and when no step is made only a Refresh brings back the
    // session's order.
    if (from < 0 || to < 0 || from >= count || to >= count || from == to) {
        Refresh();
        return;
    }
    Edit(to, [from, to](BreedingSession& s) {
        return s.MoveKeeper(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    });
}

void TfrmKeepers::ListBoxKeepersClick() {
    EnableButtons();
    // Only the user's own choice is heard: filling the list selects quietly.
    const int row = SelectedPosition(*components_->ListBoxKeepers);
    if (row == kNoSelection)
        return;
    // The row serves as the slot because Refresh listed the bank's slots in order.
    midi_.Audition(this, keepersBank_, row);
    emit KeeperSelected(row);
}

int TfrmKeepers::SelectedKeeper() const {
    return SelectedPosition(*components_->ListBoxKeepers);
}

void TfrmKeepers::chkbAuditionClick(bool checked) {
    midi_.SetAuditioning(this, checked);
}

// The count limits the voices to the slots that keepers fill, from the first on.
VoicesToSend TfrmKeepers::Voices() const {
    return {keepersBank_, static_cast<int>(session_.GetKeepers().Size()),
            QStringLiteral("the keepers")};
}

QString TfrmKeepers::Folder() const {
    return folder_ ? folder_() : QString();
}

void TfrmKeepers::btnExportSysExClick() {
    if (!session_.GetKeepers().Empty())
        midi_.ExportVoices(this, Voices(), Folder());
}

void TfrmKeepers::btnSendToSynthClick() {
    if (!session_.GetKeepers().Empty())
        midi_.SendVoices(this, Voices());
}

// A cancelled dialog gives an empty path and ends it quietly. The folder is remembered only after
// the save has succeeded.
void TfrmKeepers::btnSaveBankClick() {
    if (session_.GetKeepers().Empty())
        return;
    const QString path = services_.GetSaveFileName(this, Folder());
    if (path.isEmpty())
        return;
    // SysEx for a name ending in ".syx", as the keepers' own export writes
    // it; a failed save says why in its box.
    if (midi_.SaveBank(this, Voices(), path) && rememberFolderOf_)
        rememberFolderOf_(path);
}

} // namespace an1x::ui
