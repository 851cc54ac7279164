#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <stdexcept>

class QSettings;

namespace an1x::ui {

// A failure of the settings store; its message is what the exception box shows.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remembered folder's value in the store.
inline constexpr char kLastDirValue[] = "LastDir";
// Beside it: whether the crossings take whole parameters.
inline constexpr char kWholeParametersValue[] = "WholeParameters";
// Beside it too: the lock sets the user saved, a key each.
inline constexpr char kLockSetsGroup[] = "LockSets";

// Opens the program's settings in the platform's own store. On Windows that
// is the registry key HKEY_CURRENT_USER\Software\AN1x Splicor; elsewhere
// Qt's native store for the organisation "AN1x Splicor", which on Linux is
// the file ~/.config/AN1x Splicor.conf (under $XDG_CONFIG_HOME when set).
std::unique_ptr<QSettings> OpenNativeSettings();

// Reads "LastDir": a missing value, or a store that cannot be read, gives an
// empty folder; a value that is not a string throws
// SettingsError("Invalid data type for 'LastDir'").
QString ReadLastDir(QSettings& settings);

// Writes "LastDir" (an empty folder too) and flushes it to the store;
// throws SettingsError("Failed to set data for 'LastDir'") when that fails.
void WriteLastDir(QSettings& settings, const QString& folder);

// The folder a file dialog starts in while no folder is remembered: the
// user's Documents folder on Windows, the home folder elsewhere; never the
// folder the program was started in, which on Windows is the install folder.
QString FirstDialogFolder();

// Reads "WholeParameters": anything but a stored true reads as false.
bool ReadWholeParametersSetting(QSettings& settings);
// Writes it and flushes the store; false when that fails.
[[nodiscard]] bool WriteWholeParametersSetting(QSettings& settings, bool whole);
// The saved lock sets, name to list, in a group of their own; writing puts
// exactly `sets` there.
QMap<QString, QString> ReadLockSetsSetting(QSettings& settings);
[[nodiscard]] bool WriteLockSetsSetting(QSettings& settings, const QMap<QString, QString>& sets);

} // namespace an1x::ui
