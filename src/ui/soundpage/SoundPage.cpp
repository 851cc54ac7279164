/*
 * Runs the window that shows one sound: its parameter table, envelope pictures, preview and the
 * map of its offspring. ShowSound hands the same sound and parents to the table's model and the
 * envelope view, then adjusts the columns and labels to the number of parents. Changes to locks
 * are only announced through LocksChosen; the table's checks move when ShowLocks brings a set
 * back. The column widths measured once in SetUpControls feed the later layout sums, which decide
 * whether the pictures stand beside the table or above it. ShowPage places the window the first
 * time, and event corrects that place once its frame is known.
 */
#include "ui/soundpage/SoundPage.h"

#include "sound/ParameterTable.h"
#include "sound/ShowLines.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Placement.h"
#include "ui_SoundPage.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace an1x::ui {
namespace {

constexpr int kRowHeight = 17;
// The table's grid line takes a pixel of each column.
constexpr int kGridLine = 1;
// Tall enough for the pictures and a good part of the table; as wide as
// the pictures beside a table of both scenes with two parents each.
constexpr int kPageHeight = 680;

QString MarksText(const QString& outOfRange) {
    return QStringLiteral("Bold on yellow: differs from the first parent. Red, ending in %1: "
                          "outside what the synth accepts. Envelopes: the sound solid, parent 1 "
                          "dashed, parent 2 dotted.")
        .arg(outOfRange);
}
// The leading space matters, as this is appended directly to the text of Marks().
const QString kPairedScenes =
    QStringLiteral(" Parent 2's scenes stand as the crossing paired them with parent 1's.");

QString Quoted(const QString& name) {
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

// Says where the sound is and how it came about. A recipe takes precedence, giving for example
// "where: “C”, recipe of “A” and “B”"; without one, the number of parent names chooses between
// varied and crossed. No parents leaves just the place and name.
QString SourceText(const ShownSound& sound) {
    // Both texts go into one arg call, so a "%2" inside the first is not taken for the second's
    // place.
    QString text = QStringLiteral("%1: %2").arg(sound.where, Quoted(sound.name));
    if (!sound.recipe.isEmpty()) {
        text += QStringLiteral(", %1").arg(sound.recipe);
        QStringList quoted;
        for (const QString& name : sound.parentNames)
            quoted.append(Quoted(name));
        return text + QStringLiteral(" of %1").arg(quoted.join(QStringLiteral(" and ")));
    }
    if (sound.parentNames.size() == 1)
        text += QStringLiteral(", varied from %1").arg(Quoted(sound.parentNames[0]));
    else if (sound.parentNames.size() == 2)
        text += QStringLiteral(", crossed from %1 and %2")
                    .arg(Quoted(sound.parentNames[0]), Quoted(sound.parentNames[1]));
    return text;
}

// As wide as the widest text the column can show, marked (bold) as a
// value that differs from its parent's is, measured as the view measures a
// cell.
int FittingWidth(const QTableView& table, const QStringList& texts, bool checkable) {
    // The style does the measuring, so its margins and the check box's room are counted as in a
    // drawn cell. Bold is assumed for each text, because a differing value is shown bold and may
    // be wider.
    QStyleOptionViewItem cell;
    cell.initFrom(&table);
    cell.font = table.font();
    cell.font.setBold(true);
    cell.fontMetrics = QFontMetrics(cell.font);
    cell.features = QStyleOptionViewItem::HasDisplay;
    if (checkable)
        cell.features |= QStyleOptionViewItem::HasCheckIndicator;
    cell.widget = &table;
    int widest = 0;
    for (const QString& text : texts) {
        cell.text = text;
        widest =
            std::max(widest, table.style()
                                 ->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), &table)
                                 .width());
    }
    return widest + kGridLine;
}

// Shares are fractions and are rounded to the nearest whole: 0.126 becomes 13.
int Percent(double share) {
    return static_cast<int>(std::lround(share * 100));
}

} // namespace

// The order matters: setupUi makes the widgets that the next two calls use, and ShowSound needs
// the model and the measured widths to put the page in its empty state.
TfrmSound::TfrmSound(QWidget* parent)
    : QWidget(parent, Qt::Window), components_(std::make_unique<Ui::TfrmSound>()) {
    components_->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    ShowSound(std::nullopt);
}

// Defined here because the unique_ptr must see the whole of Ui::TfrmSound to delete it, and
// ui_SoundPage.h is included in this file.
TfrmSound::~TfrmSound() = default;

void TfrmSound::SetUpControls() {
    // Set before anything is measured, since the table takes its font from the page unless it has
    // its own, and the column widths depend on it.
    setFont(WindowFont());
    // Under the table, which gives up the room while a preview shows.
    previewView_ = new PreviewView(this);
    components_->TableColumn->insertWidget(1, previewView_);
    previewView_->hide();
    // Under the map: the children placed by their previews' sound.
    bySound_ = new QCheckBox(QStringLiteral("By &sound (children with previews)"), this);
    bySound_->setObjectName(QStringLiteral("CheckBySound"));
    components_->MapColumn->insertWidget(components_->MapColumn->indexOf(components_->Map) + 1,
                                         bySound_);
    connect(bySound_, &QCheckBox::toggled, this, &TfrmSound::MapBySoundChanged);
    QTableView& table = *components_->TableParameters;
    // The mark ends some of the texts a column can show, so it is chosen before PossibleTexts is
    // measured below.
    model_.SetOutOfRangeMark(OutOfRangeMark(table.font()));
    table.setModel(&model_);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(kRowHeight);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView& columns = *table.horizontalHeader();
    for (int column = 0; column < ParameterModel::kColumnCount; ++column) {
        // Kept as well as applied, because stretching and hiding change the live widths and
        // ShowParentColumns has to restore them. The two scenes' own columns are measured with a
        // check box, as their cells carry the locks.
        fittingWidths_[static_cast<std::size_t>(column)] =
            FittingWidth(table, model_.PossibleTexts(column),
                         column == ParameterModel::kScene1 || column == ParameterModel::kScene2);
        columns.resizeSection(column, fittingWidths_[static_cast<std::size_t>(column)]);
    }
    // However narrow the page, the table shows the parameters' names
    // whole, and the pictures give way to it first.
    table.setMinimumWidth(fittingWidths_[ParameterModel::kName] +
                          table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth());
    // The room left over goes to the last column shown, not to empty space.
    columns.setStretchLastSection(true);
    columns.setHighlightSections(false);
    // A group's heading runs across the whole table. The spans are set once here, which holds as
    // long as a new sound changes values and not rows.
    for (int row = 0; row < model_.rowCount(); ++row)
        if (model_.IsGroupRow(row))
            table.setSpan(row, 0, 1, ParameterModel::kColumnCount);
    components_->LabelMarks->setText(Marks());
}

void TfrmSound::ConnectHandlers() {
    connect(components_->btnCopy, &QPushButton::clicked, this, &TfrmSound::btnCopyClick);
    connect(components_->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Window context lets the copy key work wherever the focus is on the page, not just in one
    // widget.
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &TfrmSound::btnCopyClick);
    addAction(copy);
    connect(components_->Map, &OffspringMap::ChildChosen, this, &TfrmSound::ChildChosen);
    // The model reports a clicked check but does not apply it. The change is made on a copy of the
    // present set and sent out whole, so the other locks stay as they are.
    model_.OnLockChange([this](const sound::Parameter& parameter, bool locked) {
        ParameterSet locks = model_.Locks();
        locks.set(sound::ParameterIndex(parameter), locked);
        emit LocksChosen(locks);
    });
    // Comes after setModel in SetUpControls: the table gets a new selection model there, and the
    // lock item is connected to it.
    AddLockItems();
}

// The table's context menu: the lock of the parameter under the cursor,
// and the lock sets.
void TfrmSound::AddLockItems() {
    QTableView& table = *components_->TableParameters;
    // With this policy the view builds its context menu from the actions added to it below.
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* lock = new QAction(QStringLiteral("&Lock this parameter"), &table);
    lock->setCheckable(true);
    // Uses triggered rather than toggled: setChecked in the follow step below emits toggled but
    // not triggered, so moving through the table sends out no lock changes.
    connect(lock, &QAction::triggered, this, [this](bool locked) {
        if (const sound::Parameter* parameter = CurrentParameter()) {
            ParameterSet locks = model_.Locks();
            locks.set(sound::ParameterIndex(*parameter), locked);
            emit LocksChosen(locks);
        }
    });
    auto* unlock = new QAction(QStringLiteral("&Unlock all"), &table);
    // An empty set stands for no locks.
    connect(unlock, &QAction::triggered, this, [this] { emit LocksChosen({}); });
    auto* save = new QAction(QStringLiteral("&Save locks..."), &table);
    connect(save, &QAction::triggered, this, &TfrmSound::SaveLocksChosen);
    auto* load = new QAction(QStringLiteral("L&oad locks..."), &table);
    connect(load, &QAction::triggered, this, &TfrmSound::LoadLocksChosen);
    table.addActions({lock, unlock, save, load});
    // The lock item says whether the current parameter is locked.
    const auto follow = [this, lock] {
        const sound::Parameter* parameter = CurrentParameter();
        lock->setEnabled(parameter != nullptr);
        // The null test comes first, because a group's row or a missing current cell has no
        // parameter to look up.
        lock->setChecked(parameter != nullptr && model_.Locks()[sound::ParameterIndex(*parameter)]);
    };
    connect(table.selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    // The locks can change while the current cell stays put, so a change of data refreshes the
    // item too.
    connect(&model_, &QAbstractItemModel::dataChanged, this, follow);
    // Sets the item's first state, before either signal has come.
    follow();
}

// Maps the current cell to the one that carries its lock, so a parent's value or the name works as
// well. Columns before kScene2 lead to kScene1 and the rest to kScene2: a cell under
// kScene2Parent1 gives scene 2's parameter. Null means there is nothing to lock.
const sound::Parameter* TfrmSound::CurrentParameter() const {
    const QModelIndex current = components_->TableParameters->currentIndex();
    if (!current.isValid())
        return nullptr;
    const bool secondScene = current.column() >= ParameterModel::kScene2;
    const QModelIndex own = model_.index(current.row(), secondScene ? ParameterModel::kScene2
                                                                    : ParameterModel::kScene1);
    return model_.LockedBy(own);
}

void TfrmSound::ShowLocks(const ParameterSet& locks) {
    model_.SetLocks(locks);
}

void TfrmSound::ShowSound(const std::optional<ShownSound>& sound) {
    // Kept for Text and the copy button, which need the sound after this call.
    shown_ = sound;
    const std::optional<SoundCopy> copy =
        sound ? std::optional<SoundCopy>(sound->sound) : std::nullopt;
    const std::vector<SoundCopy> parents = sound ? sound->parents : std::vector<SoundCopy>{};
    model_.SetSound(copy, parents);
    components_->Envelopes->SetSounds(copy, parents);
    components_->FreeEg->SetSound(copy);
    // Must follow SetSound, as it reads the number of parents from the model.
    ShowParentColumns();
    if (!sound) {
        setWindowTitle(QStringLiteral("Sound"));
        components_->LabelSource->setText(
            QStringLiteral("Select a sound in a list or in the keepers to see it here."));
        // Also drops the sentence on paired scenes that a crossing shown before may have left.
        components_->LabelMarks->setText(Marks());
        return;
    }
    setWindowTitle(QStringLiteral("Sound \u2014 %1").arg(sound->name));
    components_->LabelSource->setText(SourceText(*sound));
    components_->LabelMarks->setText(sound->parents.size() == 2 ? Marks() + kPairedScenes
                                                                : Marks());
}

void TfrmSound::ShowParentColumns() {
    QTableView& table = *components_->TableParameters;
    const int parents = model_.ParentCount();
    // The number beside each column is how many parents it takes to show it. With one parent both
    // Parent1 columns appear and both Parent2 columns stay hidden; with none, all four are hidden.
    for (const auto& [column, needs] : {std::pair{ParameterModel::kScene1Parent1, 1},
                                        std::pair{ParameterModel::kScene2Parent1, 1},
                                        std::pair{ParameterModel::kScene1Parent2, 2},
                                        std::pair{ParameterModel::kScene2Parent2, 2}})
        table.setColumnHidden(column, parents < needs);
    // The column that stretched may be one that fits its values again.
    for (int column = 0; column < ParameterModel::kColumnCount; ++column)
        if (!table.isColumnHidden(column))
            table.horizontalHeader()->resizeSection(
                column, fittingWidths_[static_cast<std::size_t>(column)]);
}

// The flag chooses what the axes mean, so the caption and the map must receive the same one. The
// place line is renewed last, as it reads the children and the selection from the map.
void TfrmSound::ShowOffspring(std::vector<OffspringMap::Child> children, bool crossing) {
    components_->LabelMap->setText(
        crossing ? QStringLiteral("Offspring &map: across, from parent 1 toward parent 2; up, off "
                                  "the way between them")
                 : QStringLiteral("Offspring &map: across, the share of parameters changed; up, "
                                  "how big the changes are"));
    components_->Map->ShowChildren(std::move(children), crossing);
    ShowMapPlace();
}

void TfrmSound::ShowMarks(const QStringList& marks) {
    components_->Map->SetMarks(marks);
}

// Updates the line under the map as well, which does not follow a selection made here by itself.
void TfrmSound::SelectChild(int child) {
    components_->Map->SetSelected(child);
    ShowMapPlace();
}

void TfrmSound::ShowMapPlace() {
    const OffspringMap& map = *components_->Map;
    const int child = map.Selected();
    // A negative index means no child is selected. The hint appears only when there are dots to
    // click; an empty map gets an empty line.
    if (child < 0) {
        components_->LabelMapPlace->setText(
            map.Count() > 0 ? QStringLiteral("Click a dot, or use the arrow keys here, to select "
                                             "a child in the offspring list.")
                            : QString());
        return;
    }
    const OffspringMap::Child& shownChild = map.Children()[static_cast<std::size_t>(child)];
    // Children are counted from 0 in the map and from 1 on the page. This part is joined on after
    // the percentages are filled in, so a percent sign in a name cannot be taken for one of their
    // places.
    const QString head =
        QStringLiteral("Child %1, %2: ").arg(child + 1).arg(Quoted(shownChild.name));
    const sound::Likeness place = shownChild.place;
    components_->LabelMapPlace->setText(
        head + (map.Crossing()
                    ? QStringLiteral("%1 % of the way to parent 2, off the way by %2 % of the "
                                     "distance between the parents.")
                          .arg(Percent(place.across))
                          .arg(Percent(place.up))
                    : QStringLiteral("%1 % of its parameters changed, by %2 % of their range on "
                                     "average.")
                          .arg(Percent(place.across))
                          .arg(Percent(place.up))));
}

void TfrmSound::ShowPage() {
    // First beside the main window; later where the user left it. Where
    // the room beside it is too narrow for the pictures beside the table,
    // they go above it, and the page takes the screen's height for both.
    if (!placed_ && parentWidget() != nullptr) {
        QWidget& main = *parentWidget()->window();
        // The width may come out smaller than wanted, which the next test looks for by reading it
        // back.
        PlaceBeside(*this, main, WantedSize());
        if (width() < SideBySideWidth())
            PlaceBeside(*this, main, {width(), main.screen()->availableGeometry().height()});
        // Lets event correct the place once the frame is known. A page without a parent has
        // nothing to stand beside and skips all of this.
        framing_ = true;
    }
    // Set even without a parent, so later calls leave the window where it is.
    placed_ = true;
    show();
    raise();
    activateWindow();
    // The map takes the keyboard when it has children, so the arrow keys choose among them at
    // once; otherwise the table does.
    QWidget* start = components_->Map->Count() > 0 ? static_cast<QWidget*>(components_->Map)
                                                   : components_->TableParameters;
    start->setFocus(Qt::ActiveWindowFocusReason);
}

// The window manager's frame is known only once the page is shown, and
// may be larger than the main window's, which it was placed by: placed again
// once, by its own, where it would stand off the screen. By the time the
// page is first active its frame is known.
bool TfrmSound::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        FitPictures();
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    // The two rectangles differ once the window manager has put its frame round the page.
    const bool framed = frameGeometry() != geometry();
    if (framing_ && framed && parentWidget() != nullptr &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)) {
        // The first activation is the last chance for a correction, so that later moves by the
        // user are left alone.
        framing_ = type != QEvent::WindowActivate;
        if (!screen()->availableGeometry().contains(frameGeometry())) {
            // Cleared before the page is placed again, because that moves the window and can bring
            // further events into this method.
            framing_ = false;
            PlaceBeside(*this, *parentWidget()->window());
        }
    }
    return handled;
}

// On a narrow page the pictures give way first, down to their least
// width, so that the table keeps the parameters' names and the sound's own
// first values whole as long as it can.
void TfrmSound::FitPictures() {
    // Comes first, as the width limits below depend on stacked_.
    SetStacked(width() < SideBySideWidth());
    const QTableView& table = *components_->TableParameters;
    const QMargins margins = layout()->contentsMargins();
    const int forTable = fittingWidths_[ParameterModel::kName] +
                         fittingWidths_[ParameterModel::kScene1] +
                         table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth();
    QWidget* const pictures[] = {components_->LabelSource, components_->Envelopes,
                                 components_->FreeEg,      components_->LabelMap,
                                 components_->Map,         components_->LabelMapPlace};
    const int least = components_->Envelopes->minimumWidth();
    // What is left for the pictures once the table has its names and first value column. Side by
    // side this is at least their least width plus scene 2's column, since SideBySideWidth counts
    // that column and forTable does not.
    const int room = width() - margins.left() - margins.right() - layout()->spacing() - forTable;
    const int widest = components_->Envelopes->sizeHint().width();
    // Stacked, the limit is lifted so the pictures can use the page's width. Otherwise, with a
    // least width of 200 and a widest of 400, room for 250 gives 250 and room for 900 gives 400.
    // The clamp needs least to be no greater than widest.
    for (QWidget* picture : pictures)
        picture->setMaximumWidth(stacked_ ? QWIDGETSIZE_MAX : std::clamp(room, least, widest));
}

// The narrowest page that holds the pictures at their least width beside the names and both
// scenes' own values. The parents' columns are left out, so they may need scrolling. ShowPage and
// FitPictures both compare with this, which keeps the first placing and later resizing in
// agreement.
int TfrmSound::SideBySideWidth() const {
    const QTableView& table = *components_->TableParameters;
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + margins.right() + layout()->spacing() +
           components_->Envelopes->minimumWidth() + fittingWidths_[ParameterModel::kName] +
           fittingWidths_[ParameterModel::kScene1] + fittingWidths_[ParameterModel::kScene2] +
           table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth();
}

void TfrmSound::SetStacked(bool stacked) {
    // Called on every resize, so the layouts are touched only when the arrangement really changes.
    if (stacked == stacked_)
        return;
    stacked_ = stacked;
    // The two layouts turn opposite ways: with the pictures above the table they stand in a row,
    // and beside it in a column.
    components_->PageLayout->setDirection(stacked ? QBoxLayout::TopToBottom
                                                  : QBoxLayout::LeftToRight);
    components_->PictureRow->setDirection(stacked ? QBoxLayout::LeftToRight
                                                  : QBoxLayout::TopToBottom);
}

// The pictures beside every column of the table at the width that fits it.
QSize TfrmSound::WantedSize() const {
    const QTableView& table = *components_->TableParameters;
    // Hidden columns count too, so the size does not depend on how many parents the present sound
    // has.
    const int columns = std::accumulate(fittingWidths_.begin(), fittingWidths_.end(), 0);
    const int tableWidth =
        columns + table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth();
    // Swaps the table's own hint for its full width and keeps the rest. A page hint of 700 with a
    // table hint of 250 and a full table of 620 gives 1070.
    return {sizeHint().width() - table.sizeHint().width() + tableWidth, kPageHeight};
}

QString TfrmSound::Marks() const {
    return MarksText(model_.GetOutOfRangeMark());
}

// The sound as text, built from its data and supplement rather than read from the table; empty
// when no sound is shown.
QString TfrmSound::Text() const {
    if (!shown_)
        return {};
    return FromBankText(sound::ShowText({shown_->sound.sound, shown_->sound.supplement}));
}

// The page's widgets own the map, so the reference is good only while the page exists.
OffspringMap& TfrmSound::Map() const {
    return *components_->Map;
}

void TfrmSound::btnCopyClick() {
    // Without a sound the clipboard keeps what it had instead of being overwritten with an empty
    // text.
    if (shown_)
        QGuiApplication::clipboard()->setText(Text());
}

void TfrmSound::ShowPreview(std::shared_ptr<const preview::Preview> preview,
                            const QString& figures) {
    // Tested before the move on the next line, which leaves the pointer null. Hiding the view
    // gives its room back to the table.
    previewView_->setVisible(preview != nullptr);
    previewView_->ShowPreview(std::move(preview), figures);
}

bool TfrmSound::MapBySound() const {
    return bySound_->isChecked();
}

} // namespace an1x::ui
