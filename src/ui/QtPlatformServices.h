#pragma once

#include "ui/PlatformServices.h"

namespace an1x::ui {

// The real dialogs, message boxes and settings store.
class QtPlatformServices : public PlatformServices {
public:
    QString GetOpenFileName(QWidget* parent, const QString& initialFolder) override;
    QString GetSaveFileName(QWidget* parent, const QString& initialFolder) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    QString ReadLastDir() override;
    void WriteLastDir(const QString& folder) override;
};

} // namespace an1x::ui
