// The main window's steering of the breeding: the "&Keep from first parent"
// and "Breeding &amount" submenus of the "&Breeding" menu, and the label
// under the Generate button that shows what the next run follows. The
// session holds the options; changing them is no action, so nothing here
// goes through Perform.

#include "ui/Main.h"
#include "ui/PlatformServices.h"
#include "ui_Main.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace an1x::ui {
namespace {

// One row serves both the menu and the label, so a section is added or reworded in one place.
struct SectionItem {
    SoundSection section;
    const char* text;
    const char* objectName;
    // How the label names the section.
    const char* shown;
};

// The row order is the order of the menu items and of the names in the label.
constexpr SectionItem kSectionItems[] = {
    {SoundSection::Name, "&Name", "KeepName1", "Name"},
    {SoundSection::Common, "&Common and effects", "KeepCommon1", "Common and effects"},
    {SoundSection::FreeEg, "&Free EG", "KeepFreeEg1", "Free EG"},
    {SoundSection::Scene1, "Scene &1", "KeepScene11", "Scene 1"},
    {SoundSection::Scene2, "Scene &2", "KeepScene21", "Scene 2"},
    {SoundSection::StepSequence, "&Step sequence", "KeepStepSequence1", "Step sequence"},
};

// Any other amount is represented by the "Other..." item.
constexpr int kAmountPresets[] = {100, 75, 50, 25, 10};

// Under the Generate button and the Adjust Pitch box, between the second
// and the offspring list; room for four lines.
constexpr QRect kSteeringLabelPlace(400, 380, 172, 60);

// With Name and Free EG kept and an amount of 50, the lines are "Keep: Name, Free EG" and "Amount:
// 50 %".
QString SteeringText(const BreedingOptions& options) {
    QStringList kept;
    for (const SectionItem& item : kSectionItems)
        if (options.Keeps(item.section))
            kept.append(QLatin1String(item.shown));
    // "all" needs as many kept names as the table has rows, so it stays right when a row is added.
    const QString keep = kept.isEmpty() ? QStringLiteral("nothing")
                         : kept.size() == std::ssize(kSectionItems)
                             ? QStringLiteral("all")
                             : kept.join(QStringLiteral(", "));
    // The final % has no digit after it, so arg leaves it as text.
    return QStringLiteral("Keep: %1\nAmount: %2 %").arg(keep).arg(options.Amount());
}

} // namespace

// Needs the Breeding menu and the central widget to exist, and must run once: a second call would
// append every item again.
void TfrmMain::SetUpSteering() {
    QMenu* keep = new QMenu(QStringLiteral("&Keep from first parent"), components->Breeding1);
    keep->setObjectName(QStringLiteral("KeepFromFirst1"));
    for (const SectionItem& item : kSectionItems) {
        QAction* action = keep->addAction(QLatin1String(item.text));
        action->setObjectName(QLatin1String(item.objectName));
        action->setCheckable(true);
        // toggled also fires when ShowSteering calls setChecked, which is why KeepSectionClick
        // tests showingSteering.
        connect(action, &QAction::toggled, this,
                [this, section = item.section](bool kept) { KeepSectionClick(section, kept); });
        keepItems.push_back({item.section, action});
    }

    QMenu* amount = new QMenu(QStringLiteral("Breeding &amount"), components->Breeding1);
    amount->setObjectName(QStringLiteral("Amount1"));
    // An action group is exclusive by default, so checking one amount unchecks the one before.
    auto* group = new QActionGroup(amount);
    for (const int percent : kAmountPresets) {
        QAction* action = amount->addAction(QStringLiteral("%1 %").arg(percent));
        action->setObjectName(QStringLiteral("Amount%1").arg(percent));
        action->setCheckable(true);
        group->addAction(action);
        // triggered does not fire on setChecked, so SetAmount needs no such guard.
        connect(action, &QAction::triggered, this, [this, percent] { SetAmount(percent); });
        amountItems.push_back({percent, action});
    }
    amountOther = amount->addAction(QStringLiteral("Other..."));
    amountOther->setObjectName(QStringLiteral("AmountOther1"));
    // A click checks this item before its handler runs, so a cancelled dialog leaves the mark
    // wrong until ShowSteering sets it again.
    amountOther->setCheckable(true);
    group->addAction(amountOther);
    connect(amountOther, &QAction::triggered, this, &TfrmMain::AmountOtherClick);

    components->Breeding1->addSeparator();
    components->Breeding1->addMenu(keep);
    components->Breeding1->addMenu(amount);

    steeringLabel = new QLabel(centralWidget());
    steeringLabel->setObjectName(QStringLiteral("LabelSteering"));
    steeringLabel->setGeometry(kSteeringLabelPlace);
    steeringLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    steeringLabel->setWordWrap(true);
    // Comes last because it uses the items and the label created above.
    ShowSteering();
}

void TfrmMain::KeepSectionClick(SoundSection section, bool kept) {
    // Without the showingSteering test, a check mark set by ShowSteering would store options and
    // start ShowSteering again inside its own loop.
    if (!IsSetUp() || showingSteering)
        return;
    // Changes a copy of the options in force, so that the other sections and the amount are kept.
    BreedingOptions options = session->Options();
    options.SetKept(section, kept);
    session->SetOptions(options);
    ShowSteering();
}

// Serves the presets and the dialog alike; entering 50 under "Other..." therefore ends with the 50
// % preset checked.
void TfrmMain::SetAmount(int percent) {
    if (!IsSetUp())
        return;
    BreedingOptions options = session->Options();
    options.SetAmount(percent);
    session->SetOptions(options);
    ShowSteering();
}

void TfrmMain::AmountOtherClick() {
    if (!IsSetUp())
        return;
    if (const std::optional<int> percent = services.AskAmount(this, session->Options().Amount()))
        SetAmount(*percent);
    else
        ShowSteering(); // the radio item goes back to the amount in force
}

void TfrmMain::ShowSteering() {
    // Before the window is set up the session is not touched: default options are shown and the
    // items are disabled.
    const BreedingOptions options = IsSetUp() ? session->Options() : BreedingOptions{};
    showingSteering = true;
    for (const auto& [section, action] : keepItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(options.Keeps(section));
    }
    // Tells whether a preset matches: at 75 that item is checked and "Other..." is not, while at
    // 60 none matches and "Other..." takes the mark.
    bool preset = false;
    for (const auto& [percent, action] : amountItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(percent == options.Amount());
        preset = preset || percent == options.Amount();
    }
    amountOther->setEnabled(IsSetUp());
    amountOther->setChecked(!preset);
    showingSteering = false;
    steeringLabel->setText(SteeringText(options));
}

} // namespace an1x::ui
