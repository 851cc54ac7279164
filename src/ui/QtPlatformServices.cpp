#include "ui/QtPlatformServices.h"

#include "ui/LastDirSetting.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace an1x::ui {
namespace {

QString RunBankDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& initialFolder) {
    QFileDialog dialog(parent, QString(), initialFolder, QLatin1String(kBankFileFilter));
    dialog.setAcceptMode(mode);
    // Also for opening: a typed name that does not exist goes on to the load,
    // which reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(kBankFileSuffix));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

QString QtPlatformServices::GetOpenFileName(QWidget* parent, const QString& initialFolder) {
    return RunBankDialog(parent, QFileDialog::AcceptOpen, initialFolder);
}

QString QtPlatformServices::GetSaveFileName(QWidget* parent, const QString& initialFolder) {
    // A save dialog asks before it replaces an existing file.
    return RunBankDialog(parent, QFileDialog::AcceptSave, initialFolder);
}

void QtPlatformServices::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

QString QtPlatformServices::ReadLastDir() {
    return ui::ReadLastDir(*OpenNativeSettings());
}

void QtPlatformServices::WriteLastDir(const QString& folder) {
    ui::WriteLastDir(*OpenNativeSettings(), folder);
}

} // namespace an1x::ui
