// The main window's steering of the breeding: the "&Keep from first parent"
// and "Breeding &amount" submenus of the "&Breeding" menu, "Cross &whole
// parameters", the "Mutation &strength" submenu, and the label under the
// Generate button that shows what the next run follows. The session holds
// the options; changing them is no action, so nothing here goes through
// Perform.

#include "sound/GroupNames.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace an1x::ui {
namespace {

struct SectionItem {
    SoundSection section;
    const char* text;
    const char* objectName;
    // How the label names the section.
    const char* shown;
};

constexpr SectionItem kSectionItems[] = {
    {SoundSection::Name, "&Name", "KeepName1", "Name"},
    {SoundSection::Common, "&Common and effects", "KeepCommon1", "Common and effects"},
    {SoundSection::FreeEg, "&Free EG", "KeepFreeEg1", "Free EG"},
    {SoundSection::Scene1, "Scene &1", "KeepScene11", "Scene 1"},
    {SoundSection::Scene2, "Scene &2", "KeepScene21", "Scene 2"},
    {SoundSection::StepSequence, "&Step sequence", "KeepStepSequence1", "Step sequence"},
};

// The parameter groups, below the sections; each covers both scenes.
struct GroupItem {
    sound::Group group;
    const char* text;
    const char* objectName;
};

constexpr GroupItem kGroupItems[] = {
    {sound::Group::Voice, "&Voice", "KeepGroupVoice1"},
    {sound::Group::Oscillators, "&Oscillators", "KeepGroupOsc1"},
    {sound::Group::Mixer, "Mi&xer", "KeepGroupMixer1"},
    {sound::Group::Filter, "Fil&ter", "KeepGroupFilter1"},
    {sound::Group::FilterEg, "Filter &EG", "KeepGroupFilterEg1"},
    {sound::Group::Amp, "A&mp", "KeepGroupAmp1"},
    {sound::Group::AmpEg, "Amp E&G", "KeepGroupAmpEg1"},
    {sound::Group::Pitch, "&Pitch", "KeepGroupPitch1"},
    {sound::Group::PitchEg, "P&itch EG", "KeepGroupPitchEg1"},
    {sound::Group::Lfo, "&LFO", "KeepGroupLfo1"},
    {sound::Group::Effects, "Effect&s", "KeepGroupEffects1"},
    {sound::Group::Eq, "E&Q", "KeepGroupEq1"},
    {sound::Group::ArpSeq, "&Arp/Seq", "KeepGroupArp1"},
    {sound::Group::Matrix, "Contro&ller matrix", "KeepGroupMatrix1"},
};

constexpr int kAmountPresets[] = {100, 75, 50, 25, 10};

struct StrengthItem {
    MutationStrength strength;
    const char* text;
    const char* objectName;
    const char* shown;
};

constexpr StrengthItem kStrengthItems[] = {
    {kGentle, "&Gentle", "StrengthGentle1", "gentle"},
    {kMedium, "&Medium", "StrengthMedium1", "medium"},
    {kWild, "&Wild", "StrengthWild1", "wild"},
};

// Under the Generate button and the Adjust Pitch box, between the second
// and the offspring list; room for four lines.
constexpr QRect kSteeringLabelPlace(400, 380, 172, 60);

QString StrengthText(const MutationStrength& strength) {
    for (const StrengthItem& item : kStrengthItems)
        if (item.strength == strength)
            return QLatin1String(item.shown);
    return QStringLiteral("%1 %, %2 %").arg(strength.rate).arg(strength.depth);
}

QString SteeringText(const BreedingOptions& options, const MutationStrength& strength) {
    QStringList kept;
    for (const SectionItem& item : kSectionItems)
        if (options.Keeps(item.section))
            kept.append(QLatin1String(item.shown));
    const bool allSections = kept.size() == std::ssize(kSectionItems);
    for (const GroupItem& item : kGroupItems)
        if (options.KeepsGroup(item.group))
            kept.append(QString::fromLatin1(sound::GroupTitle(item.group)));
    const QString keep = kept.isEmpty() ? QStringLiteral("nothing")
                         : allSections  ? QStringLiteral("all")
                                        : kept.join(QStringLiteral(", "));
    return QStringLiteral("Keep: %1\nAmount: %2 %%3\nMutation: %4")
        .arg(keep)
        .arg(options.Amount())
        .arg(options.Whole() ? QStringLiteral(", whole parameters") : QString())
        .arg(StrengthText(strength));
}

} // namespace

void TfrmMain::SetUpSteering() {
    QMenu* keep = new QMenu(QStringLiteral("&Keep from first parent"), components->Breeding1);
    keep->setObjectName(QStringLiteral("KeepFromFirst1"));
    for (const SectionItem& item : kSectionItems) {
        QAction* action = keep->addAction(QLatin1String(item.text));
        action->setObjectName(QLatin1String(item.objectName));
        action->setCheckable(true);
        connect(action, &QAction::toggled, this,
                [this, section = item.section](bool kept) { KeepSectionClick(section, kept); });
        keepItems.push_back({item.section, action});
    }
    keep->addSeparator();
    for (const GroupItem& item : kGroupItems) {
        QAction* action = keep->addAction(QLatin1String(item.text));
        action->setObjectName(QLatin1String(item.objectName));
        action->setCheckable(true);
        connect(action, &QAction::toggled, this,
                [this, group = item.group](bool kept) { KeepGroupClick(group, kept); });
        keepGroupItems.push_back({item.group, action});
    }

    QMenu* amount = new QMenu(QStringLiteral("Breeding &amount"), components->Breeding1);
    amount->setObjectName(QStringLiteral("Amount1"));
    auto* group = new QActionGroup(amount);
    for (const int percent : kAmountPresets) {
        QAction* action = amount->addAction(QStringLiteral("%1 %").arg(percent));
        action->setObjectName(QStringLiteral("Amount%1").arg(percent));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, percent] { SetAmount(percent); });
        amountItems.push_back({percent, action});
    }
    amountOther = amount->addAction(QStringLiteral("Other..."));
    amountOther->setObjectName(QStringLiteral("AmountOther1"));
    amountOther->setCheckable(true);
    group->addAction(amountOther);
    connect(amountOther, &QAction::triggered, this, &TfrmMain::AmountOtherClick);

    wholeItem = new QAction(QStringLiteral("Cross &whole parameters"), components->Breeding1);
    wholeItem->setObjectName(QStringLiteral("WholeParameters1"));
    wholeItem->setCheckable(true);
    connect(wholeItem, &QAction::toggled, this, &TfrmMain::WholeParametersClick);

    QMenu* strength = new QMenu(QStringLiteral("Mutation &strength"), components->Breeding1);
    strength->setObjectName(QStringLiteral("MutationStrength1"));
    auto* strengths = new QActionGroup(strength);
    for (const StrengthItem& item : kStrengthItems) {
        QAction* action = strength->addAction(QLatin1String(item.text));
        action->setObjectName(QLatin1String(item.objectName));
        action->setCheckable(true);
        strengths->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, chosen = item.strength] { SetMutationStrength(chosen); });
        strengthItems.push_back({item.strength, action});
    }
    strengthOther = strength->addAction(QStringLiteral("Other..."));
    strengthOther->setObjectName(QStringLiteral("StrengthOther1"));
    strengthOther->setCheckable(true);
    strengths->addAction(strengthOther);
    connect(strengthOther, &QAction::triggered, this, &TfrmMain::StrengthOtherClick);

    components->Breeding1->addSeparator();
    components->Breeding1->addMenu(keep);
    components->Breeding1->addMenu(amount);
    components->Breeding1->addAction(wholeItem);
    components->Breeding1->addMenu(strength);

    steeringLabel = new QLabel(centralWidget());
    steeringLabel->setObjectName(QStringLiteral("LabelSteering"));
    steeringLabel->setGeometry(kSteeringLabelPlace);
    steeringLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    steeringLabel->setWordWrap(true);
    ShowSteering();
}

void TfrmMain::KeepSectionClick(SoundSection section, bool kept) {
    if (!IsSetUp() || showingSteering)
        return;
    BreedingOptions options = session->Options();
    options.SetKept(section, kept);
    session->SetOptions(options);
    ShowSteering();
}

void TfrmMain::KeepGroupClick(sound::Group group, bool kept) {
    if (!IsSetUp() || showingSteering)
        return;
    BreedingOptions options = session->Options();
    options.SetGroupKept(group, kept);
    session->SetOptions(options);
    ShowSteering();
}

// Stored at once, so that a second copy started later, or a crash, keeps
// the user's kind of breeding.
void TfrmMain::WholeParametersClick(bool whole) {
    if (!IsSetUp() || showingSteering)
        return;
    BreedingOptions options = session->Options();
    options.SetWhole(whole);
    session->SetOptions(options);
    if (!services.WriteWholeParameters(whole))
        services.ShowMessage(this, QStringLiteral("The setting could not be stored; it holds "
                                                  "until the program ends."));
    ShowSteering();
}

void TfrmMain::SetMutationStrength(const MutationStrength& strength) {
    if (!IsSetUp())
        return;
    session->SetMutationStrength(strength);
    ShowSteering();
}

void TfrmMain::StrengthOtherClick() {
    if (!IsSetUp())
        return;
    if (const std::optional<MutationStrength> strength =
            services.AskMutationStrength(this, session->GetMutationStrength()))
        SetMutationStrength(*strength);
    else
        ShowSteering(); // the radio item goes back to the strength in force
}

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
    const BreedingOptions options = IsSetUp() ? session->Options() : BreedingOptions{};
    const MutationStrength strength = IsSetUp() ? session->GetMutationStrength() : kMedium;
    showingSteering = true;
    for (const auto& [section, action] : keepItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(options.Keeps(section));
    }
    for (const auto& [group, action] : keepGroupItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(options.KeepsGroup(group));
    }
    wholeItem->setEnabled(IsSetUp());
    wholeItem->setChecked(options.Whole());
    bool named = false;
    for (const auto& [preset, action] : strengthItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(preset == strength);
        named = named || preset == strength;
    }
    strengthOther->setEnabled(IsSetUp());
    strengthOther->setChecked(!named);
    bool preset = false;
    for (const auto& [percent, action] : amountItems) {
        action->setEnabled(IsSetUp());
        action->setChecked(percent == options.Amount());
        preset = preset || percent == options.Amount();
    }
    amountOther->setEnabled(IsSetUp());
    amountOther->setChecked(!preset);
    showingSteering = false;
    steeringLabel->setText(SteeringText(options, strength));
}

} // namespace an1x::ui
