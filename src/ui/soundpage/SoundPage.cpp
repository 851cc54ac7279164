#include "ui/soundpage/SoundPage.h"

#include "sound/ShowLines.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Placement.h"
#include "ui_SoundPage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QShortcut>
#include <cmath>

namespace an1x::ui {
namespace {

constexpr int kNameColumnWidth = 180;
constexpr int kFirstValueWidth = 110;
constexpr int kValueColumnWidth = 74;
constexpr int kRowHeight = 17;
// Room for the pictures beside a table of both scenes with two parents each.
constexpr QSize kPageSize(1120, 680);

const QString kMarks = QStringLiteral(
    "Bold on yellow: differs from the first parent. Red, ending in !: outside what the synth "
    "accepts. Envelopes: the sound solid, parent 1 dashed, parent 2 dotted.");
const QString kPairedScenes =
    QStringLiteral(" Parent 2's scenes stand as the crossing paired them with parent 1's.");

QString Quoted(const QString& name) {
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

QString SourceText(const ShownSound& sound) {
    QString text = QStringLiteral("%1: %2").arg(sound.where, Quoted(sound.name));
    if (sound.parentNames.size() == 1)
        text += QStringLiteral(", varied from %1").arg(Quoted(sound.parentNames[0]));
    else if (sound.parentNames.size() == 2)
        text += QStringLiteral(", crossed from %1 and %2")
                    .arg(Quoted(sound.parentNames[0]), Quoted(sound.parentNames[1]));
    return text;
}

int Percent(double share) {
    return static_cast<int>(std::lround(share * 100));
}

} // namespace

TfrmSound::TfrmSound(QWidget* parent)
    : QWidget(parent, Qt::Window), components(std::make_unique<Ui::TfrmSound>()) {
    components->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    ShowSound(std::nullopt);
}

TfrmSound::~TfrmSound() = default;

void TfrmSound::SetUpControls() {
    setFont(WindowFont());
    QTableView& table = *components->TableParameters;
    table.setModel(&model);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(kRowHeight);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView& columns = *table.horizontalHeader();
    columns.setDefaultSectionSize(kValueColumnWidth);
    columns.resizeSection(ParameterModel::kName, kNameColumnWidth);
    columns.resizeSection(ParameterModel::kScene1, kFirstValueWidth);
    columns.setHighlightSections(false);
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.IsGroupRow(row))
            table.setSpan(row, 0, 1, ParameterModel::kColumnCount);
    components->LabelMarks->setText(kMarks);
}

void TfrmSound::ConnectHandlers() {
    connect(components->btnCopy, &QPushButton::clicked, this, &TfrmSound::btnCopyClick);
    connect(components->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &TfrmSound::btnCopyClick);
    addAction(copy);
    connect(components->Map, &OffspringMap::childChosen, this, &TfrmSound::childChosen);
}

void TfrmSound::ShowSound(const std::optional<ShownSound>& sound) {
    shown = sound;
    const std::optional<SoundCopy> copy =
        sound ? std::optional<SoundCopy>(sound->sound) : std::nullopt;
    const std::vector<SoundCopy> parents = sound ? sound->parents : std::vector<SoundCopy>{};
    model.SetSound(copy, parents);
    components->Envelopes->SetSounds(copy, parents);
    components->FreeEg->SetSound(copy);
    ShowParentColumns();
    if (!sound) {
        setWindowTitle(QStringLiteral("Sound"));
        components->LabelSource->setText(
            QStringLiteral("Select a sound in a list or in the keepers to see it here."));
        components->LabelMarks->setText(kMarks);
        return;
    }
    setWindowTitle(QStringLiteral("Sound \u2014 %1").arg(sound->name));
    components->LabelSource->setText(SourceText(*sound));
    components->LabelMarks->setText(sound->parents.size() == 2 ? kMarks + kPairedScenes : kMarks);
}

void TfrmSound::ShowParentColumns() {
    QTableView& table = *components->TableParameters;
    const int parents = model.ParentCount();
    for (const auto& [column, needs] : {std::pair{ParameterModel::kScene1Parent1, 1},
                                        std::pair{ParameterModel::kScene2Parent1, 1},
                                        std::pair{ParameterModel::kScene1Parent2, 2},
                                        std::pair{ParameterModel::kScene2Parent2, 2}})
        table.setColumnHidden(column, parents < needs);
}

void TfrmSound::ShowOffspring(std::vector<OffspringMap::Child> children, bool crossing) {
    components->LabelMap->setText(
        crossing ? QStringLiteral("Offspring &map: across, from parent 1 toward parent 2; up, off "
                                  "the way between them")
                 : QStringLiteral("Offspring &map: across, the share of parameters changed; up, "
                                  "how big the changes are"));
    components->Map->ShowChildren(std::move(children), crossing);
    ShowMapPlace();
}

void TfrmSound::SelectChild(int child) {
    components->Map->SetSelected(child);
    ShowMapPlace();
}

void TfrmSound::ShowMapPlace() {
    const OffspringMap& map = *components->Map;
    const int child = map.Selected();
    if (child < 0) {
        components->LabelMapPlace->setText(
            map.Count() > 0 ? QStringLiteral("Click a dot, or use the arrow keys here, to select "
                                             "a child in the offspring list.")
                            : QString());
        return;
    }
    const OffspringMap::Child& shownChild = map.Children()[static_cast<std::size_t>(child)];
    const QString head =
        QStringLiteral("Child %1, %2: ").arg(child + 1).arg(Quoted(shownChild.name));
    const sound::Likeness place = shownChild.place;
    components->LabelMapPlace->setText(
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
    // First beside the main window; later where the user left it.
    if (!placed && parentWidget() != nullptr) {
        resize(kPageSize);
        PlaceBeside(*this, *parentWidget()->window());
    }
    placed = true;
    show();
    raise();
    activateWindow();
    QWidget* start = components->Map->Count() > 0 ? static_cast<QWidget*>(components->Map)
                                                  : components->TableParameters;
    start->setFocus(Qt::ActiveWindowFocusReason);
}

QString TfrmSound::Text() const {
    if (!shown)
        return {};
    return FromBankText(sound::ShowText({shown->sound.sound, shown->sound.supplement}));
}

OffspringMap& TfrmSound::Map() const {
    return *components->Map;
}

void TfrmSound::btnCopyClick() {
    if (shown)
        QGuiApplication::clipboard()->setText(Text());
}

} // namespace an1x::ui
