#pragma once

#include "breeding/session/BreedingSession.h"
#include "ui/main/BreedingItems.h"
#include "ui/main/BreedingNotes.h"
#include "ui/main/ListLoader.h"
#include "ui/main/SessionList.h"
#include "ui/main/UnsavedWork.h"
#include "ui/match/MatchMenu.h"
#include "ui/midi/MidiMenu.h"
#include "ui/previews/PreviewItems.h"
#include "ui/previews/PreviewMenu.h"
#include "ui/shared/RememberedFolder.h"
#include "ui/soundpage/SoundPageFollower.h"
#include "ui/steering/SteeringMenu.h"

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
    void SetAboutWindow(TfrmAbout* about) { aboutWindow_ = about; }
    // The banks to load once the window is set up, as the "..." buttons load
    // them: the first into the first list, the second into the second. A
    // bank that does not load is reported as such a load's is.
    void OpenAtStart(const QStringList& banks) { startBanks_ = banks; }

    // The session the lists show, from set-up until the window closes; null
    // outside that time. Other windows drive it as they please: the window
    // follows every change of it, whoever made the change.
    const BreedingSession* Session() const { return session_.get(); }
    BreedingSession* Session() { return session_.get(); }

    // The "&MIDI" menu's operations, for other windows that show sounds.
    MidiMenu& Midi() { return midiMenu_; }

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

    // The "&Breeding" menu: each item is one of the breeding items, but for
    // "Show kee&pers...", which opens the keepers window.
    void ConnectBreedingHandlers();
    void EnableBreedingItems();
    std::vector<std::pair<QAction*, BreedingItem>> BreedingActions() const;
    BreedingControls Controls() const;
    // The items that mark children and climb, for the lists' and the map's
    // context menus.
    QList<QAction*> MarkItems() const;
    void ShowKeepers();
    // The keepers' store and window live from set-up until the window
    // closes, as the session does.
    void StartKeepers();
    void StopKeepers();
    // "&Keep selected sound" keeps from the list that has the focus, or had
    // it last when a button has it now.
    void FocusChanged(QWidget* now);

    // The steering items of the "&Breeding" menu, the label that shows what
    // the next run follows, and the one under it that counts the children
    // of a run that came from empty positions.
    void SetUpSteering();
    void ShowEmptyPositions();

    // "Show s&ound..." (Ctrl+I): the sound page, which soundPage_ holds
    // (MainSoundPage.cpp). The window gives it the actions that reach the
    // page and what the previews and the keepers window know, and selects
    // in the offspring list a child chosen on its map.
    SoundPageFollower::Sources SoundPageSources();
    void ConnectSoundPage();
    void MapChildChosen(int child);

    // The "&MIDI" menu.
    void Settings1Click();
    void Audition1Click(bool checked);
    void ReceiveBank1Click();
    void ReceiveBank2Click();
    void ReceiveVoice1Click();
    void SendBank1Click();
    void ExportSysEx1Click();

    // The "&Previews" menu (MainPreviews.cpp) and the previews' notes after
    // the entries of the lists.
    void SetUpPreviews();
    void ShowPreviewNotes();
    // The keepers window's list plays its previews by the same keys.
    void ConnectKeepersPreviews();
    // The list with the focus, or that had it last.
    std::optional<BankList> FocusedList() const;

    // The match items of the "&Breeding" menu (MainMatch.cpp): the nearest
    // sounds a search found are listed as a round.
    void SetUpMatch();
    void ListNearest();

    // A list's selection, by mouse or keyboard, goes to the session and,
    // while auditioning, to the synth.
    void ListBoxClick(SessionList& list);

    bool IsSetUp() const { return session_ != nullptr; }
    // Runs `action` on the session once the window is set up, and returns
    // what it did; the window shows the outcome as it follows the session.
    bool Perform(const std::function<bool(BreedingSession&)>& action);

    // Follows the session from set-up until the window closes: shows what
    // each change touched.
    void FollowSession();
    void ShowChange(const SessionChange& change);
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

    std::unique_ptr<Ui::TfrmMain> components_;
    QButtonGroup flavorItems_;
    std::vector<SessionList> lists_;

    std::unique_ptr<BreedingSession> session_;
    std::optional<BankList> lastFocusedList_;
    // Ended as the window goes, before its controls do.
    QMetaObject::Connection focusTracking_;
    // While the window shows the session, the selections it makes are the
    // session's own and go nowhere.
    bool showingSession_ = false;

    RememberedFolder lastDir;
    QStringList startBanks_;

    QLabel* steeringLabel_ = nullptr;
    QLabel* emptyPositionsLabel_ = nullptr;

    PlatformServices& services_;
    TfrmAbout* aboutWindow_ = nullptr;
    std::unique_ptr<TfrmAbout> ownAboutWindow_;
    bool activatedOnce_ = false;

    // What the menus do, what the window tells and asks, and how it loads
    // its lists: the window only wires its controls to them. Each is
    // declared after those it uses.
    MidiMenu midiMenu_;
    SteeringMenu steering_;
    PreviewMenu previews_;
    PreviewItems previewItems_;
    MatchMenu match_;
    BreedingNotes notes_;
    BreedingItems breedingItems_;
    ListLoader loader_;
    UnsavedWork unsaved_;

    // The sound page, what it follows and what its map shows; the window
    // tells it what the user selected. Declared after the previews it asks.
    SoundPageFollower soundPage_;

    // Both hold the session and the MIDI menu: declared after them, they go
    // before them.
    std::unique_ptr<KeepersStore> keepersStore_;
    std::unique_ptr<TfrmKeepers> keepersWindow_;

    // Declared last, it ends first: nothing the window holds tells it of a
    // change while it goes.
    Subscription sessionFollowing_;
};

} // namespace an1x::ui
