#pragma once

#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/ClimbRound.h"
#include "breeding/options/BreedingOptions.h"
#include "breeding/session/BreedingSession.h"
#include "match/MatchSearch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace an1x::ui {

class MatchWindow;
class PlatformServices;
class PreviewMenu;

// What "Match a recording by ear..." does: asks for a recording and how far to go,
// then climbs by ear from the sounds of a bank toward it, off the window's
// thread, playing each sound with the player the previews use and keeping
// what it hears in their cache, in a window of its own that shows the
// rounds and can stop the search. The nearest sounds found stay, however it
// ends, for the window to list as a round; their distances are kept for the
// lists to show, and the recording and the nearest can be played one after
// the other.
class MatchMenu : public QObject {
    Q_OBJECT

public:
    MatchMenu(PlatformServices& services, PreviewMenu& previews, QObject* parent = nullptr);
    ~MatchMenu() override;

    // Adds "Match a recording b&y ear..." and "Play recording, then nearest"
    // (Ctrl+Shift+T) to the end of `menu`, after a separator. The first is
    // disabled while a search runs and returned for the window to connect;
    // the second plays over `window` once a search has found something.
    QAction* AddTo(QMenu& menu, QWidget& window);

    // Asks for a recording (the dialog opened in `folder`) and how many
    // rounds, then searches from the offspring list's sounds, or the first
    // list's where it holds none, each round bred with the session's options
    // and climbed with its jump size and `adjustPitch`. With neither list
    // loaded, a box says to open or breed one first. Does nothing while a
    // search runs.
    void MatchFrom(QWidget* from, const QString& folder, const BreedingSession& session,
                   bool adjustPitch);
    bool Running() const { return worker_.joinable(); }
    // Ends the search after the sound being played; what it found stays.
    void Stop();

    // The nearest sounds the last search found, nearest first, as a bank to
    // list; null before a search has found any.
    const CAN1xEditDoc* Nearest() const { return nearest_.get(); }
    // How far `sound` lay from the last search's recording, where that
    // search heard it.
    std::optional<double> DistanceOf(const SoundRecord& sound) const;
    // What a list entry of `bank` shows of that after its name: the distance
    // of a sound of the offspring list the search heard; empty for others.
    QString DistanceNote(const BreedingSession& session, const CAN1xEditDoc& bank, int slot) const;
    // Plays the last search's recording, then the nearest sound it found,
    // each matched in loudness.
    void PlayRecordingThenNearest(QWidget* from);
    bool CanPlay() const { return target_ != nullptr && !found_.empty(); }

    // The search's window, once a search has started.
    MatchWindow* Window() const;

signals:
    void RunningChanged(bool running);
    // Nearest holds the sounds of a search that has ended: the window lists
    // them.
    void NearestFound();

private:
    struct Search;
    // Searches from the sounds of `start` (`name`, lower case: "the
    // offspring bank").
    void Match(QWidget* from, const QString& folder, const CAN1xEditDoc& start, const QString& name,
               const BreedingOptions& options, const ClimbControls& controls);
    void Progressed(const match::MatchProgress& progress);
    void RoundDone(const match::RoundFigures& figures);
    void Finished(const match::MatchReport& report);
    MatchWindow& ShownWindow(QWidget* from);

    PlatformServices& services_;
    PreviewMenu& previews_;

    // The search on its way, run by the worker thread.
    std::unique_ptr<Search> search_;
    std::thread worker_;
    QPointer<MatchWindow> window_;
    QPointer<QWidget> from_;

    // What the last search found, toward which recording, heard how.
    std::shared_ptr<const match::Target> target_;
    preview::RecordingSettings heardWith_;
    std::vector<match::Found> found_;
    std::unique_ptr<CAN1xEditDoc> nearest_;
};

} // namespace an1x::ui
