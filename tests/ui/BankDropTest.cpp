/*
 * Checks which dropped data counts as a bank: a single local file ending in .an1 or .syx, in
 * either case, gives its path, and the other drops tried here give an empty string.
 */
#include "ui/main/BankDrop.h"

#include "WindowTestSupport.h"

#include <QMimeData>
#include <QUrl>

using an1x::ui::DroppedBankFile;

// Lets a list of URLs be a column of the test table.
Q_DECLARE_METATYPE(QList<QUrl>)

class BankDropTest : public QObject {
    Q_OBJECT

private slots:
    void droppedBankFile_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("bank");
        const auto file = [](const char* path) {
            return QUrl::fromLocalFile(QString::fromUtf8(path));
        };
        QTest::newRow("one bank") << QList<QUrl>{file("/banks/pads.an1")} << "/banks/pads.an1";
        QTest::newRow("upper-case ending")
            << QList<QUrl>{file("/banks/PADS.AN1")} << "/banks/PADS.AN1";
        QTest::newRow("non-ASCII name")
            << QList<QUrl>{file("/banks/Fläche.an1")} << QString::fromUtf8("/banks/Fläche.an1");
        QTest::newRow("SysEx bank") << QList<QUrl>{file("/banks/pads.syx")} << "/banks/pads.syx";
        QTest::newRow("upper-case SysEx ending")
            << QList<QUrl>{file("/banks/PADS.SYX")} << "/banks/PADS.SYX";
        // Two banks are refused together rather than the first being taken.
        QTest::newRow("two banks") << QList<QUrl>{file("/banks/a.an1"), file("/banks/b.an1")} << "";
        QTest::newRow("another kind of file") << QList<QUrl>{file("/banks/notes.txt")} << "";
        // Here "an1" is the whole file name, so a check of the last letters alone would wrongly
        // accept it.
        QTest::newRow("ending without its dot") << QList<QUrl>{file("/banks/an1")} << "";
        QTest::newRow("bank on the web")
            << QList<QUrl>{QUrl(QStringLiteral("https://example.org/pads.an1"))} << "";
        QTest::newRow("nothing") << QList<QUrl>{} << "";
    }

    void droppedBankFile() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, bank);
        QMimeData data;
        data.setUrls(urls);
        QCOMPARE(DroppedBankFile(&data), bank);
    }

    void droppedBankFile_textIsNoFile() {
        QMimeData data;
        // A path dropped as text carries no URL, so it is not taken as a file; a null pointer is
        // answered the same way.
        data.setText(QStringLiteral("/banks/pads.an1"));
        QCOMPARE(DroppedBankFile(&data), QString());
        QCOMPARE(DroppedBankFile(nullptr), QString());
    }
};

AN1X_WINDOW_TEST_MAIN(BankDropTest)
#include "BankDropTest.moc"
