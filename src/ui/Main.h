#pragma once

#include "bank/CAN1xEditDoc.h"
#include "bank/ErrorReport.h"
#include "breeding/BreedingRun.h"
#include "breeding/RandomSource.h"
#include "ui/MidiMenu.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QString>
#include <memory>

class QListWidget;

namespace Ui {
class TfrmMain;
}

namespace an1x::ui {

class PlatformServices;
class TfrmAbout;

// The main window: the four steps across its top, the three bank documents
// and the breeding state behind them, and the remembered folder.
//
// Everything happens in the event handlers below, named after the control
// and event they serve. The window sets itself up once (FormActivate), on its
// first activation or as soon as the event loop runs after it is first
// shown; a click that comes before that, or before the bank it needs is
// loaded, does nothing.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(PlatformServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The window that "&Help" -> "&About" shows; the application owns it.
    void SetAboutWindow(TfrmAbout* about) { aboutWindow = about; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void Button1Click();
    void FormActivate();
    void Button2Click();
    void btnDoItClick();
    void Button3Click();
    void About2Click();
    void RadioGroupFlavorClick();
    void ButtonDisperse1Click();
    void ButtonDisperse2Click();

    // The "&MIDI" menu and the lists' selections it listens to.
    void Settings1Click();
    void Audition1Click(bool checked);
    void SendBank1Click();
    void ExportSysEx1Click();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();

    // What a "..." button does once its dialog has given a path; a dropped
    // bank file takes the same way.
    void LoadFirstBank(const QString& path);
    void LoadSecondBank(const QString& path);
    void DispersePopulation(std::int32_t loaded, PopulationOrder& order, QListWidget& list,
                            const CAN1xEditDoc& bank);
    void RememberFolderOf(const QString& path);
    bool IsSetUp() const { return bank1 != nullptr; }

    void AuditionSelected(const QListWidget& list, const CAN1xEditDoc& bank,
                          const PopulationOrder* order);
    void EnableOffspringItems();

    void SetUpOnce();
    void SetUpFonts();
    void SetUpControls();
    void SetUpWindow();
    void ConnectHandlers();
    void ConnectMidiHandlers();

    std::unique_ptr<Ui::TfrmMain> components;
    QButtonGroup flavorItems;

    std::unique_ptr<CAN1xEditDoc> bank1;
    std::unique_ptr<CAN1xEditDoc> bank2;
    std::unique_ptr<CAN1xEditDoc> offspring;
    BreedingFlags flags;
    PopulationOrder order1{};
    PopulationOrder order2{};
    RandomSource random;

    QString lastDir;

    PlatformServices& services;
    TfrmAbout* aboutWindow = nullptr;
    bool activatedOnce = false;
    ErrorReporter previousReporter;

    // What the "&MIDI" menu does; the window only wires its items to it.
    MidiMenu midiMenu;
};

} // namespace an1x::ui
