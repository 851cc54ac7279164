#pragma once

#include "ui/shared/FolderPart.h"

#include <QDir>
#include <QString>
#include <utility>

namespace an1x::ui {

// The folder a window's file dialogs open in: that of the file the user
// opened or saved last. The window reads it from the settings as it is set
// up and writes it back as it closes.
class RememberedFolder {
public:
    const QString& Folder() const { return folder_; }
    void Set(QString folder) { folder_ = std::move(folder); }
    void RememberFolderOf(const QString& path) {
        folder_ = FolderPart(QDir::toNativeSeparators(path));
    }

private:
    QString folder_;
};

} // namespace an1x::ui
