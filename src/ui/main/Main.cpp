#include "ui/main/Main.h"

#include "sysex/BankFile.h"
#include "ui/about/About.h"
#include "ui/keepers/KeepersStore.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/BankDrop.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/FolderPart.h"
#include "ui/shared/Fonts.h"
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
int ReadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path, std::string& reason) {
    return sysex::LoadRegularBankFile(bank, path, reason);
}

} // namespace

TfrmMain::TfrmMain(PlatformServices& platform, QWidget* parent)
    : QMainWindow(parent), components(std::make_unique<Ui::TfrmMain>()), services(platform),
      midiMenu(platform) {
    // The window's font before its controls, so that each measures its text
    // once, in the font it shows.
    setFont(WindowFont());
    components->setupUi(this);
    SetUpSteering();
    SetUpFonts();
    SetUpControls();
    SetUpWindow();
    ConnectHandlers();
    ConnectBreedingHandlers();
    ConnectMidiHandlers();
    ConnectSoundPage();
}

TfrmMain::~TfrmMain() {
    disconnect(focusTracking);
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
    components->MainMenu1->setFont(QApplication::font(components->MainMenu1));
    for (QWidget* control : std::initializer_list<QWidget*>{
             components->Label1, components->Label2, components->Label3, components->Label4,
             components->ListBox1, components->ListBox2, components->ListBox3,
             components->chkbPitch, components->RadioGroupFlavor, components->ButtonDisperse1,
             components->ButtonDisperse2, steeringLabel})
        control->setFont(CourierFont(kCourierPixels));
}

void TfrmMain::SetUpControls() {
    lists = {{*components->ListBox1, BankList::First},
             {*components->ListBox2, BankList::Second},
             {*components->ListBox3, BankList::Offspring}};
    for (SessionList& list : lists)
        SetRowHeight(list.Widget(), kListRowHeight);
    components->btnDoIt->setIcon(GeneratePicture());
    flavorItems.addButton(components->rbClassic, kClassic);
    flavorItems.addButton(components->rbChemical, kChemical);
    EnableItems();
    // Keyboard focus starts on the first control in tab order.
    components->Button1->setFocus();
}

void TfrmMain::ConnectHandlers() {
    connect(components->Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(components->Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    connect(components->btnDoIt, &QPushButton::clicked, this, &TfrmMain::btnDoItClick);
    connect(components->Button3, &QPushButton::clicked, this, &TfrmMain::Button3Click);
    connect(components->About2, &QAction::triggered, this, &TfrmMain::About2Click);
    connect(&flavorItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroupFlavorClick();
    });
    connect(components->ButtonDisperse1, &QPushButton::clicked, this,
            &TfrmMain::ButtonDisperse1Click);
    connect(components->ButtonDisperse2, &QPushButton::clicked, this,
            &TfrmMain::ButtonDisperse2Click);

    // Selection by mouse or keyboard goes to the session, and the selection
    // an action makes comes from it.
    for (const SessionList& list : lists)
        connect(&list.Widget(), &QListWidget::itemSelectionChanged, this,
                [this, shown = list.List()] { ListBoxClick(Shown(shown)); });
    // Alt+1, Alt+2 and Alt+3 take the keyboard to a list: the offspring list
    // is no tab stop, and without them a child could not be kept by keys.
    for (const SessionList& list : lists) {
        const int number = static_cast<int>(list.List()) + 1;
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_0 + number)), this);
        connect(shortcut, &QShortcut::activated, &list.Widget(),
                [widget = &list.Widget()] { widget->setFocus(Qt::ShortcutFocusReason); });
    }
    connect(new BankDropTarget(*components->ListBox1), &BankDropTarget::bankDropped, this,
            [this](const QString& path) { LoadBank(BankList::First, path); });
    connect(new BankDropTarget(*components->ListBox2), &BankDropTarget::bankDropped, this,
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
    if (!activatedOnce)
        QMetaObject::invokeMethod(this, &TfrmMain::SetUpOnce, Qt::QueuedConnection);
}

void TfrmMain::SetUpOnce() {
    // Dialogs, message boxes and the About window give the activation back
    // later; only the first activation sets the window up.
    if (activatedOnce)
        return;
    activatedOnce = true;
    FormActivate();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!KeepersMayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    FormClose();
}

void TfrmMain::FormActivate() {
    session = std::make_unique<BreedingSession>(RandomSource::kDefaultStartValue, ReadBankFile);
    BreedingOptions options;
    options.SetWhole(services.ReadWholeParameters());
    session->SetOptions(options);
    StartKeepers();
    components->rbClassic->setChecked(true);
    ShowSteering();
    // A stored value of the wrong type throws out of this handler: the
    // exception box shows it, and the folder stays empty.
    lastDir = services.ReadLastDir();
    OpenStartBanks();
}

void TfrmMain::OpenStartBanks() {
    const QStringList banks = std::exchange(startBanks, {});
    const BankList lists[] = {BankList::First, BankList::Second};
    for (qsizetype i = 0; i < banks.size() && i < std::ssize(lists); ++i)
        LoadBank(lists[i], banks[i]);
}

void TfrmMain::FormClose() {
    // A window that was never set up never read the stored folder, so it
    // must not overwrite it.
    if (!IsSetUp())
        return;
    StopKeepers();
    session.reset();
    services.WriteLastDir(lastDir);
}

void TfrmMain::Button1Click() {
    if (!IsSetUp())
        return;
    const QString path = services.GetOpenFileName(this, lastDir);
    if (!path.isEmpty())
        LoadBank(BankList::First, path);
}

void TfrmMain::Button2Click() {
    if (!IsSetUp())
        return;
    const QString path = services.GetOpenFileName(this, lastDir);
    if (!path.isEmpty())
        LoadBank(BankList::Second, path);
}

void TfrmMain::LoadBank(BankList list, const QString& path) {
    const std::filesystem::path file = ToFileSystemPath(path);
    if (PerformLoad([&](BreedingSession& s, std::string& reason) {
            return s.LoadBank(list, file, reason);
        }))
        RememberFolderOf(path);
}

// The first bank's file is read into the offspring document too. When only
// that second reading fails, the load goes on and the box says why that
// reading failed, as a failed load's box does.
bool TfrmMain::PerformLoad(const SessionLoad& load) {
    std::string reason;
    const bool loaded = Perform([&](BreedingSession& s) { return load(s, reason) != 0; });
    if (!reason.empty())
        ShowFileError(services, this, reason);
    return loaded;
}

void TfrmMain::btnDoItClick() {
    const bool adjustPitch = components->chkbPitch->isChecked();
    Perform([&](BreedingSession& s) { return s.Generate(adjustPitch); });
}

void TfrmMain::Button3Click() {
    if (!IsSetUp() || !session->Generated())
        return;
    const QString path = services.GetSaveFileName(this, lastDir);
    if (path.isEmpty())
        return;
    // The children the offspring list shows, even when a first bank loaded
    // since has replaced the document the next run breeds into; SysEx for a
    // name ending in ".syx", a bank file for any other.
    if (midiMenu.SaveBank(this, OffspringVoices(), path))
        RememberFolderOf(path);
}

// Made on first use: its picture costs the start more than anything else
// the window does not show at once.
void TfrmMain::About2Click() {
    if (aboutWindow == nullptr) {
        ownAboutWindow = std::make_unique<TfrmAbout>();
        aboutWindow = ownAboutWindow.get();
    }
    aboutWindow->ShowModal();
}

void TfrmMain::RadioGroupFlavorClick() {
    const bool chemical = flavorItems.checkedId() != kClassic;
    components->Label1->setVisible(!chemical);
    components->Label2->setVisible(!chemical);
    components->ButtonDisperse1->setVisible(chemical);
    components->ButtonDisperse2->setVisible(chemical);
    if (IsSetUp())
        session->SetChemical(chemical);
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
