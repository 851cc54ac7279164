// The name a save writes to is the one the user typed: a dialog's default
// ending is for a bare name, never added to a name that ends as a bank or a
// SysEx file already, in whatever case it was typed.

#include "ui/app/SaveName.h"

#include "WindowTestSupport.h"
#include "ui/shared/PlatformServices.h"

using an1x::ui::NameAsTyped;
using an1x::ui::SuffixOfFilter;

class SaveNameTest : public QObject {
    Q_OBJECT

private slots:
    void nameAsTyped_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        const auto row = [](const char* name, const char* chosen, const char* written) {
            QTest::newRow(name) << QString::fromUtf8(chosen) << QString::fromUtf8(written);
        };
        // What Windows' dialog gives for each typed name, under each filter.
        row("x under banks", "C:\\saved\\x.an1", "C:\\saved\\x.an1");
        row("x.syx under banks", "C:\\saved\\x.syx.an1", "C:\\saved\\x.syx");
        row("X.SYX under banks", "C:\\saved\\X.SYX.an1", "C:\\saved\\X.SYX");
        row("x under SysEx", "C:\\saved\\x.syx", "C:\\saved\\x.syx");
        row("x.an1 under SysEx", "C:\\saved\\x.an1.syx", "C:\\saved\\x.an1");
        row("X.AN1 kept in its case", "C:\\saved\\X.AN1.syx", "C:\\saved\\X.AN1");
        row("X.SYX again under SysEx", "C:\\saved\\X.SYX.syx", "C:\\saved\\X.SYX");
        row("POSIX path", "/home/me/kids.syx.an1", "/home/me/kids.syx");
        row("non-ASCII name", "C:\\Банки\\звуки.syx.an1", "C:\\Банки\\звуки.syx");
        // Any other name is the user's.
        row("other ending kept", "C:\\saved\\x.txt.an1", "C:\\saved\\x.txt.an1");
        row("dotted stem kept", "C:\\saved\\pads.v2.an1", "C:\\saved\\pads.v2.an1");
        row("hidden name kept", "C:\\saved\\.syx.an1", "C:\\saved\\.syx.an1");
        row("ending inside the stem", "C:\\saved\\x.syxa.an1", "C:\\saved\\x.syxa.an1");
        row("a folder's ending", "C:\\x.syx\\bank.an1", "C:\\x.syx\\bank.an1");
    }

    void nameAsTyped() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(NameAsTyped(chosen), written);
    }

    void suffixOfFilter_isEachKindsOwn() {
        const QStringList filters =
            QString::fromLatin1(an1x::ui::kBankSaveFilter).split(QStringLiteral(";;"));
        QCOMPARE(filters.size(), 2);
        QCOMPARE(SuffixOfFilter(filters[0]), QLatin1String(an1x::ui::kBankFileSuffix));
        QCOMPARE(SuffixOfFilter(filters[1]), QLatin1String(an1x::ui::kSysexFileSuffix));
        QCOMPARE(SuffixOfFilter(QLatin1String(an1x::ui::kSysexFileFilter)),
                 QLatin1String(an1x::ui::kSysexFileSuffix));
    }
};

AN1X_WINDOW_TEST_MAIN(SaveNameTest)
#include "SaveNameTest.moc"
