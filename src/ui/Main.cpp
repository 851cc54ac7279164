#include "ui/Main.h"

#include "ui/About.h"
#include "ui/BankDrop.h"
#include "ui/FolderPart.h"
#include "ui/Fonts.h"
#include "ui/ListRows.h"
#include "ui/NativeText.h"
#include "ui/Pictures.h"
#include "ui/Placement.h"
#include "ui/PlatformServices.h"
#include "ui_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QShowEvent>

namespace an1x::ui {
namespace {

constexpr QSize kClientSize(770, 502);
constexpr int kCourierPixels = 11;
constexpr int kListRowHeight = 14;

enum FlavorItem { kClassic = 0, kChemical = 1 };

} // namespace

TfrmMain::TfrmMain(PlatformServices& platform, QWidget* parent)
    : QMainWindow(parent), components(std::make_unique<Ui::TfrmMain>()), services(platform),
      midiMenu(platform) {
    components->setupUi(this);
    SetUpFonts();
    SetUpControls();
    SetUpWindow();
    ConnectHandlers();
    ConnectMidiHandlers();
    // The documents this window owns report their failures in its message box.
    previousReporter = SetErrorReporter([this](const std::string& message) {
        services.ShowMessage(this, QString::fromLocal8Bit(message));
    });
}

TfrmMain::~TfrmMain() {
    SetErrorReporter(std::move(previousReporter));
}

void TfrmMain::SetUpWindow() {
    // A fixed client area below the menu bar; minimize only, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(kClientSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(WindowIcon());
    adjustSize();
    CentreOnScreen(*this);
}

void TfrmMain::SetUpFonts() {
    setFont(WindowFont());
    // The menu bar keeps the desktop's own font, as menus do.
    components->MainMenu1->setFont(QApplication::font(components->MainMenu1));
    for (QWidget* control : std::initializer_list<QWidget*>{
             components->Label1, components->Label2, components->Label3, components->Label4,
             components->ListBox1, components->ListBox2, components->ListBox3,
             components->chkbPitch, components->RadioGroupFlavor, components->ButtonDisperse1,
             components->ButtonDisperse2})
        control->setFont(CourierFont(kCourierPixels));
}

void TfrmMain::SetUpControls() {
    for (QListWidget* list : {components->ListBox1, components->ListBox2, components->ListBox3})
        SetRowHeight(*list, kListRowHeight);
    components->btnDoIt->setIcon(GeneratePicture());
    flavorItems.addButton(components->rbClassic, kClassic);
    flavorItems.addButton(components->rbChemical, kChemical);
    EnableOffspringItems();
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

    connect(new BankDropTarget(*components->ListBox1), &BankDropTarget::bankDropped, this,
            &TfrmMain::LoadFirstBank);
    connect(new BankDropTarget(*components->ListBox2), &BankDropTarget::bankDropped, this,
            &TfrmMain::LoadSecondBank);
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
    QMainWindow::closeEvent(event);
    FormClose();
}

void TfrmMain::FormActivate() {
    bank1 = std::make_unique<CAN1xEditDoc>();
    bank2 = std::make_unique<CAN1xEditDoc>();
    offspring = std::make_unique<CAN1xEditDoc>();
    components->rbClassic->setChecked(true);
    flags = BreedingFlags{};
    ResetOrder(order1);
    ResetOrder(order2);
    // A stored value of the wrong type throws out of this handler: the
    // exception box shows it, and the folder stays empty.
    lastDir = services.ReadLastDir();
}

void TfrmMain::FormClose() {
    // A window that was never set up never read the stored folder, so it
    // must not overwrite it.
    if (!IsSetUp())
        return;
    bank1.reset();
    bank2.reset();
    offspring.reset();
    services.WriteLastDir(lastDir);
}

void TfrmMain::Button1Click() {
    if (!IsSetUp())
        return;
    const QString path = services.GetOpenFileName(this, lastDir);
    if (!path.isEmpty())
        LoadFirstBank(path);
}

void TfrmMain::Button2Click() {
    if (!IsSetUp())
        return;
    const QString path = services.GetOpenFileName(this, lastDir);
    if (!path.isEmpty())
        LoadSecondBank(path);
}

void TfrmMain::LoadFirstBank(const QString& path) {
    if (!IsSetUp() || !bank1->Load(ToFileSystemPath(path)))
        return;
    // The offspring bank starts as a copy of the first bank's file. When this
    // second reading fails it has said so, and the load goes on regardless.
    offspring->Load(ToFileSystemPath(path));
    ResetOrder(order1);
    FillList(*components->ListBox1, *bank1);
    SelectPosition(*components->ListBox1, 0);
    flags.bank1Loaded = 1;
    RememberFolderOf(path);
}

void TfrmMain::LoadSecondBank(const QString& path) {
    if (!IsSetUp() || !bank2->Load(ToFileSystemPath(path)))
        return;
    ResetOrder(order2);
    FillList(*components->ListBox2, *bank2);
    SelectPosition(*components->ListBox2, 0);
    flags.bank2Loaded = 1;
    RememberFolderOf(path);
}

void TfrmMain::btnDoItClick() {
    if (!IsSetUp())
        return;
    const bool ran =
        Generate({*bank1, *bank2, *offspring}, order1, order2, flags,
                 SelectedPosition(*components->ListBox1), SelectedPosition(*components->ListBox2),
                 components->chkbPitch->isChecked(), random);
    if (ran)
        FillList(*components->ListBox3, *offspring);
    EnableOffspringItems();
}

void TfrmMain::Button3Click() {
    if (!IsSetUp() || flags.generated == 0)
        return;
    const QString path = services.GetSaveFileName(this, lastDir);
    if (path.isEmpty())
        return;
    if (offspring->Save(ToFileSystemPath(path)))
        RememberFolderOf(path);
}

void TfrmMain::About2Click() {
    if (aboutWindow != nullptr)
        aboutWindow->ShowModal();
}

void TfrmMain::RadioGroupFlavorClick() {
    const bool chemical = flavorItems.checkedId() != kClassic;
    components->Label1->setVisible(!chemical);
    components->Label2->setVisible(!chemical);
    components->ButtonDisperse1->setVisible(chemical);
    components->ButtonDisperse2->setVisible(chemical);
    flags.chemical = chemical ? 1 : 0;
}

void TfrmMain::ButtonDisperse1Click() {
    if (IsSetUp())
        DispersePopulation(flags.bank1Loaded, order1, *components->ListBox1, *bank1);
}

void TfrmMain::ButtonDisperse2Click() {
    if (IsSetUp())
        DispersePopulation(flags.bank2Loaded, order2, *components->ListBox2, *bank2);
}

void TfrmMain::DispersePopulation(std::int32_t loaded, PopulationOrder& order, QListWidget& list,
                                  const CAN1xEditDoc& bank) {
    if (loaded == 0)
        return;
    const int selected = Disperse(order, SelectedPosition(list), random);
    FillList(list, bank, order);
    SelectPosition(list, selected);
}

void TfrmMain::RememberFolderOf(const QString& path) {
    lastDir = FolderPart(QDir::toNativeSeparators(path));
}

} // namespace an1x::ui
