#include "ui/keepers/KeepersWindow.h"

#include "bank/ListEntry.h"
#include "breeding/BreedingSession.h"
#include "ui/midi/MidiMenu.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/ListRows.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Placement.h"
#include "ui/shared/PlatformServices.h"
#include "ui_KeepersWindow.h"

#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

namespace an1x::ui {
namespace {

// Each keeper listed as the slot it takes in the keepers' bank.
QStringList KeeperEntries(const CAN1xEditDoc& bank, std::size_t count) {
    QStringList entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.append(FromBankText(ListEntryText(bank, static_cast<int>(i))));
    return entries;
}

QString CountText(std::size_t count) {
    if (count == 0)
        return QStringLiteral("No sounds kept yet. Select a sound in any list of the main window "
                              "and press Ctrl+K to keep it here.");
    return QStringLiteral("%1 of %2 sounds kept").arg(count).arg(Keepers::kCapacity);
}

} // namespace

TfrmKeepers::TfrmKeepers(BreedingSession& breeding, PlatformServices& platform, MidiMenu& midiMenu,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), components(std::make_unique<Ui::TfrmKeepers>()),
      session(breeding), services(platform), midi(midiMenu) {
    components->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    Refresh();
    // The session outlives nothing it calls: the guard keeps a window that
    // is gone from being called.
    session.OnKeepersChanged([window = QPointer<TfrmKeepers>(this)](const Keepers&) {
        if (window)
            window->Refresh();
    });
}

TfrmKeepers::~TfrmKeepers() = default;

void TfrmKeepers::SetUpControls() {
    setFont(WindowFont());
    QListWidget& list = *components->ListBoxKeepers;
    list.setFont(CourierFont(kCourierPixels));
    SetRowHeight(list, kListRowHeight);
    components->btnRemove->setToolTip(QStringLiteral("Remove the selected keeper (Delete)"));
    components->btnMoveUp->setToolTip(QStringLiteral("Move the selected keeper up (Ctrl+Up)"));
    components->btnMoveDown->setToolTip(
        QStringLiteral("Move the selected keeper down (Ctrl+Down)"));
}

void TfrmKeepers::ConnectHandlers() {
    connect(components->btnRemove, &QPushButton::clicked, this, &TfrmKeepers::btnRemoveClick);
    connect(components->btnMoveUp, &QPushButton::clicked, this, &TfrmKeepers::btnMoveUpClick);
    connect(components->btnMoveDown, &QPushButton::clicked, this, &TfrmKeepers::btnMoveDownClick);
    connect(components->btnSaveBank, &QPushButton::clicked, this, &TfrmKeepers::btnSaveBankClick);
    connect(components->btnExportSysEx, &QPushButton::clicked, this,
            &TfrmKeepers::btnExportSysExClick);
    connect(components->btnSendToSynth, &QPushButton::clicked, this,
            &TfrmKeepers::btnSendToSynthClick);
    connect(components->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The same switch as the main window's "Audition selected sound".
    components->chkbAudition->setChecked(midi.Auditioning());
    connect(components->chkbAudition, &QCheckBox::clicked, this, &TfrmKeepers::chkbAuditionClick);
    connect(&midi, &MidiMenu::AuditioningChanged, components->chkbAudition, &QCheckBox::setChecked);
    connect(components->ListBoxKeepers, &QListWidget::itemSelectionChanged, this,
            &TfrmKeepers::ListBoxKeepersClick);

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
    connect(components->ListBoxKeepers->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int destination) {
                const int to = destination > start ? destination - 1 : destination;
                QMetaObject::invokeMethod(
                    this, [this, start, to] { ListBoxKeepersDrop(start, to); },
                    Qt::QueuedConnection);
            });
}

void TfrmKeepers::ShareFolder(std::function<QString()> current,
                              std::function<void(const QString&)> remember) {
    folder = std::move(current);
    rememberFolderOf = std::move(remember);
}

void TfrmKeepers::ShowKeepers() {
    // First beside the main window; later where the user left it.
    if (!placed && parentWidget() != nullptr) {
        adjustSize();
        PlaceBeside(*this, *parentWidget()->window());
    }
    placed = true;
    show();
    raise();
    activateWindow();
}

void TfrmKeepers::Refresh() {
    QListWidget& list = *components->ListBoxKeepers;
    // One keeper is always selected, so that Delete and the moves act on the
    // row that the list marks as current, from the first key on.
    const int row = std::max(rowAfterEdit.value_or(SelectedPosition(list)), 0);
    const Keepers& keepers = session.GetKeepers();
    keepersBank = keepers.Empty() ? CAN1xEditDoc() : keepers.ToBank();
    const QStringList entries = KeeperEntries(keepersBank, keepers.Size());
    {
        // Filling the list is no choice of the user's.
        const QSignalBlocker quiet(list);
        list.clear();
        list.addItems(entries);
        if (!entries.isEmpty())
            SelectPosition(list, std::min(row, static_cast<int>(entries.size()) - 1));
    }
    components->LabelCount->setText(CountText(session.GetKeepers().Size()));
    EnableButtons();
}

void TfrmKeepers::EnableButtons() {
    const int row = SelectedPosition(*components->ListBoxKeepers);
    const int count = static_cast<int>(session.GetKeepers().Size());
    const bool selected = row != kNoSelection;
    components->btnRemove->setEnabled(selected);
    components->btnMoveUp->setEnabled(selected && row > 0);
    components->btnMoveDown->setEnabled(selected && row + 1 < count);
    for (QPushButton* button :
         {components->btnSaveBank, components->btnExportSysEx, components->btnSendToSynth})
        button->setEnabled(count > 0);
}

void TfrmKeepers::SetPerform(std::function<bool(const Action&)> way) {
    perform = std::move(way);
}

void TfrmKeepers::Edit(int row, const Action& change) {
    rowAfterEdit = row;
    if (perform)
        perform(change);
    else
        change(session);
    rowAfterEdit.reset();
}

void TfrmKeepers::btnRemoveClick() {
    const int row = SelectedPosition(*components->ListBoxKeepers);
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

void TfrmKeepers::MoveSelected(int step) {
    const int row = SelectedPosition(*components->ListBoxKeepers);
    const int to = row + step;
    if (row == kNoSelection || to < 0 || to >= static_cast<int>(session.GetKeepers().Size()))
        return;
    Edit(to, [row, to](BreedingSession& s) {
        return s.MoveKeeper(static_cast<std::size_t>(row), static_cast<std::size_t>(to));
    });
}

void TfrmKeepers::ListBoxKeepersDrop(int from, int to) {
    const int count = static_cast<int>(session.GetKeepers().Size());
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
    const int row = SelectedPosition(*components->ListBoxKeepers);
    if (row == kNoSelection)
        return;
    midi.Audition(this, keepersBank, row);
    emit keeperSelected(row);
}

int TfrmKeepers::SelectedKeeper() const {
    return SelectedPosition(*components->ListBoxKeepers);
}

void TfrmKeepers::chkbAuditionClick(bool checked) {
    midi.SetAuditioning(this, checked);
}

VoicesToSend TfrmKeepers::Voices() const {
    return {keepersBank, static_cast<int>(session.GetKeepers().Size()),
            QStringLiteral("the keepers")};
}

QString TfrmKeepers::Folder() const {
    return folder ? folder() : QString();
}

void TfrmKeepers::btnExportSysExClick() {
    if (!session.GetKeepers().Empty())
        midi.ExportVoices(this, Voices(), Folder());
}

void TfrmKeepers::btnSendToSynthClick() {
    if (!session.GetKeepers().Empty())
        midi.SendVoices(this, Voices());
}

void TfrmKeepers::btnSaveBankClick() {
    if (session.GetKeepers().Empty())
        return;
    const QString path = services.GetSaveFileName(this, Folder());
    if (path.isEmpty())
        return;
    // SysEx for a name ending in ".syx", as the keepers' own export writes
    // it; a failed save says why in its box.
    if (midi.SaveBank(this, Voices(), path) && rememberFolderOf)
        rememberFolderOf(path);
}

} // namespace an1x::ui
