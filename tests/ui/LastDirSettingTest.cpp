/*
 * Checks how the last used folder is stored and read back, and which folder the dialogs start in
 * when none is stored. Most tests make their own temporary folder and open settings inside it by
 * path, so they share no stored state and can run in any order. Values go in through one settings
 * object and come out through another. Failures are compared by the exact text of the thrown
 * SettingsError.
 */
#include "ui/app/LastDirSetting.h"

#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace an1x::ui;

namespace {

// A settings file of its own in a temporary folder, never the user's.
std::unique_ptr<QSettings> SettingsIn(const QTemporaryDir& folder,
                                      const QString& name = QStringLiteral("splicor.ini")) {
    return std::make_unique<QSettings>(QDir(folder.path()).filePath(name), QSettings::IniFormat);
}

// Returns an empty string when the action throws nothing, so a missing exception shows up as a
// text mismatch. Exceptions of other types pass through.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SettingsError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

class LastDirSettingTest : public QObject {
    Q_OBJECT

private slots:
    // The rows hold characters the INI format has to escape: an unescaped comma, for instance,
    // would turn the value into a string list, which reading rejects.
    void writeThenRead_roundTrip_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/home/ann/banks";
        QTest::newRow("windows") << "C:\\banks";
        QTest::newRow("commas and quotes") << "/banks/a, b \"c\"";
        QTest::newRow("empty") << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("/home/ann/Klänge");
    }

    void writeThenRead_roundTrip() {
        QFETCH(QString, folder);
        QTemporaryDir temporary;
        // The unnamed settings object dies at the end of this statement, and its destructor writes
        // pending changes before the next line opens the file again.
        WriteLastDir(*SettingsIn(temporary), folder);
        QCOMPARE(ReadLastDir(*SettingsIn(temporary)), folder);
    }

    void read_missingValueIsEmpty() {
        QTemporaryDir temporary;
        // QString compares null and empty as equal, so this does not tell the two apart.
        QCOMPARE(ReadLastDir(*SettingsIn(temporary)), QString());
    }

    void read_otherTypeThrows_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"});
        // QVariant would convert a byte array to a string without complaint, so this row passes
        // only if the stored type itself is checked.
        QTest::newRow("byte array") << QVariant(QByteArray("C:\\banks"));
        QTest::newRow("size") << QVariant(QSize(3, 4));
    }

    void read_otherTypeThrows() {
        QFETCH(QVariant, stored);
        QTemporaryDir temporary;
        SettingsIn(temporary)->setValue(kLastDirValue, stored);
        const auto settings = SettingsIn(temporary);
        QCOMPARE(ErrorOf([&] { ReadLastDir(*settings); }),
                 QStringLiteral("Invalid data type for 'LastDir'"));
    }

    void write_failureThrows() {
        QTemporaryDir temporary;
        // A file where the settings' folder would have to be: no one, root
        // included, can create the settings file under it.
        QFile blocker(QDir(temporary.path()).filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto settings = SettingsIn(temporary, QStringLiteral("blocked/splicor.ini"));
        QCOMPARE(ErrorOf([&] { WriteLastDir(*settings, QStringLiteral("/banks")); }),
                 QStringLiteral("Failed to set data for 'LastDir'"));
    }

    // With nothing remembered the dialogs start where the user keeps files,
    // not in the folder the program was started in (on Windows, by its
    // shortcut, the install folder).
    void firstDialogFolder_isTheUsersOwn() {
        QTemporaryDir startedIn;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(startedIn.path()));
        const QString folder = QDir::cleanPath(FirstDialogFolder());
        // Restored before the checks, since a failing QVERIFY leaves the function at once and
        // later tests would otherwise run in a deleted folder.
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(folder != QDir::cleanPath(startedIn.path()));
        QVERIFY(QFileInfo(folder).isDir());
#ifdef Q_OS_WIN
        QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("Documents"));
        QCOMPARE(QFileInfo(folder).dir().canonicalPath().toLower(),
                 QDir(qEnvironmentVariable("USERPROFILE")).canonicalPath().toLower());
#else
        QCOMPARE(folder, QDir::cleanPath(QDir::homePath()));
#endif
    }

#ifndef Q_OS_WIN
    // Elsewhere than Windows the store is one file named after the program.
    void nativeStore_isTheProgramsOwnFile() {
        QTemporaryDir temporary;
        // Applies process-wide, but only to settings objects created afterwards, so it must come
        // before OpenNativeSettings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporary.path());
        const auto settings = OpenNativeSettings();
        QCOMPARE(settings->fileName(),
                 QDir(temporary.path()).filePath(QStringLiteral("AN1x Splicor.conf")));
        WriteLastDir(*settings, QStringLiteral("/banks"));
        QCOMPARE(ReadLastDir(*OpenNativeSettings()), QStringLiteral("/banks"));
    }
#endif
};

AN1X_WINDOW_TEST_MAIN(LastDirSettingTest)
#include "LastDirSettingTest.moc"
