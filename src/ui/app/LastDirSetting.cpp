/*
 * Opens the program's settings store and reads or writes the remembered folder, the
 * whole-parameters flag and the saved lock sets in it. A caller opens the store with
 * OpenNativeSettings and hands it to the other functions, which do not keep it. Each write flushes
 * before it looks at the status; the folder's write then throws on failure, the other two return
 * false.
 */
#include "ui/app/LastDirSetting.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <string>

namespace an1x::ui {
namespace {

const QString kOrganisation = QStringLiteral("AN1x Splicor");

std::string AboutLastDir(const char* failure) {
    return std::string(failure) + " for '" + kLastDirValue + "'";
}

} // namespace

std::unique_ptr<QSettings> OpenNativeSettings() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\AN1x Splicor"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       kOrganisation);
#endif
}

QString ReadLastDir(QSettings& settings) {
    if (settings.status() != QSettings::NoError)
        return {};
    const QVariant value = settings.value(QLatin1String(kLastDirValue));
    if (!value.isValid())
        return {};
    // The type is checked because toString() would turn a stored number 5 into the folder "5".
    if (value.typeId() != QMetaType::QString)
        throw SettingsError(AboutLastDir("Invalid data type"));
    return value.toString();
}

void WriteLastDir(QSettings& settings, const QString& folder) {
    settings.setValue(QLatin1String(kLastDirValue), folder);
    // setValue() may only change the copy in memory; the status tells of a failed write once
    // sync() has tried it. QSettings keeps its first error, so an earlier failure on the same
    // object counts here too.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SettingsError(AboutLastDir("Failed to set data"));
}

bool ReadWholeParametersSetting(QSettings& settings) {
    const QVariant value = settings.value(QLatin1String(kWholeParametersValue));
    // A store that keeps text gives a saved true back as the string "true". The comparison minds
    // case, so "True" or "1" reads as false.
    return value.typeId() == QMetaType::Bool ? value.toBool()
                                             : value.toString() == QLatin1String("true");
}

bool WriteWholeParametersSetting(QSettings& settings, bool whole) {
    settings.setValue(QLatin1String(kWholeParametersValue), whole);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QMap<QString, QString> ReadLockSetsSetting(QSettings& settings) {
    QMap<QString, QString> sets;
    settings.beginGroup(QLatin1String(kLockSetsGroup));
    // Keys keep the names as given: QSettings escapes what a key cannot hold.
    for (const QString& name : settings.childKeys())
        sets.insert(name, settings.value(name).toString());
    // Without this, later reads through the same object would look under LockSets.
    settings.endGroup();
    return sets;
}

bool WriteLockSetsSetting(QSettings& settings, const QMap<QString, QString>& sets) {
    settings.beginGroup(QLatin1String(kLockSetsGroup));
    // An empty key removes everything in the current group, so this must stay after beginGroup(),
    // or it would clear the whole store. With A and B stored and B and C in `sets`, B and C
    // remain.
    settings.remove(QString());
    for (auto set = sets.begin(); set != sets.end(); ++set)
        settings.setValue(set.key(), set.value());
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString FirstDialogFolder() {
#ifdef Q_OS_WIN
    if (const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        !documents.isEmpty())
        return documents;
#endif
    return QDir::homePath();
}

} // namespace an1x::ui
