#pragma once

#include "breeding/session/BreedingSession.h"
#include "ui/main/SessionList.h"
#include "ui/match/MatchMenu.h"
#include "ui/midi/MidiMenu.h"
#include "ui/previews/PreviewMenu.h"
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

    // The "&Breeding" menu: each item is one session action, but for
    // "Show kee&pers...", which opens the keepers window.
    void ConnectBreedingHandlers();
    void EnableBreedingItems();
    // The items that mark children and climb, for the lists' and the map's
    // context menus.
    QList<QAction*> MarkItems() const;
    void ShowKeepers();
    // The keepers' store and window live from set-up until the window
    // closes, as the session does.
    void StartKeepers();
    void StopKeepers();
    // Children the offspring list shows that were not saved since they were
    // made are lost at close: asks, as for the keepers, whether to save them
    // first, close anyway or stay. True when the window may close.
    [[nodiscard]] bool OffspringMayClose();
    // Saves the children the offspring list shows to a file the user
    // chooses; true once they are saved.
    [[nodiscard]] bool SaveOffspring();
    bool OffspringUnsaved() const;
    // Keepers that could not be stored are lost at close: asks whether to
    // save them as a bank first, close anyway or stay. True when the window
    // may close.
    [[nodiscard]] bool KeepersMayClose();
    // Saves the keepers as a bank file the user chooses; true once they are
    // saved.
    [[nodiscard]] bool SaveKeepers();
    // Asks, with `text`, whether to save what is lost at close as a bank
    // first (`save`, true once it is saved), close anyway or stay. True when
    // the window may close.
    [[nodiscard]] bool MayCloseAfterAsking(const QString& text, const std::function<bool()>& save);
    // "&Keep selected sound" keeps from the list that has the focus, or had
    // it last when a button has it now.
    void FocusChanged(QWidget* now);

    // The steering items of the "&Breeding" menu, and the label that shows
    // what the next run follows.
    void SetUpSteering();

    // What breeding from positions that hold no sound, or from a bank unlike
    // the synth's, tells the user (MainBreedingNotes.cpp): a run from a
    // chosen empty position is refused with a box, a chemical run's label
    // under the settings says how many children came from empty positions,
    // and a bank file unlike the synth's is named once when it loads.
    bool RefusedEmptyChoice(bool mutation);
    // Climb's refusal of a marked pick that holds no sound, in a box, and
    // what it tells of picks that are the same sound; Constrict's refusal
    // when no child left holds a sound.
    bool RefusedEmptyPick();
    void TellRepeatedPicks(const std::vector<std::pair<Pick, Pick>>& repeated);
    void TellNothingLeftToConstrict();
    void ShowEmptyPositions();
    void TellIfForeign(BankList list, const QString& path);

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
    void ReceiveBankInto(BankList list, const QString& name);
    // Receives a user voice the user names into the selected position of
    // the parent list last in focus (the first list by default).
    void ReceiveVoice1Click();
    void SendBank1Click();
    void ExportSysEx1Click();
    // The offspring document as Save, a send and an export take it.
    VoicesToSend OffspringVoices() const;

    // The "&Previews" menu (MainPreviews.cpp): recording the previews of a
    // list's or the keepers' sounds, playing the selected sound's (alone or
    // before its first parent's), playing on selection, marking the duds;
    // and the previews' notes after the entries of the lists.
    void SetUpPreviews();
    void RecordOffspringClick();
    void RecordSelectedClick();
    void RecordKeepersClick();
    void PlayPreviewClick();
    void PlayWithParentClick();
    void MarkDudsClick();
    void ShowPreviewNotes();
    // The keepers window's list plays its previews by the same keys.
    void ConnectKeepersPreviews();
    // The list a preview item acts on: the one with the focus, or that had
    // it last.
    SessionList* PreviewList();

    // "Match a recording b&y ear..." and "Play recording, then nearest" in the
    // "&Breeding" menu (MainMatch.cpp): the search starts from the
    // offspring list's sounds, or the first list's where it has none; the
    // nearest sounds it found are listed as a round, and their distances
    // stand after their names, before the previews' notes.
    void SetUpMatch();
    void MatchClick();
    void ListNearest();
    QString DistanceNote(const CAN1xEditDoc& bank, int slot) const;

    // A list's selection, by mouse or keyboard, goes to the session and,
    // while auditioning, to the synth.
    void ListBoxClick(SessionList& list);

    // What a "..." button does: asks for a bank file and opens it into
    // `list`, saying which file it opened where the name typed could stand
    // for two.
    void OpenChosenBank(BankList list);
    // Opens a bank file into `list`: one chosen in the dialog, dropped, or
    // named at start. The error box names the file where the user cannot
    // tell which it was from what they did: one named at start, and one
    // from the dialog, which may have added the ending. True when it opened.
    enum class BankOrigin { Dropped, Typed, NamedAtStart };
    bool LoadBank(BankList list, const QString& path, BankOrigin origin = BankOrigin::Dropped);
    // Opens the first two banks named at start and says which it left out.
    void OpenStartBanks();
    // Runs one of the session's loads as one of the window's actions, and
    // shows why a file could not be read in the error box, which names
    // `namedFile` when it is not empty. True when the bank loaded.
    using SessionLoad = std::function<bool(BreedingSession&, std::string& reason)>;
    [[nodiscard]] bool PerformLoad(const SessionLoad& load, const QString& namedFile = QString());
    void RememberFolderOf(const QString& path);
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

    QString lastDir;
    QStringList startBanks_;
    // The sounds of the children saved last, to tell whether the offspring
    // list shows others.
    std::optional<PerSlot<SoundRecord>> savedChildren_;

    QLabel* steeringLabel_ = nullptr;
    QLabel* emptyPositionsLabel_ = nullptr;

    PlatformServices& services_;
    TfrmAbout* aboutWindow_ = nullptr;
    std::unique_ptr<TfrmAbout> ownAboutWindow_;
    bool activatedOnce_ = false;

    // What the "&MIDI" menu does; the window only wires its items to it.
    MidiMenu midiMenu_;
    // What the steering items of the "&Breeding" menu do; the window gives
    // it the menu and shows its summary.
    SteeringMenu steering_;
    // What the "&Previews" menu does; the window wires its items to it.
    PreviewMenu previews_;
    QAction* playOnSelection_ = nullptr;
    // What "Match a recording by ear..." does; declared after the menus it uses.
    MatchMenu match_;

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
