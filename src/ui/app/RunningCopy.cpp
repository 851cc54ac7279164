#include "ui/app/RunningCopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace an1x::ui {

RunningCopy::RunningCopy(const QString& folder) {
    QDir().mkpath(folder);
    for (int number = 0; number < kMaxCopies; ++number) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("an1x-splicor-copy-%1.lock").arg(number)));
        // A lock is never given up while its copy runs: none is stale for age.
        lock->setStaleLockTime(0);
        if (lock->tryLock()) {
            lock_ = std::move(lock);
            number_ = number;
            return;
        }
        // A folder that takes no locks tells nothing of the others.
        if (lock->error() != QLockFile::LockFailedError)
            return;
    }
    number_ = kMaxCopies;
}

RunningCopy::~RunningCopy() = default;

QString RunningCopy::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace an1x::ui
