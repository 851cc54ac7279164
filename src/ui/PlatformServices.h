#pragma once

#include <QString>

class QWidget;

namespace an1x::ui {

// What the bank dialogs offer.
inline constexpr char kBankFileFilter[] = "An1x Edit Files (*.an1)";
inline constexpr char kBankFileSuffix[] = "an1";

// Everything the main window asks of the desktop: the file dialogs, message
// boxes and the remembered folder. The program passes QtPlatformServices;
// window tests pass a fake that answers at once, so no test ever blocks.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The bank file dialogs, opened in `initialFolder` (the platform's default
    // folder when empty) with no file name filled in. Each returns the chosen
    // path, or an empty string when the user cancels. The open dialog accepts
    // a name that does not exist, so that the load reports it.
    virtual QString GetOpenFileName(QWidget* parent, const QString& initialFolder) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& initialFolder) = 0;

    // A message box with one OK button and no title of the program's own.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;

    // The remembered folder. Reading gives an empty folder when nothing is
    // stored or the store cannot be opened; both throw SettingsError for a
    // value of the wrong type or a failed write.
    virtual QString ReadLastDir() = 0;
    virtual void WriteLastDir(const QString& folder) = 0;
};

} // namespace an1x::ui
