#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/session/Notifier.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmKeepers;
}

namespace an1x {
class BreedingSession;
}

namespace an1x::ui {

class MidiMenu;
class PlatformServices;
struct VoicesToSend;

// The keepers window: the session's kept sounds in order, numbered by the
// slot each takes in a keepers bank. The user removes and reorders them
// (each an undoable step of the session), auditions them as in the main
// window's lists, saves them as a bank file, and sends or exports them as
// the synth's first user voices.
//
// It shows whatever the session's keepers are: keeps from the main window,
// undo and redo there update it at once, as its own steps update the main
// window, each following the session. It is not modal, and closing it
// only hides it.
class TfrmKeepers : public QWidget {
    Q_OBJECT

public:
    TfrmKeepers(BreedingSession& session, PlatformServices& services, MidiMenu& midi,
                QWidget* parent = nullptr);
    ~TfrmKeepers() override;

    // The folder the save dialog opens in, shared with the main window:
    // `folder` gives it, `remember` learns each path saved to.
    void ShareFolder(std::function<QString()> folder,
                     std::function<void(const QString& path)> remember);

    // What the list shows after a keeper's entry and as its tooltip (a
    // preview's note and flags), given for the first `count` slots of the
    // keepers' bank at once by whoever knows of them; nothing by default.
    // Shown again on ShowNotes.
    struct Note {
        QString text;
        QString tip;
    };
    using Notes = std::function<std::vector<Note>(const CAN1xEditDoc& bank, int count)>;
    void ShowNotesBy(Notes notes);
    void ShowNotes();

    // Shows the window in front, or brings it there.
    void ShowKeepers();
    // The keeper selected in the list, or kNoSelection.
    int SelectedKeeper() const;

signals:
    // The user selected the keeper at `index`.
    void KeeperSelected(int index);

private:
    void btnRemoveClick();
    void btnMoveUpClick();
    void btnMoveDownClick();
    void btnSaveBankClick();
    void btnExportSysExClick();
    void btnSendToSynthClick();
    void chkbAuditionClick(bool checked);
    void ListBoxKeepersClick();
    void ListBoxKeepersDrop(int from, int to);

    void SetUpControls();
    void ConnectHandlers();
    void Refresh();
    void EnableButtons();
    // Moves the selected keeper by `step` places, if it can go there.
    void MoveSelected(int step);
    // Runs one change of the keepers, an action that returns whether it
    // acted; the list then selects `row`.
    using Action = std::function<bool(BreedingSession&)>;
    void Edit(int row, const Action& change);

    // The keepers as the voices they are sent as: the first of the bank
    // they make.
    VoicesToSend Voices() const;
    QString Folder() const;

    std::unique_ptr<Ui::TfrmKeepers> components_;
    BreedingSession& session_;
    PlatformServices& services_;
    MidiMenu& midi_;
    // The bank the keepers make, as the list shows it.
    CAN1xEditDoc keepersBank_;
    std::function<QString()> folder_;
    std::function<void(const QString&)> rememberFolderOf_;
    Notes notes_;
    // The keepers' entries as the list shows them before their notes.
    QStringList entries_;
    // The row a refresh selects while this window changes the keepers;
    // otherwise a refresh keeps the selected row where it can.
    std::optional<int> rowAfterEdit_;
    bool placed_ = false;
    Subscription sessionFollowing_;
};

} // namespace an1x::ui
