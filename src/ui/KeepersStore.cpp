/*
 * Ties the session's keepers to one file on disk. Start first reads the file into the session,
 * then creates the writer and registers a change callback that hands it the keepers. Outcomes
 * return through a queued call to Written, which decides whether to show a message. Without a
 * writer, Flush and the change callback do nothing.
 */
#include "ui/KeepersStore.h"

#include "breeding/BreedingSession.h"
#include "breeding/KeepersFile.h"
#include "breeding/KeepersFileWriter.h"
#include "ui/NativeText.h"
#include "ui/PlatformServices.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace an1x::ui {
namespace {

QString Native(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(FromFileSystemPath(path));
}

QString Reason(const std::string& reason) {
    return QString::fromLocal8Bit(reason);
}

} // namespace

QString KeepersStore::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(kFileName));
}

KeepersStore::KeepersStore(BreedingSession& session, PlatformServices& services, QWidget* window,
                           QString path)
    : session_(session), services_(services), window_(window), path_(std::move(path)) {}

// The writer goes first: the last change is in the file before the store is
// gone.
KeepersStore::~KeepersStore() {
    writer_.reset();
}

QString KeepersStore::ShownPath() const {
    return QDir::toNativeSeparators(path_);
}

void KeepersStore::Start() {
    // The callback is registered only after the read, so restoring the keepers does not write them
    // back through it.
    if (!Read())
        return;
    // Outcomes come from the writer's thread; the store takes them on its own.
    writer_ = std::make_unique<KeepersFileWriter>(
        ToFileSystemPath(path_), [this](const std::string& failure) {
            // The text is captured by value because `failure` may be gone when the queued call
            // runs; with the store as context, calls still pending are dropped when it is
            // destroyed.
            QMetaObject::invokeMethod(
                this, [this, text = Reason(failure)] { Written(text); }, Qt::QueuedConnection);
        });
    // The session outlives nothing it calls: the guard keeps a store that is
    // gone from being called.
    session_.OnKeepersChanged([store = QPointer<KeepersStore>(this)](const Keepers& keepers) {
        // The QPointer turns null only in QObject's destructor, after writer_ has been reset, so
        // writer_ is tested as well.
        if (store && store->writer_)
            store->writer_->Write(keepers);
    });
}

void KeepersStore::Flush() {
    if (writer_)
        writer_->Flush();
}

bool KeepersStore::Read() {
    const std::filesystem::path file = ToFileSystemPath(path_);
    KeepersRead read = ReadKeepersFile(file);
    if (read.error.empty()) {
        session_.RestoreKeepers(std::move(read.keepers));
        return true;
    }
    // Both texts go into one arg call, so that a "%2" within the path is not taken for a
    // placeholder.
    const QString unreadable = QStringLiteral("The keepers stored in %1 cannot be read: %2.")
                                   .arg(ShownPath(), Reason(read.error));
    const std::filesystem::path aside = SetKeepersFileAside(file);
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
    // True although nothing was restored: the old file now has another name, so writing to path_
    // cannot replace it.
    return true;
}

// An empty `failure` means the write succeeded, which arms the message again: failure, failure,
// success, failure shows two messages.
void KeepersStore::Written(const QString& failure) {
    if (failure.isEmpty()) {
        failureTold_ = false;
        return;
    }
    if (failureTold_)
        return;
    failureTold_ = true;
    services_.ShowMessage(window_, QStringLiteral("The keepers cannot be stored in %1: %2.\n\nThey "
                                                  "are kept until the program ends, and stored "
                                                  "again at their next change.")
                                       .arg(ShownPath(), failure));
}

} // namespace an1x::ui
