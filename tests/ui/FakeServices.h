#pragma once

#include "ui/PlatformServices.h"

#include <QStringList>
#include <optional>

namespace an1x::ui::test {

// Answers the main window's dialogs at once and records what it asked for.
class FakeServices : public PlatformServices {
public:
    // Paths the next dialogs return, first in first out; an empty entry, or
    // none left, is a cancelled dialog.
    QStringList openAnswers;
    QStringList saveAnswers;
    // The folder each dialog was opened in, in order.
    QStringList openFolders;
    QStringList saveFolders;
    // Every message box shown.
    QStringList messages;

    // The store: the folder kept there, and the errors reading or writing it
    // throw when set.
    QString storedLastDir;
    std::optional<QString> readError;
    std::optional<QString> writeError;
    int reads = 0;
    int writes = 0;

    QString GetOpenFileName(QWidget* parent, const QString& initialFolder) override;
    QString GetSaveFileName(QWidget* parent, const QString& initialFolder) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    QString ReadLastDir() override;
    void WriteLastDir(const QString& folder) override;
};

} // namespace an1x::ui::test
