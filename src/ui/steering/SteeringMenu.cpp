/*
 * Adds the steering menus to a given menu and keeps their check marks in step with the breeding
 * session. A click goes to a handler that writes the new value into the session, mostly through
 * ChangeOptions; Show then reads everything back, sets the marks and emits the summary text. Show
 * also runs when the session reports changed controls, whoever changed them. Setting a mark can
 * raise the same toggled signal as a click, so showing_ tells the handlers to ignore what Show
 * itself causes. AddTo and Start may come in either order, as Show copes with missing items and a
 * missing session.
 */
#include "ui/steering/SteeringMenu.h"

#include "sound/GroupNames.h"
#include "ui/shared/PlatformServices.h"

#include <QActionGroup>
#include <QMenu>
#include <QStringList>
#include <iterator>
#include <optional>
#include <string_view>

namespace an1x::ui {
namespace {

// An item of the Keep menu, for the section it stands for.
struct SectionItem {
    SoundSection value;
    const char* text;
    const char* objectName;
};

// The order here is that of the menu and of the summary. Summary also takes the number of rows as
// the number of sections, so a section left out here would make it say "all" too early.
constexpr SectionItem kSectionItems[] = {
    {SoundSection::Name, "&Name", "KeepName1"},
    {SoundSection::Common, "&Common and effects", "KeepCommon1"},
    {SoundSection::FreeEg, "&Free EG", "KeepFreeEg1"},
    {SoundSection::Scene1, "Scene &1", "KeepScene11"},
    {SoundSection::Scene2, "Scene &2", "KeepScene21"},
    {SoundSection::StepSequence, "Step seq&uence", "KeepStepSequence1"},
};

// The parameter groups, below the sections; each covers both scenes. Their
// items show the groups' titles (sound/GroupNames.h), marked for the
// keyboard, and the summary names them by their titles.
struct GroupItem {
    sound::Group value;
    const char* objectName;
};

// Listed in the order of the menu and the summary. However many groups are kept, they do not make
// the summary say "all"; only the sections do.
constexpr GroupItem kGroupItems[] = {
    {sound::Group::Voice, "KeepGroupVoice1"},       {sound::Group::Oscillators, "KeepGroupOsc1"},
    {sound::Group::Mixer, "KeepGroupMixer1"},       {sound::Group::Filter, "KeepGroupFilter1"},
    {sound::Group::FilterEg, "KeepGroupFilterEg1"}, {sound::Group::Amp, "KeepGroupAmp1"},
    {sound::Group::AmpEg, "KeepGroupAmpEg1"},       {sound::Group::Pitch, "KeepGroupPitch1"},
    {sound::Group::PitchEg, "KeepGroupPitchEg1"},   {sound::Group::Lfo, "KeepGroupLfo1"},
    {sound::Group::Effects, "KeepGroupEffects1"},   {sound::Group::Eq, "KeepGroupEq1"},
    {sound::Group::ArpSeq, "KeepGroupArp1"},        {sound::Group::Matrix, "KeepGroupMatrix1"},
};

// An amount that is not in this list is shown by the "Other..." item: 75 checks "75 %", 60 checks
// "Other...".
constexpr int kAmountPresets[] = {100, 75, 50, 25, 10};

// How the summary names a section: as its item, without the keyboard's mark.
QString SectionTitle(const SectionItem& item) {
    // Each ampersand is removed, so "Step seq&uence" becomes "Step sequence". An item text with a
    // literal ampersand would lose it here.
    return QString::fromLatin1(item.text).remove(QLatin1Char('&'));
}

QString Latin1(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString MenuText(const SectionItem& item) {
    return QLatin1String(item.text);
}

QString MenuText(const GroupItem& item) {
    return Latin1(sound::GroupMenuText(item.value));
}

// A named strength by its command-line name, another by its numbers.
QString StrengthText(const MutationStrength& strength) {
    if (const std::optional<std::string_view> name = StrengthName(strength))
        return Latin1(*name);
    // A rate of 4 and a depth of 10, if they have no name, read "4 %, 10 %".
    return QStringLiteral("%1 %, %2 %").arg(strength.rate).arg(strength.depth);
}

QAction* AddCheckable(QMenu& menu, const QString& text, const QString& objectName) {
    QAction* action = menu.addAction(text);
    action->setObjectName(objectName);
    action->setCheckable(true);
    return action;
}

// An item of a menu of which one item is checked.
QAction* AddChoice(QMenu& menu, QActionGroup& choices, const QString& text,
                   const QString& objectName) {
    QAction* action = AddCheckable(menu, text, objectName);
    // A QActionGroup is exclusive by default: checking one item clears the others, and clicking
    // the checked one leaves it checked.
    choices.addAction(action);
    return action;
}

// A checkable item for each of `items`, which tells `toggled` its part and
// whether the user checked it.
template <typename ItemT, std::size_t count, typename Toggled,
          typename Part = decltype(ItemT::value)>
std::vector<std::pair<Part, QAction*>> AddToggles(QMenu& menu, const ItemT (&items)[count],
                                                  QObject* context, Toggled toggled) {
    std::vector<std::pair<Part, QAction*>> added;
    for (const ItemT& item : items) {
        QAction* action = AddCheckable(menu, MenuText(item), QLatin1String(item.objectName));
        // toggled comes for setChecked as well as for a click, so the handlers must tell the two
        // apart by showing_. The part is captured by value, and the connection ends with context.
        QObject::connect(action, &QAction::toggled, context,
                         [toggled, part = item.value](bool checked) { toggled(part, checked); });
        added.push_back({item.value, action});
    }
    return added;
}

template <typename Part, typename IsChecked>
void ShowToggles(const std::vector<std::pair<Part, QAction*>>& items, IsChecked isChecked,
                 bool enabled) {
    // Sets each item anew from isChecked rather than from what was clicked. An item whose state
    // really changes emits toggled, so this must run while showing_ is set.
    for (const auto& [part, action] : items) {
        action->setEnabled(enabled);
        action->setChecked(isChecked(part));
    }
}

// Checks the item of `value`, or `other` when no item has that value.
template <typename Value>
void ShowChoice(const std::vector<std::pair<Value, QAction*>>& items, QAction& other,
                const Value& value, bool enabled) {
    // The loop goes on after a match, since each item still has to be enabled and cleared. With
    // the presets 100 to 10, a value of 50 checks its own item and leaves named true, so other is
    // cleared; a value of 60 matches none and checks other.
    bool named = false;
    for (const auto& [preset, action] : items) {
        action->setEnabled(enabled);
        action->setChecked(preset == value);
        named = named || preset == value;
    }
    other.setEnabled(enabled);
    other.setChecked(!named);
}

} // namespace

SteeringMenu::SteeringMenu(PlatformServices& services, QWidget& window)
    : services_(services), window_(window) {}

SteeringMenu::~SteeringMenu() = default;

void SteeringMenu::AddTo(QMenu& menu) {
    menu.addSeparator();
    AddKeepMenu(menu);
    AddAmountMenu(menu);
    AddWholeItem(menu);
    AddStrengthMenu(menu);
    AddJumpMenu(menu);
    // Comes last, once each item exists. Show takes a non-null wholeItem_ as the sign that the
    // strength and amount items are there too, so it must not run between the calls above.
    Show();
}

void SteeringMenu::AddKeepMenu(QMenu& menu) {
    QMenu* keep = new QMenu(QStringLiteral("K&eep from first parent"), &menu);
    keep->setObjectName(QStringLiteral("KeepFromFirst1"));
    // The pairs of part and item are kept, because Show needs them to set the marks again.
    sectionItems_ = AddToggles(*keep, kSectionItems, this, [this](SoundSection section, bool kept) {
        KeepSectionClick(section, kept);
    });
    keep->addSeparator();
    groupItems_ = AddToggles(*keep, kGroupItems, this, [this](sound::Group group, bool kept) {
        KeepGroupClick(group, kept);
    });
    menu.addMenu(keep);
}

void SteeringMenu::AddAmountMenu(QMenu& menu) {
    QMenu* amount = new QMenu(QStringLiteral("Breedin&g amount"), &menu);
    amount->setObjectName(QStringLiteral("Amount1"));
    auto* choices = new QActionGroup(amount);
    for (const int percent : kAmountPresets) {
        QAction* action = AddChoice(*amount, *choices, QStringLiteral("%1 %").arg(percent),
                                    QStringLiteral("Amount%1").arg(percent));
        // triggered comes only from the user, not from setChecked, so the radio items need no
        // check of showing_.
        connect(action, &QAction::triggered, this, [this, percent] { SetAmount(percent); });
        amountItems_.push_back({percent, action});
    }
    amountOther_ =
        AddChoice(*amount, *choices, QStringLiteral("Other..."), QStringLiteral("AmountOther1"));
    connect(amountOther_, &QAction::triggered, this, &SteeringMenu::AmountOtherClick);
    menu.addMenu(amount);
}

void SteeringMenu::AddWholeItem(QMenu& menu) {
    wholeItem_ = AddCheckable(menu, QStringLiteral("Cross &whole parameters"),
                              QStringLiteral("WholeParameters1"));
    // A check box reports through toggled, which Show raises as well; the handler therefore looks
    // at showing_ first.
    connect(wholeItem_, &QAction::toggled, this, &SteeringMenu::WholeParametersClick);
}

void SteeringMenu::AddStrengthMenu(QMenu& menu) {
    QMenu* strength = new QMenu(QStringLiteral("Mutation strengt&h"), &menu);
    strength->setObjectName(QStringLiteral("MutationStrength1"));
    auto* choices = new QActionGroup(strength);
    for (const NamedStrength& named : kNamedStrengths) {
        // "StrengthGentle1", as the designer would have named it.
        QString word = Latin1(named.name);
        // Relies on each named strength having a name of at least one letter.
        word[0] = word[0].toUpper();
        QAction* action = AddChoice(*strength, *choices, Latin1(named.menuText),
                                    QStringLiteral("Strength") + word + QStringLiteral("1"));
        connect(action, &QAction::triggered, this,
                [this, chosen = named.strength] { SetStrength(chosen); });
        strengthItems_.push_back({named.strength, action});
    }
    strengthOther_ = AddChoice(*strength, *choices, QStringLiteral("Other..."),
                               QStringLiteral("StrengthOther1"));
    connect(strengthOther_, &QAction::triggered, this, &SteeringMenu::StrengthOtherClick);
    menu.addMenu(strength);
}

void SteeringMenu::Start(BreedingSession& session) {
    session_ = &session;
    // The stored setting goes into the session before the subscription begins, so this change is
    // not reported back here; the Show at the end displays it. The other options stay as the
    // session has them.
    BreedingOptions options = session.Options();
    options.SetWhole(services_.ReadWholeParameters());
    session.SetOptions(options);
    following_ = session.Subscribe([this](const SessionChange& change) {
        if (change.controls)
            Show();
    });
    Show();
}

void SteeringMenu::Stop() {
    // Ended before the pointer is cleared, so no change arrives for a session that is gone. The
    // handlers test session_ and change nothing from then on.
    following_.End();
    session_ = nullptr;
}

void SteeringMenu::ChangeOptions(const std::function<void(BreedingOptions&)>& change) {
    // While Show sets the marks, the items not yet reached still have their old state. Passing
    // their signals on would write into the session in the middle of showing it.
    if (session_ == nullptr || showing_)
        return;
    // The whole set is copied, changed in one place and given back, so that a click on one item
    // keeps the other options, such as the locks set on the sound page.
    BreedingOptions options = session_->Options();
    change(options);
    session_->SetOptions(options);
}

void SteeringMenu::KeepSectionClick(SoundSection section, bool kept) {
    ChangeOptions([&](BreedingOptions& options) { options.SetKept(section, kept); });
}

void SteeringMenu::KeepGroupClick(sound::Group group, bool kept) {
    ChangeOptions([&](BreedingOptions& options) { options.SetGroupKept(group, kept); });
}

// Stored at once, so that a second copy started later, or a crash, keeps
// the user's kind of breeding.
void SteeringMenu::WholeParametersClick(bool whole) {
    // Repeats the test of ChangeOptions because of the write below: otherwise merely showing a
    // session's value would store it as the user's setting.
    if (session_ == nullptr || showing_)
        return;
    // The session gets the value first, so a failed write loses only the stored copy and the
    // choice still applies to the next runs.
    ChangeOptions([&](BreedingOptions& options) { options.SetWhole(whole); });
    if (!services_.WriteWholeParameters(whole))
        services_.ShowMessage(&window_, QStringLiteral("The setting could not be stored; it "
                                                       "holds until the program ends."));
}

// The radio items show the value in force even when it stays as it was.
void SteeringMenu::SetAmount(int percent) {
    if (session_ == nullptr)
        return;
    ChangeOptions([&](BreedingOptions& options) { options.SetAmount(percent); });
    // The click has already moved the mark, and a session whose amount did not change may report
    // nothing, so the marks are set again here in any case.
    Show();
}

void SteeringMenu::AmountOtherClick() {
    if (session_ == nullptr)
        return;
    // A number typed here takes the same way as a preset: 50 moves the mark from "Other..." to "50
    // %", while 60 leaves it on "Other...".
    if (const std::optional<int> percent =
            services_.AskAmount(&window_, session_->Options().Amount()))
        SetAmount(*percent);
    else
        Show(); // the radio item goes back to the amount in force
}

void SteeringMenu::SetStrength(const MutationStrength& strength) {
    if (session_ == nullptr)
        return;
    // The strength is held by the session beside its options, so it does not go through
    // ChangeOptions.
    session_->SetMutationStrength(strength);
    Show();
}

void SteeringMenu::StrengthOtherClick() {
    if (session_ == nullptr)
        return;
    if (const std::optional<MutationStrength> strength =
            services_.AskMutationStrength(&window_, session_->GetMutationStrength()))
        SetStrength(*strength);
    else
        Show(); // the radio item goes back to the strength in force
}

// Without a session, what a new one starts with.
BreedingOptions SteeringMenu::Options() const {
    // The defaults let Show and Summary work before Start and after Stop without a case of their
    // own.
    return session_ != nullptr ? session_->Options() : BreedingOptions{};
}

MutationStrength SteeringMenu::Strength() const {
    return session_ != nullptr ? session_->GetMutationStrength() : kDefaultStrength;
}

void SteeringMenu::AddJumpMenu(QMenu& menu) {
    QMenu* jump = new QMenu(QStringLiteral("&Jump size"), &menu);
    jump->setObjectName(QStringLiteral("JumpSize1"));
    auto* choices = new QActionGroup(jump);
    for (const JumpSize size : kJumpSizes) {
        const std::string_view name = JumpName(size);
        QAction* action = AddChoice(*jump, *choices, Latin1(JumpLabel(size)),
                                    QStringLiteral("Jump_%1").arg(Latin1(name)));
        // Show runs even without a session: the click has moved the mark, which then goes back to
        // JumpSize::Normal. This menu has no "Other...", as its items come from the full list of
        // sizes it offers.
        connect(action, &QAction::triggered, this, [this, size] {
            if (session_ != nullptr)
                session_->SetJumpSize(size);
            Show();
        });
        jumpItems_.push_back({size, action});
    }
    menu.addMenu(jump);
}

JumpSize SteeringMenu::Jump() const {
    return session_ != nullptr ? session_->GetJumpSize() : JumpSize::Normal;
}

QString SteeringMenu::Summary() const {
    const BreedingOptions options = Options();
    QStringList kept;
    for (const SectionItem& item : kSectionItems)
        if (options.Keeps(item.value))
            kept.append(SectionTitle(item));
    // Taken before the groups are appended, while the list holds sections only. Counted later,
    // five sections and one group would also make six and read as "all".
    const bool allSections = kept.size() == std::ssize(kSectionItems);
    for (const GroupItem& item : kGroupItems)
        if (options.KeepsGroup(item.value))
            kept.append(Latin1(sound::GroupTitle(item.value)));
    // With all sections kept the list is not printed, so the locks are left out. Otherwise they
    // come last, as in "Name, Scene 1, 2 locked parameters".
    if (const std::size_t locked = options.Locked().count(); locked > 0 && !allSections)
        kept.append(locked == 1 ? QStringLiteral("1 locked parameter")
                                : QStringLiteral("%1 locked parameters").arg(locked));
    const QString keep = kept.isEmpty() ? QStringLiteral("nothing")
                         : allSections  ? QStringLiteral("all")
                                        : kept.join(QStringLiteral(", "));
    // QString has no escape for a percent sign, so in "%%3" the first one is printed and %3 is
    // filled in: "75 %, whole parameters", or just "75 %" when the third text is empty.
    return QStringLiteral("Keep: %1\nAmount: %2 %%3\nMutation: %4\nJumps: %5")
        .arg(keep)
        .arg(options.Amount())
        .arg(options.Whole() ? QStringLiteral(", whole parameters") : QString())
        .arg(StrengthText(Strength()))
        .arg(Latin1(JumpLabel(Jump())));
}

void SteeringMenu::Show() {
    const BreedingOptions options = Options();
    const bool enabled = session_ != nullptr;
    // Set around all the setChecked calls below, whose toggled signals would otherwise come back
    // as clicks.
    showing_ = true;
    ShowToggles(
        sectionItems_, [&](SoundSection section) { return options.Keeps(section); }, enabled);
    ShowToggles(
        groupItems_, [&](sound::Group group) { return options.KeepsGroup(group); }, enabled);
    // The radio items are there once AddTo has made them all.
    if (wholeItem_ != nullptr) {
        wholeItem_->setEnabled(enabled);
        wholeItem_->setChecked(options.Whole());
        ShowChoice(strengthItems_, *strengthOther_, Strength(), enabled);
        ShowChoice(amountItems_, *amountOther_, options.Amount(), enabled);
        for (const auto& [size, action] : jumpItems_) {
            action->setEnabled(enabled);
            action->setChecked(size == Jump());
        }
    }
    // Cleared before the signal goes out, so that a receiver that changes the options through this
    // menu is not ignored.
    showing_ = false;
    emit SummaryChanged(Summary());
}

} // namespace an1x::ui
