#include "ui/keepers/KeepersStore.h"

#include "bank/Reason.h"
#include "breeding/keepers/KeepersFile.h"
#include "breeding/keepers/KeepersFileWriter.h"
#include "breeding/keepers/KeepersMerge.h"
#include "breeding/session/BreedingSession.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace an1x::ui {
namespace {

// How long a change waits for another copy of the program to finish its own;
// a write takes a fraction of this.
constexpr int kLockWaitMs = 10000;

QString Native(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(FromFileSystemPath(path));
}

QString Reason(const std::string& reason) {
    return QString::fromLocal8Bit(reason);
}

std::string LockFailure(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError:
        return "another copy of the program holds its lock";
    case QLockFile::PermissionError:
        return "its lock file cannot be made there (no permission)";
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return "its lock file cannot be made there";
}

// The lock that every copy of the program takes around a change of the file:
// a lock file beside it, which a copy that dies holding it leaves for the
// next to clear.
KeepersFileWriter::Lock LockBeside(const QString& path) {
    return [lockPath = path + QStringLiteral(".lock")](const std::function<void()>& locked,
                                                       std::string& reason) {
        // A folder that cannot be made says why in the system's words.
        std::error_code error;
        std::filesystem::create_directories(ToFileSystemPath(lockPath).parent_path(), error);
        if (error)
            return Fail(reason, error.message());
        QLockFile lock(lockPath);
        if (!lock.tryLock(kLockWaitMs))
            return Fail(reason, LockFailure(lock.error()));
        locked();
        return true;
    };
}

} // namespace

QString KeepersStore::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(kFileName));
}

KeepersStore::KeepersStore(BreedingSession& session, PlatformServices& services, QWidget* window,
                           QString path)
    : session_(session), services_(services), window_(window), path_(std::move(path)) {}

// The last change is in the file before the store is gone.
KeepersStore::~KeepersStore() {
    Flush();
    writer_.reset();
}

QString KeepersStore::ShownPath() const {
    return QDir::toNativeSeparators(path_);
}

void KeepersStore::Start() {
    if (!Read())
        return;
    setAside_ = SetAsideFiles();
    // Outcomes come from the writer's thread; the store takes them on its own.
    writer_ =
        std::make_unique<KeepersFileWriter>(ToFileSystemPath(path_), LockBeside(path_), [this] {
            QMetaObject::invokeMethod(
                this, [this] { TakeResults(); }, Qt::QueuedConnection);
        });
    // Ends with the store.
    sessionFollowing_ = session_.Subscribe([this](const SessionChange& change) {
        if (change.keepers && !adopting_)
            Sync(SyncKind::Store);
    });
    // The folder tells of a file that appears or is replaced, the file of one
    // written in place. The folder is made now, so that a file another copy
    // writes first is seen too.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const auto look = [this] { Sync(SyncKind::Look); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, look);
    Watch();
}

void KeepersStore::Watch() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo::exists(folder) && !watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    if (QFileInfo::exists(path_) && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
}

bool KeepersStore::Stored() const {
    return writer_ && !syncing_ && !lastFailed_ && session_.GetKeepers() == synced_;
}

std::size_t KeepersStore::UnstoredCount() const {
    const Keepers& keepers = session_.GetKeepers();
    if (!writer_)
        return keepers.Size();
    return keepers.Size() - SharedKeepers(keepers, synced_).Size();
}

void KeepersStore::Sync(SyncKind kind) {
    if (!writer_)
        return;
    if (!syncing_) {
        Submit(kind);
        return;
    }
    if (!again_ || kind == SyncKind::Store)
        again_ = kind;
}

void KeepersStore::Submit(SyncKind kind) {
    syncing_ = true;
    again_.reset();
    // Looking makes no change of the session's own to the file: it only
    // takes over what the file holds.
    const bool restore = kind == SyncKind::Store && std::exchange(restoreNext_, false);
    writer_->Sync(synced_, kind == SyncKind::Store ? session_.GetKeepers() : synced_, restore);
}

void KeepersStore::Flush() {
    while (writer_ && syncing_) {
        writer_->Flush();
        TakeResults();
    }
}

void KeepersStore::TakeResults() {
    while (writer_) {
        std::optional<KeepersSynced> synced = writer_->TakeResult();
        if (!synced)
            return;
        syncing_ = false;
        Apply(*synced);
        if (again_)
            Submit(*again_);
    }
}

void KeepersStore::Apply(const KeepersSynced& synced) {
    if (TakeBackLostFile(synced))
        return;
    std::size_t dropped = synced.dropped;
    if (synced.read) {
        // What the file holds, against what this copy asked for: the other
        // copies' changes, which the session takes over.
        adopting_ = true;
        dropped += session_.AdoptKeepers(synced.target, synced.merged);
        adopting_ = false;
        synced_ = synced.Stored() ? synced.merged : synced.onDisk;
    }
    lastFailed_ = !synced.Stored();
    Watch();
    TellLoss(synced);
    TellDropped(dropped);
    Tell(synced);
}

bool KeepersStore::TakeBackLostFile(const KeepersSynced& synced) {
    const std::optional<QString> loss = LossOf(synced);
    if (!loss)
        return false;
    // Told with the outcome of storing the keepers again.
    if (!loss->isEmpty())
        lossToTell_ += (lossToTell_.isEmpty() ? QString() : QStringLiteral("\n\n")) + *loss;
    // The file holds only by chance what this copy last saw there: every
    // keeper shown here that it lacks is added to what it holds now (which
    // a keep made as the file was lost may have written already).
    // Another copy may put its keepers back first: the store adds only the
    // ones the file lacks when it writes, not those it lacked when it was
    // lost (KeepersFileWriter's restore).
    const Keepers inFile = synced.Stored() ? synced.merged : synced.onDisk;
    synced_ = SharedKeepers(session_.GetKeepers(), synced.read ? inFile : Keepers());
    lastFailed_ = false;
    restoreNext_ = true;
    Sync(SyncKind::Store);
    return true;
}

// What happened to a file that lost its keepers, to tell the user (empty
// when told already); nothing when nothing did.
std::optional<QString> KeepersStore::LossOf(const KeepersSynced& synced) {
    // A file that could not be opened is no loss: it is as it was, and
    // the failure to store in it is told as any other.
    if (!synced.read && !synced.damaged)
        return std::nullopt;
    // A damaged file is never written over: the writer moved it where the
    // one found at start goes, unless it could not.
    if (!synced.setAside.empty()) {
        setAside_ = SetAsideFiles();
        return QStringLiteral("The keepers file %1 has changed, and %2. It has been kept as %3.")
            .arg(ShownPath(), Reason(synced.unreadable), Native(synced.setAside));
    }
    if (!synced.read)
        return std::nullopt;
    // The files set aside since this copy last looked, which it has now seen
    // whatever it tells: each is told once, while it is news.
    QStringList newlyAside;
    const QStringList aside = SetAsideFiles();
    for (const QString& name : aside)
        if (!setAside_.contains(name))
            newlyAside.append(name);
    setAside_ = aside;
    // A file that held nothing, or still holds what it held, lost nothing.
    if (synced_.Empty() || synced.onDisk == synced_)
        return std::nullopt;
    // Another copy puts its keepers in the place of a file it sets aside at
    // once: a file that is not there was deleted.
    const QFileInfo file(path_);
    if (!newlyAside.isEmpty() && synced.found)
        return QStringLiteral("Another copy of the program could not read the keepers file "
                              "%1 and has kept it as %2.")
            .arg(ShownPath(), QDir::toNativeSeparators(file.dir().filePath(newlyAside.first())));
    if (synced.found)
        return std::nullopt;
    if (std::exchange(deletionTold_, true))
        return QString();
    return QStringLiteral("The keepers file %1 has been deleted.").arg(ShownPath());
}

QStringList KeepersStore::SetAsideFiles() const {
    const QFileInfo file(path_);
    return file.dir().entryList({file.fileName() + QStringLiteral(".unreadable*")},
                                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System |
                                    QDir::Hidden);
}

bool KeepersStore::Read() {
    const std::filesystem::path file = ToFileSystemPath(path_);
    std::string reason;
    if (std::optional<KeepersRead> read = ReadKeepersFile(file, reason)) {
        synced_ = read->keepers;
        session_.RestoreKeepers(std::move(read->keepers));
        return true;
    }
    const QString unreadable = QStringLiteral("The keepers stored in %1 cannot be read: %2.")
                                   .arg(ShownPath(), Reason(reason));
    // The message says the file stays where it is; why it could not move adds nothing to it.
    std::string notMoved;
    const std::filesystem::path aside = SetKeepersFileAside(file, notMoved);
    if (aside.empty()) {
        services_.ShowMessage(
            window_,
            unreadable + QStringLiteral("\n\nThe file cannot be moved aside either, so it is "
                                        "left as it is, and keepers are not stored until "
                                        "the program is started again."));
        return false;
    }
    services_.ShowMessage(window_, unreadable + QStringLiteral("\n\nThe file has been kept as %1, "
                                                               "and the keepers start empty.")
                                                    .arg(Native(aside)));
    return true;
}

void KeepersStore::TellLoss(const KeepersSynced& synced) {
    if (lossToTell_.isEmpty())
        return;
    const QString loss = std::exchange(lossToTell_, QString());
    services_.ShowMessage(window_, synced.Stored() ? loss + QStringLiteral("\n\nThe keepers shown "
                                                                           "here are stored in "
                                                                           "it again.")
                                                   : loss);
}

void KeepersStore::TellDropped(std::size_t dropped) {
    if (dropped > 0)
        services_.ShowMessage(window_, QStringLiteral("Another copy of the program has filled the "
                                                      "keepers: %1 of the sounds kept here found "
                                                      "no room and are not kept.")
                                           .arg(dropped));
}

void KeepersStore::Tell(const KeepersSynced& synced) {
    if (synced.Stored()) {
        // A failure after everything was stored is told again.
        if (session_.GetKeepers() == synced_)
            failureTold_ = false;
        return;
    }
    if (failureTold_)
        return;
    failureTold_ = true;
    services_.ShowMessage(window_, QStringLiteral("The keepers cannot be stored in %1: %2.\n\nThey "
                                                  "are kept until the program ends, and stored "
                                                  "again at their next change.")
                                       .arg(ShownPath(), Reason(synced.failure)));
}

} // namespace an1x::ui
