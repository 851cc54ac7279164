#include "ui/KeepersStore.h"

#include "breeding/BreedingSession.h"
#include "breeding/KeepersFile.h"
#include "ui/NativeText.h"
#include "ui/PlatformServices.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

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

QString KeepersStore::ShownPath() const {
    return QDir::toNativeSeparators(path_);
}

void KeepersStore::Start() {
    Read();
    // The session outlives nothing it calls: the guard keeps a store that is
    // gone from being called.
    session_.OnKeepersChanged([store = QPointer<KeepersStore>(this)](const Keepers& keepers) {
        if (store)
            store->Write(keepers);
    });
}

void KeepersStore::Read() {
    const std::filesystem::path file = ToFileSystemPath(path_);
    KeepersRead read = ReadKeepersFile(file);
    if (read.error.empty()) {
        session_.RestoreKeepers(std::move(read.keepers));
        return;
    }
    const QString unreadable = QStringLiteral("The keepers stored in %1 cannot be read: %2.")
                                   .arg(ShownPath(), Reason(read.error));
    const std::filesystem::path aside = SetKeepersFileAside(file);
    if (aside.empty()) {
        storing_ = false;
        services_.ShowMessage(
            window_,
            unreadable + QStringLiteral("\n\nThe file cannot be moved aside either, so it is "
                                        "left as it is, and keepers are not stored until "
                                        "the program is started again."));
        return;
    }
    services_.ShowMessage(window_, unreadable + QStringLiteral("\n\nThe file has been kept as %1, "
                                                               "and the keepers start empty.")
                                                    .arg(Native(aside)));
}

void KeepersStore::Write(const Keepers& keepers) {
    if (!storing_)
        return;
    const std::string failure = WriteKeepersFile(ToFileSystemPath(path_), keepers);
    if (failure.empty()) {
        failureTold_ = false;
        return;
    }
    if (failureTold_)
        return;
    failureTold_ = true;
    // Told once the action that changed the keepers is done, not in the
    // middle of it.
    const QString text = QStringLiteral("The keepers cannot be stored in %1: %2.\n\nThey are kept "
                                        "until the program ends, and stored again at their next "
                                        "change.")
                             .arg(ShownPath(), Reason(failure));
    QTimer::singleShot(0, this, [this, text] { services_.ShowMessage(window_, text); });
}

} // namespace an1x::ui
