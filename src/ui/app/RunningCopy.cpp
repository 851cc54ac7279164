/*
 * Numbers the running copies by trying lock files 0 to 31 in turn and keeping the first that can
 * be held.
 */
#include "ui/app/RunningCopy.h"

#include "ui/app/HeldFile.h"

#include <QDir>
#include <QStandardPaths>

namespace an1x::ui {

RunningCopy::RunningCopy(const QString& folder) {
    QDir().mkpath(folder);
    for (int number = 0; number < kMaxCopies; ++number) {
        auto lock = std::make_unique<HeldFile>(
            QDir(folder).filePath(QStringLiteral("an1x-splicor-copy-%1.lock").arg(number)));
        if (lock->Result() == HeldFile::Outcome::Held) {
            lock_ = std::move(lock);
            number_ = number;
            return;
        }
        // A folder that takes no locks tells nothing of the others.
        if (lock->Result() == HeldFile::Outcome::Failed)
            return;
    }
    // All 32 locks are held elsewhere: lock_ stays empty, so several copies can have number 32 at
    // once.
    number_ = kMaxCopies;
}

// Defaulted here, where HeldFile is a complete type, as deleting through lock_ needs; the header
// only declares it.
RunningCopy::~RunningCopy() = default;

QString RunningCopy::DefaultFolder() {
#ifdef Q_OS_WIN
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!local.isEmpty())
        return QDir(local).filePath(QStringLiteral("an1x-splicor"));
#else
    if (const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        !runtime.isEmpty())
        return runtime;
#endif
    return QDir::tempPath();
}

} // namespace an1x::ui
