#include "ui/main/Main.h"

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

} // namespace

TfrmMain::TfrmMain(PlatformServices& services, QWidget* parent)
    : QMainWindow(parent), components_(std::make_unique<Ui::TfrmMain>()), services_(services),
      midiMenu_(services), steering_(services, *this), previews_(services, midiMenu_),
      previewItems_(services, previews_, *this, [this] { return FocusedList(); }),
      match_(services, previews_), notes_(services, *this), breedingItems_(notes_),
      loader_(services, *this, lastDir, midiMenu_, notes_),
      unsaved_(services, *this, lastDir, midiMenu_),
      soundPage_(services, *this, SoundPageSources()) {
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
            [this](const QString& path) { loader_.OpenDropped(BankList::First, path); });
    connect(new BankDropTarget(*components_->ListBox2), &BankDropTarget::BankDropped, this,
            [this](const QString& path) { loader_.OpenDropped(BankList::Second, path); });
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
    if (!unsaved_.MayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    FormClose();
}

void TfrmMain::FormActivate() {
    session_ = std::make_unique<BreedingSession>(RandomSource::kDefaultStartValue,
                                                 ListLoader::ReadBankFile);
    steering_.Start(*session_);
    previewItems_.Start(*session_);
    loader_.Start(*session_);
    StartKeepers();
    soundPage_.Start(*session_);
    components_->rbClassic->setChecked(true);
    // A stored value of the wrong type throws out of this handler: the
    // exception box shows it, and the folder stays empty.
    lastDir.Set(services_.ReadLastDir());
    loader_.OpenNamedAtStart(std::exchange(startBanks_, {}));
}

void TfrmMain::FormClose() {
    // A window that was never set up never read the stored folder, so it
    // must not overwrite it.
    if (!IsSetUp())
        return;
    StopKeepers();
    previewItems_.Stop();
    loader_.Stop();
    steering_.Stop();
    soundPage_.Stop();
    sessionFollowing_.End();
    session_.reset();
    services_.WriteLastDir(lastDir.Folder());
}

void TfrmMain::Button1Click() {
    loader_.OpenChosen(BankList::First);
}

void TfrmMain::Button2Click() {
    loader_.OpenChosen(BankList::Second);
}

void TfrmMain::btnDoItClick() {
    const bool adjustPitch = components_->chkbPitch->isChecked();
    if (IsSetUp() && notes_.RefusedEmptyChoice(*session_, false))
        return;
    Perform([&](BreedingSession& s) { return s.Generate(adjustPitch); });
}

void TfrmMain::Button3Click() {
    // A save that failed or was cancelled has said so, or needs nothing said.
    if (IsSetUp() && session_->Generated())
        static_cast<void>(unsaved_.SaveOffspring());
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

} // namespace an1x::ui
