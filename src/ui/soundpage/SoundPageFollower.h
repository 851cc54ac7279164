#pragma once

#include "breeding/session/BreedingSession.h"
#include "preview/Round.h"
#include "ui/soundpage/SoundPage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace an1x::ui {

class PlatformServices;

// What the main window's sound page holds ("Show s&ound...", Ctrl+I): the
// page, made the first time it is asked for; where the user selected a sound
// last (a list, or the keepers window), which it shows with its parents and
// preview; and the map of the offspring, placed by parameters or by sound,
// that rings the kept children. Until the page is made it only remembers
// where the user selected last. While it is open it follows every selection
// it is told of and every change of the session, whoever made it, without
// taking the keyboard from where the user is. Its locks are options of the
// next runs, saved and loaded as sets by name.
//
// The window tells it what the user selected and gives it the actions that
// reach the page; what the previews and the keepers window know it asks for
// each time it fills the page.
class SoundPageFollower : public QObject {
    Q_OBJECT

public:
    // What the page shows of one sound's preview: none hides the pictures.
    struct Preview {
        preview::SharedPreview preview;
        QString figures;
    };
    // What the page asks the windows around it whenever it fills itself.
    struct Sources {
        // The keeper the keepers window selects; kNoSelection without one.
        std::function<int()> selectedKeeper;
        // The preview of sound `slot` of `bank`, with its figures.
        std::function<Preview(const CAN1xEditDoc& bank, int slot)> previewOf;
        // Where each slot of `bank` lies by sound; none where it is not known.
        std::function<std::vector<std::optional<preview::MapPoint>>(const CAN1xEditDoc& bank)>
            soundMapOf;
    };

    // The page opens over `window`, and its questions and messages too.
    SoundPageFollower(PlatformServices& services, QWidget& window, Sources sources);
    ~SoundPageFollower() override;

    // `pageActions` reach the page's window by their keys, `mapActions` are
    // also the map's context menu, once the page is made.
    void SetActions(QList<QAction*> pageActions, QList<QAction*> mapActions);

    // Follows `session` from now on, until Stop; without one, Show does
    // nothing.
    void Start(BreedingSession& session);
    void Stop();

    // Makes the page the first time, fills it and shows it in front.
    void Show();
    // The user selected a sound in `list`, or in the keepers window: the
    // page shows it at once where it is open.
    void Select(BankList list);
    void SelectKeeper();
    // The sound selected in `list` is the one shown from now on, with the
    // next change the page follows.
    void Follow(BankList list) { shownList_ = list; }
    // Fills the page once every window has followed the change the caller
    // is told of: the keepers window may select another keeper as it does,
    // and the previews may be others.
    void ShowLater();

signals:
    // A dot of the map was chosen while the offspring list shows children:
    // the window selects that child there, as a click would.
    void ChildChosen(int child);

private:
    void ShowChange(const SessionChange& change);
    // A hidden page waits until it is shown again.
    void ShowChosen();
    void Fill();
    std::optional<ShownSound> Chosen() const;
    std::optional<ShownSound> MutationParent() const;
    void ShowOffspringMap();
    void ShowMapBySound();
    void ShowChosenPreview();
    void MapChildChosen(int child);

    // The locks (SoundPageLocks.cpp): into the session's options, and saved
    // or loaded as a set by name.
    void SetLocks(const ParameterSet& locks);
    void SaveLocks();
    void LoadLocks();

    PlatformServices& services_;
    QWidget& window_;
    Sources sources_;
    QList<QAction*> pageActions_;
    QList<QAction*> mapActions_;
    BreedingSession* session_ = nullptr;
    Subscription following_;

    // The list whose selected sound is shown; none for the keepers window's.
    std::optional<BankList> shownList_ = BankList::First;
    std::unique_ptr<TfrmSound> page_;
    // The map is placed again only when the run or the keepers have
    // changed; the origins held here stay alive, so another run's never
    // takes their address.
    std::shared_ptr<const OffspringOrigins> mappedOrigins_;
    int keepersChanges_ = 0;
    int mappedKeepersChanges_ = -1;
    bool fillDue_ = false;
};

} // namespace an1x::ui
