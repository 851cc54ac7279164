#include "ui/main/Main.h"

#include "midi/SynthLink.h"
#include "sysex/BankFile.h"
#include "ui/about/About.h"
#include "ui/keepers/KeepersStore.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/BankDrop.h"
#include "ui/main/TypedBankName.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/FolderPart.h"
#include "ui/shared/Fonts.h"
#include "ui/shared/KeyboardLanding.h"
#include "ui/shared/ListRows.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Placement.h"
#include "ui/shared/PlatformServices.h"
#include "ui/soundpage/SoundPage.h"
#include "ui_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QShortcut>
#include <QShowEvent>

namespace an1x::ui {
namespace {

constexpr QSize kClientSize(770, 502);

enum FlavorItem { kClassic = 0, kChemical = 1 };

// How the window reads a bank file, for every way a list gets one: a SysEx
// file or an .an1 file, told apart by its first byte. A pipe is refused, as
// the window must not wait for a writer that may never come.
bool ReadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path, std::string& reason) {
    return sysex::LoadRegularBankFile(bank, path, reason);
}

} // namespace

TfrmMain::TfrmMain(PlatformServices& services, QWidget* parent)
    : QMainWindow(parent), components_(std::make_unique<Ui::TfrmMain>()), services_(services),
      midiMenu_(services), steering_(services, *this), previews_(services, midiMenu_),
      match_(services, previews_), soundPage_(services, *this, SoundPageSources()) {
    // The window's font before its controls, so that each measures its text
    // once, in the font it shows.
    setFont(WindowFont());
    components_->setupUi(this);
    SetUpSteering();
    SetUpPreviews();
    SetUpMatch();
    SetUpFonts();
    SetUpControls();
    SetUpWindow();
    ConnectHandlers();
    ConnectBreedingHandlers();
    ConnectMidiHandlers();
    ConnectSoundPage();
}

TfrmMain::~TfrmMain() {
    disconnect(focusTracking_);
}

void TfrmMain::SetUpWindow() {
    // A fixed client area below the menu bar; minimize only, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(kClientSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A window shows the application's icon; the program sets that at its
    // start, so only a window made without it (as in the tests) needs its own.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(WindowIcon());
    adjustSize();
    CentreOnScreen(*this);
}

void TfrmMain::SetUpFonts() {
    // The menu bar keeps the desktop's own font, as menus do.
    components_->MainMenu1->setFont(QApplication::font(components_->MainMenu1));
    for (QWidget* control : std::initializer_list<QWidget*>{
             components_->Label1, components_->Label2, components_->Label3, components_->Label4,
             components_->ListBox1, components_->ListBox2, components_->ListBox3,
             components_->chkbPitch, components_->RadioGroupFlavor, components_->ButtonDisperse1,
             components_->ButtonDisperse2, steeringLabel_})
        control->setFont(CourierFont(kCourierPixels));
}

void TfrmMain::SetUpControls() {
    lists_ = {{*components_->ListBox1, BankList::First},
              {*components_->ListBox2, BankList::Second},
              {*components_->ListBox3, BankList::Offspring}};
    for (SessionList& list : lists_)
        SetRowHeight(list.Widget(), kListRowHeight);
    components_->btnDoIt->setIcon(GeneratePicture());
    flavorItems_.addButton(components_->rbClassic, kClassic);
    flavorItems_.addButton(components_->rbChemical, kChemical);
    EnableItems();
    // Keyboard focus starts on the first control in tab order.
    components_->Button1->setFocus();
}

void TfrmMain::ConnectHandlers() {
    connect(components_->Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(components_->Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    connect(components_->btnDoIt, &QPushButton::clicked, this, &TfrmMain::btnDoItClick);
    connect(components_->Button3, &QPushButton::clicked, this, &TfrmMain::Button3Click);
    connect(components_->About2, &QAction::triggered, this, &TfrmMain::About2Click);
    // "&File" does what the "..." buttons and closing do; Ctrl+W closes too.
    connect(components_->OpenFirst1, &QAction::triggered, this, &TfrmMain::Button1Click);
    connect(components_->OpenSecond1, &QAction::triggered, this, &TfrmMain::Button2Click);
    connect(components_->SaveOffspring1, &QAction::triggered, this, &TfrmMain::Button3Click);
    connect(components_->Quit1, &QAction::triggered, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(&flavorItems_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroupFlavorClick();
    });
    connect(components_->ButtonDisperse1, &QPushButton::clicked, this,
            &TfrmMain::ButtonDisperse1Click);
    connect(components_->ButtonDisperse2, &QPushButton::clicked, this,
            &TfrmMain::ButtonDisperse2Click);

    // Selection by mouse or keyboard goes to the session, and the selection
    // an action makes comes from it.
    for (const SessionList& list : lists_)
        connect(&list.Widget(), &QListWidget::itemSelectionChanged, this,
                [this, shown = list.List()] { ListBoxClick(Shown(shown)); });
    // Alt+1, Alt+2 and Alt+3 take the keyboard to a list: the offspring list
    // is no tab stop, and without them a child could not be kept by keys.
    for (const SessionList& list : lists_) {
        const int number = static_cast<int>(list.List()) + 1;
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_0 + number)), this);
        connect(shortcut, &QShortcut::activated, &list.Widget(),
                [widget = &list.Widget()] { widget->setFocus(Qt::ShortcutFocusReason); });
        new SelectsWhereKeyboardLands(list.Widget());
    }
    connect(new BankDropTarget(*components_->ListBox1), &BankDropTarget::BankDropped, this,
            [this](const QString& path) { LoadBank(BankList::First, path); });
    connect(new BankDropTarget(*components_->ListBox2), &BankDropTarget::BankDropped, this,
            [this](const QString& path) { LoadBank(BankList::Second, path); });
}

bool TfrmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        SetUpOnce();
    return handled;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Some desktops never activate a window that opens without a click; the
    // event loop then sets it up as soon as it runs.
    if (!activatedOnce_)
        QMetaObject::invokeMethod(this, &TfrmMain::SetUpOnce, Qt::QueuedConnection);
}

void TfrmMain::SetUpOnce() {
    // Dialogs, message boxes and the About window give the activation back
    // later; only the first activation sets the window up.
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    FormActivate();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!OffspringMayClose() || !KeepersMayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    FormClose();
}

void TfrmMain::FormActivate() {
    session_ = std::make_unique<BreedingSession>(RandomSource::kDefaultStartValue, ReadBankFile);
    steering_.Start(*session_);
    StartKeepers();
    soundPage_.Start(*session_);
    components_->rbClassic->setChecked(true);
    // A stored value of the wrong type throws out of this handler: the
    // exception box shows it, and the folder stays empty.
    lastDir = services_.ReadLastDir();
    OpenStartBanks();
}

void TfrmMain::OpenStartBanks() {
    const QStringList banks = std::exchange(startBanks_, {});
    const BankList lists[] = {BankList::First, BankList::Second};
    for (qsizetype i = 0; i < banks.size() && i < std::ssize(lists); ++i)
        LoadBank(lists[i], banks[i], BankOrigin::NamedAtStart);
    if (banks.size() <= std::ssize(lists))
        return;
    QStringList leftOut;
    for (const QString& bank : banks.sliced(std::ssize(lists)))
        leftOut.append(QDir::toNativeSeparators(bank));
    services_.ShowMessage(this,
                          QStringLiteral("Only the first two banks named were opened, into "
                                         "the first and the second list. These were left "
                                         "out:\n\n%1")
                              .arg(leftOut.join(QLatin1Char('\n'))),
                          QString(), PlatformServices::MessageKind::Information);
}

void TfrmMain::FormClose() {
    // A window that was never set up never read the stored folder, so it
    // must not overwrite it.
    if (!IsSetUp())
        return;
    StopKeepers();
    steering_.Stop();
    soundPage_.Stop();
    sessionFollowing_.End();
    session_.reset();
    services_.WriteLastDir(lastDir);
}

void TfrmMain::Button1Click() {
    OpenChosenBank(BankList::First);
}

void TfrmMain::Button2Click() {
    OpenChosenBank(BankList::Second);
}

void TfrmMain::OpenChosenBank(BankList list) {
    if (!IsSetUp())
        return;
    const QString typed = services_.GetOpenFileName(this, lastDir);
    if (typed.isEmpty())
        return;
    const TypedBankName name = BankFileNamed(typed);
    if (!LoadBank(list, name.path, BankOrigin::Typed) || name.alsoThere.isEmpty())
        return;
    services_.ShowMessage(
        this,
        QStringLiteral("Opened %1, the name typed with \".%2\" added. The file %3, named as "
                       "typed, is there too and was not opened; to open it, give it a name "
                       "that ends in \".%2\" or \".syx\".")
            .arg(QDir::toNativeSeparators(name.path), QLatin1String(kBankFileSuffix),
                 QDir::toNativeSeparators(name.alsoThere)),
        QString(), PlatformServices::MessageKind::Information);
}

bool TfrmMain::LoadBank(BankList list, const QString& path, BankOrigin origin) {
    const std::filesystem::path file = ToFileSystemPath(path);
    if (!PerformLoad(
            [&](BreedingSession& s, std::string& reason) { return s.LoadBank(list, file, reason); },
            origin == BankOrigin::Dropped ? QString() : path))
        return false;
    RememberFolderOf(path);
    TellIfForeign(list, path);
    return true;
}

// The first bank's file is read into the offspring document too. When only
// that second reading fails, the load goes on and the box says why that
// reading failed, as a failed load's box does.
bool TfrmMain::PerformLoad(const SessionLoad& load, const QString& namedFile) {
    std::string reason;
    const bool loaded = Perform([&](BreedingSession& s) { return load(s, reason); });
    if (reason.empty())
        return loaded;
    if (namedFile.isEmpty())
        ShowFileError(services_, this, reason);
    else
        ShowFileError(services_, this, FileAction::Read, namedFile, reason);
    return loaded;
}

void TfrmMain::btnDoItClick() {
    const bool adjustPitch = components_->chkbPitch->isChecked();
    if (RefusedEmptyChoice(false))
        return;
    Perform([&](BreedingSession& s) { return s.Generate(adjustPitch); });
}

void TfrmMain::Button3Click() {
    // A save that failed or was cancelled has said so, or needs nothing said.
    if (IsSetUp() && session_->Generated())
        static_cast<void>(SaveOffspring());
}

bool TfrmMain::SaveOffspring() {
    const QString path = services_.GetSaveFileName(this, lastDir);
    if (path.isEmpty())
        return false;
    // The children the offspring list shows, even when a first bank loaded
    // since has replaced the document the next run breeds into; SysEx for a
    // name ending in ".syx", a bank file for any other.
    if (!midiMenu_.SaveBank(this, OffspringVoices(), path))
        return false;
    savedChildren_ = session_->Bank(BankList::Offspring).Contents().sounds;
    RememberFolderOf(path);
    return true;
}

// Undo and Redo can bring back children saved before, which need no asking.
bool TfrmMain::OffspringUnsaved() const {
    return IsSetUp() && session_->Generated() &&
           savedChildren_ != session_->Bank(BankList::Offspring).Contents().sounds;
}

bool TfrmMain::OffspringMayClose() {
    if (!OffspringUnsaved())
        return true;
    const QString text =
        QStringLiteral("The %1 children in the offspring list were not saved, so they are lost "
                       "when the program closes.\n\nSave them as a bank file first?")
            .arg(midi::kBankVoices);
    return MayCloseAfterAsking(text, [this] { return SaveOffspring(); });
}

bool TfrmMain::MayCloseAfterAsking(const QString& text, const std::function<bool()>& save) {
    switch (services_.AskToSave(this, text, QStringLiteral("Save as Bank..."),
                                QStringLiteral("Close Anyway"))) {
    case PlatformServices::SaveAnswer::Discard:
        return true;
    case PlatformServices::SaveAnswer::Cancel:
        return false;
    case PlatformServices::SaveAnswer::Save:
        break;
    }
    // Closes only once it is saved; a failed save has said why.
    return save();
}

// Made on first use: its picture costs the start more than anything else
// the window does not show at once.
void TfrmMain::About2Click() {
    if (aboutWindow_ == nullptr) {
        ownAboutWindow_ = std::make_unique<TfrmAbout>();
        aboutWindow_ = ownAboutWindow_.get();
    }
    aboutWindow_->ShowModal();
}

void TfrmMain::RadioGroupFlavorClick() {
    const bool chemical = flavorItems_.checkedId() != kClassic;
    components_->Label1->setVisible(!chemical);
    components_->Label2->setVisible(!chemical);
    components_->ButtonDisperse1->setVisible(chemical);
    components_->ButtonDisperse2->setVisible(chemical);
    if (IsSetUp())
        session_->SetChemical(chemical);
    EnableItems();
}

void TfrmMain::ButtonDisperse1Click() {
    Perform([](BreedingSession& s) { return s.Disperse(BankList::First); });
}

void TfrmMain::ButtonDisperse2Click() {
    Perform([](BreedingSession& s) { return s.Disperse(BankList::Second); });
}

void TfrmMain::RememberFolderOf(const QString& path) {
    lastDir = FolderPart(QDir::toNativeSeparators(path));
}

} // namespace an1x::ui
