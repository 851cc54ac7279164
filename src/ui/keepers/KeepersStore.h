#pragma once

#include "breeding/keepers/Keepers.h"
#include "breeding/session/Notifier.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <optional>

class QWidget;

namespace an1x {
class BreedingSession;
class KeepersFileWriter;
struct KeepersSynced;
} // namespace an1x

namespace an1x::ui {

class PlatformServices;

// Keeps the session's keepers in a file of the user's data folder, so that
// they outlive the program and a crash of it: read back at start, and
// stored after every change (keeps, removals, moves, undo and redo alike).
// The writing happens beside the window, which never waits for the disk;
// the last change is written before the store ends.
//
// Copies of the program running at once share the file. Each change is
// made to the file as it is on disk, under the file's lock (see
// KeepersFileWriter), and the session takes over what the other copies did
// meanwhile (BreedingSession::AdoptKeepers); when another copy changes the
// file, the session follows it at once. So a keep in one copy adds to the
// keepers another copy kept, and every copy shows the file's keepers.
//
// A file that is there but cannot be read at start is moved aside under
// another name and never written over; the user is told once where it went
// and why. When it cannot even be moved aside, nothing is stored during this
// run. A write that fails is told once, not at every keep; the next change
// tries again.
//
// A copy never drops the keepers it shows because of what happened to the
// file rather than what another copy did to the keepers in it: a file that
// is deleted, becomes unreadable (it is set aside as at start) or is set
// aside by another copy that found it unreadable gets the keepers shown here
// back, with whatever other copies have stored since, and the user is told.
class KeepersStore : public QObject {
    Q_OBJECT

public:
    // The file's name within the data folder.
    static constexpr char kFileName[] = "keepers.an1k";

    // The data folder's keepers file: QStandardPaths::AppDataLocation.
    static QString DefaultPath();

    // Messages are shown over `window`.
    KeepersStore(BreedingSession& session, PlatformServices& services, QWidget* window,
                 QString path = DefaultPath());
    ~KeepersStore() override;

    // Reads the stored keepers into the session and stores every later
    // change. Call once, before the first keep.
    void Start();

    const QString& Path() const { return path_; }

    // Returns once every change so far is in the file, or has failed, and
    // the session holds what the file holds.
    void Flush();

    // Whether the file holds the session's keepers as they are now: false
    // while a change is on its way, after a failed write, and throughout a
    // run that stores nothing.
    bool Stored() const;
    // How many of the session's keepers the file does not hold, as this
    // copy last saw it: all of them throughout a run that stores nothing.
    std::size_t UnstoredCount() const;

private:
    // False when the stored file must be left alone.
    [[nodiscard]] bool Read();
    void Watch();
    // Brings the file and the session into step: the other copies' changes
    // go to the session, and with Store the session's own to the file. Only
    // a change of the session's stores: a file that changed (which a failed
    // write does too) only makes the store look, so a failing write is never
    // tried again and again by itself.
    enum class SyncKind { Look, Store };
    void Sync(SyncKind kind);
    void Submit(SyncKind kind);
    void TakeResults();
    void Apply(const KeepersSynced& synced);
    // True when the file lost the keepers it held to no copy's change, and
    // the session's are on their way back to it.
    [[nodiscard]] bool TakeBackLostFile(const KeepersSynced& synced);
    std::optional<QString> LossOf(const KeepersSynced& synced);
    QStringList SetAsideFiles() const;
    void Tell(const KeepersSynced& synced);
    void TellLoss(const KeepersSynced& synced);
    void TellDropped(std::size_t dropped);
    QString ShownPath() const;

    BreedingSession& session_;
    PlatformServices& services_;
    QWidget* window_;
    QString path_;
    // None once an unreadable file could not be moved aside: it must stay
    // as it is.
    std::unique_ptr<KeepersFileWriter> writer_;
    QFileSystemWatcher watcher_;
    // What the file held at the last sync, which the session holds too apart
    // from its own changes since.
    Keepers synced_;
    // A sync is on its way; another was asked for meanwhile.
    bool syncing_ = false;
    std::optional<SyncKind> again_;
    // The session is taking over the other copies' changes: no change of
    // its own to store.
    bool adopting_ = false;
    bool lastFailed_ = false;
    // The unreadable files set aside beside the file, by any copy, when this
    // one last looked: a new one means the file was started anew.
    QStringList setAside_;
    // The next store puts back the keepers of a lost file: it adds what the
    // file lacks when it is written.
    bool restoreNext_ = false;
    // Whether the user was told that the file was deleted.
    bool deletionTold_ = false;
    // What happened to a lost file, told once its keepers are stored again.
    QString lossToTell_;
    // Whether the last write failed and the user was told.
    bool failureTold_ = false;
    Subscription sessionFollowing_;
};

} // namespace an1x::ui
