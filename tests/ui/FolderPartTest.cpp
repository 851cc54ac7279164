/*
 * Checks how FolderPart cuts the file name off a path, under Windows and under Posix rules. Qt
 * Test calls folderPart_data first to fill a table, then runs folderPart once for each row. The
 * expected folder is compared exactly, so a separator kept or dropped at its end decides the
 * result.
 */
#include "ui/shared/FolderPart.h"

#include "WindowTestSupport.h"

// Lets a PathStyle be stored in the test table, which holds its values by meta type; it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(an1x::ui::PathStyle)

using an1x::ui::FolderPart;
using an1x::ui::PathStyle;

class FolderPartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this table by the `_data` suffix, and each row must stream its values in the
    // order of the columns.
    void folderPart_data() {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");

        const auto windows = [](const char* name, const char* path, const char* folder) {
            QTest::newRow(name) << PathStyle::Windows << QString::fromLatin1(path)
                                << QString::fromLatin1(folder);
        };
        windows("drive folder", "C:\\banks\\a.an1", "C:\\banks");
        // Without the backslash, "C:" would mean the current folder of the drive, not its root.
        windows("drive root keeps its backslash", "C:\\a.an1", "C:\\");
        windows("drive without folder", "C:a.an1", "C:");
        windows("nested folders", "D:\\synth\\an1x\\pads.an1", "D:\\synth\\an1x");
        windows("root of the current drive", "\\a.an1", "\\");
        windows("network share", "\\\\server\\share\\a.an1", "\\\\server\\share");
        windows("server root keeps both backslashes", "\\\\a.an1", "\\\\");
        // Only a lone separator before the file name is dropped; a doubled one stays whole.
        windows("doubled backslash is kept", "C:\\banks\\\\a.an1", "C:\\banks\\\\");
        windows("bare file name", "a.an1", "");
        windows("empty path", "", "");
        // The colon is the last delimiter here, so "/banks/a.an1" counts as the file name.
        windows("forward slash is no separator", "C:/banks/a.an1", "C:");
        windows("path ending in a separator", "C:\\banks\\", "C:\\banks");
        windows("non-ASCII names", "C:\\Klänge\\Fläche.an1", "C:\\Klänge");

        const auto posix = [](const char* name, const char* path, const char* folder) {
            QTest::newRow(name) << PathStyle::Posix << QString::fromUtf8(path)
                                << QString::fromUtf8(folder);
        };
        posix("posix folder", "/home/ann/banks/a.an1", "/home/ann/banks");
        posix("posix root keeps its slash", "/a.an1", "/");
        posix("posix doubled slash is kept", "/home//a.an1", "/home//");
        posix("posix leading double slash", "//a.an1", "//");
        posix("posix relative", "banks/a.an1", "banks");
        posix("posix bare file name", "a.an1", "");
        // By the Windows rule the colon would end the folder at "/mnt/c:"; here the last slash
        // decides.
        posix("posix colon is an ordinary character", "/mnt/c:a.an1", "/mnt");
        posix("posix backslash is an ordinary character", "/banks/x\\a.an1", "/banks");
        posix("posix non-ASCII names", "/home/ann/Klänge/a.an1", "/home/ann/Klänge");
    }

    void folderPart() {
        // The names fetched must match the column names in folderPart_data, and the types as well.
        QFETCH(PathStyle, style);
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(FolderPart(path, style), folder);
    }
};

AN1X_WINDOW_TEST_MAIN(FolderPartTest)
#include "FolderPartTest.moc"
