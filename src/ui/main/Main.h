#pragma once

#include "breeding/BreedingSession.h"
#include "ui/main/SessionList.h"
#include "ui/midi/MidiMenu.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QListWidget;

namespace Ui {
class TfrmMain;
}

namespace an1x::ui {

class KeepersStore;
class PlatformServices;
class TfrmAbout;
class TfrmKeepers;
class TfrmSound;
struct ShownSound;

// The main window: the four steps across its top, the three lists that show
// the breeding session behind them, and the remembered folder.
//
// The session holds the documents, flags, orders and history; the window
// turns clicks into its actions and shows what it holds. Everything happens
// in the event handlers below, named after the control and event they serve.
// The window sets itself up once (FormActivate), on its first activation or
// as soon as the event loop runs after it is first shown; a click that comes
// before that, or before the bank it needs is loaded, does nothing.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(PlatformServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The window that "&Help" -> "&About" shows, owned by the caller; without
    // one, the window makes its own the first time it is asked for.
    void SetAboutWindow(TfrmAbout* about) { aboutWindow = about; }
    // The banks to load once the window is set up, as the "..." buttons load
    // them: the first into the first list, the second into the second. A
    // bank that does not load is reported as such a load's is.
    void OpenAtStart(const QStringList& banks) { startBanks = banks; }

    // The session the lists show, from set-up until the window closes; null
    // outside that time.
    const BreedingSession* Session() const { return session.get(); }
    // Runs `action` on the session as one of the window's own actions, then
    // shows what changed. Other windows that drive the same session take
    // this way, so that every list stays true. Returns what `action` did.
    bool Perform(const std::function<bool(BreedingSession&)>& action);

    // The "&MIDI" menu's operations, for other windows that show sounds.
    MidiMenu& Midi() { return midiMenu; }

signals:
    // The session changed: an action ran, or one was undone or redone.
    void SessionChanged();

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

    // The "&Breeding" menu: each item is one session action, but for
    // "Show &keepers...", which opens the keepers window.
    void ConnectBreedingHandlers();
    void EnableBreedingItems();
    void ShowKeepers();
    bool CanShowKeepers() const;
    // The keepers' store and window live from set-up until the window
    // closes, as the session does.
    void StartKeepers();
    void StopKeepers();
    // Keepers that could not be stored are lost at close: asks whether to
    // save them as a bank first, close anyway or stay. True when the window
    // may close.
    bool KeepersMayClose();
    // "&Keep selected sound" keeps from the list that has the focus, or had
    // it last when a button has it now.
    void FocusChanged(QWidget* now);

    // "&Keep from first parent" and "Breeding &amount", and the label that
    // shows what the next run follows.
    void SetUpSteering();
    void KeepSectionClick(SoundSection section, bool kept);
    void KeepGroupClick(sound::Group group, bool kept);
    void WholeParametersClick(bool whole);
    void SetMutationStrength(const MutationStrength& strength);
    void StrengthOtherClick();
    void SetAmount(int percent);
    void AmountOtherClick();
    void ShowSteering();

    // "Show &sound..." (Ctrl+I): the sound page and its offspring map, made
    // on first use, show the sound selected last in a list or in the keepers
    // window (MainSoundPage.cpp).
    enum class SoundSource { First, Second, Offspring, Keepers };
    static SoundSource SourceOf(BankList list);
    void ConnectSoundPage();
    void ShowSoundPage();
    void SoundSelected(SoundSource source);
    void ShowChosenSound();
    void FillSoundPage();
    void ShowOffspringMap();
    std::optional<ShownSound> ChosenSound() const;
    void MapChildChosen(int child);

    // The "&MIDI" menu.
    void Settings1Click();
    void Audition1Click(bool checked);
    void ReceiveBank1Click();
    void ReceiveBank2Click();
    void ReceiveBankInto(BankList list, const QString& name);
    void SendBank1Click();
    void ExportSysEx1Click();
    // The offspring document as Save, a send and an export take it.
    VoicesToSend OffspringVoices() const;

    // A list's selection, by mouse or keyboard, goes to the session and,
    // while auditioning, to the synth.
    void ListBoxClick(SessionList& list);

    // What a "..." button does once its dialog has given a path; a dropped
    // bank file takes the same way.
    void LoadBank(BankList list, const QString& path);
    void OpenStartBanks();
    // Runs one of the session's loads as one of the window's actions, and
    // shows why a file could not be read in the error box. True when the
    // bank loaded.
    using SessionLoad = std::function<int(BreedingSession&, std::string& reason)>;
    bool PerformLoad(const SessionLoad& load);
    void RememberFolderOf(const QString& path);
    bool IsSetUp() const { return session != nullptr; }

    // Shows the session: refills the lists whose bank or order changed,
    // selects what the session has selected, and enables the items that can
    // act.
    void ShowSession();
    void AuditionSelected(const SessionList& list);
    void EnableItems();
    SessionList& Shown(BankList list);

    void SetUpOnce();
    void SetUpFonts();
    void SetUpControls();
    void SetUpWindow();
    void ConnectHandlers();
    void ConnectMidiHandlers();

    std::unique_ptr<Ui::TfrmMain> components;
    QButtonGroup flavorItems;
    std::vector<SessionList> lists;

    std::unique_ptr<BreedingSession> session;
    std::optional<BankList> lastFocusedList;
    // Ended as the window goes, before its controls do.
    QMetaObject::Connection focusTracking;
    // While the window shows the session, the selections it makes are the
    // session's own and go nowhere.
    bool showingSession = false;

    QString lastDir;
    QStringList startBanks;

    std::vector<std::pair<SoundSection, QAction*>> keepItems;
    std::vector<std::pair<int, QAction*>> amountItems;
    QAction* amountOther = nullptr;
    std::vector<std::pair<sound::Group, QAction*>> keepGroupItems;
    QAction* wholeItem = nullptr;
    std::vector<std::pair<MutationStrength, QAction*>> strengthItems;
    QAction* strengthOther = nullptr;
    QLabel* steeringLabel = nullptr;
    // While the items show the session's options, their signals go nowhere.
    bool showingSteering = false;

    PlatformServices& services;
    TfrmAbout* aboutWindow = nullptr;
    std::unique_ptr<TfrmAbout> ownAboutWindow;
    bool activatedOnce = false;

    // What the "&MIDI" menu does; the window only wires its items to it.
    MidiMenu midiMenu;

    // What the sound page follows, and what its map shows.
    SoundSource soundSource = SoundSource::First;
    std::unique_ptr<TfrmSound> soundPage;
    std::shared_ptr<const OffspringOrigins> mappedOrigins;
    int keepersChanges = 0;
    int mappedKeepersChanges = -1;

    // Both hold the session and the MIDI menu: declared after them, they go
    // before them.
    std::unique_ptr<KeepersStore> keepersStore;
    std::unique_ptr<TfrmKeepers> keepersWindow;
};

} // namespace an1x::ui
