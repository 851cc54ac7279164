// Two copies of the program at once, each a process of its own (keepers_copy,
// the real windows offscreen), sharing one keepers file: each copy's keeps
// add to the other's, undo takes back only the copy's own steps, and each
// keepers window shows what the file holds as soon as the other copy changes
// it.

#include "TestBanks.h"
#include "breeding/keepers/KeepersFile.h"
#include "ui/shared/NativeText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// How long a copy may take to answer; a wait for the other copy's change
// counts within it.
constexpr int kAnswerMs = 60000;

// One copy of the program, driven a command at a time.
class Copy {
public:
    explicit Copy(const QString& keepersFile) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(AN1X_KEEPERS_COPY), {keepersFile});
    }

    ~Copy() {
        if (process_.state() == QProcess::NotRunning)
            return;
        Ask(QStringLiteral("quit"));
        if (!process_.waitForFinished(kAnswerMs))
            process_.kill();
    }

    QString Ask(const QString& command) {
        process_.write((command + QLatin1Char('\n')).toUtf8());
        return Answer();
    }

    QString Answer() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(kAnswerMs))
                return QStringLiteral("no answer");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    bool Quit() {
        return Ask(QStringLiteral("quit")) == QLatin1String("bye") &&
               process_.waitForFinished(kAnswerMs) && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

} // namespace

class KeepersTwoCopiesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString keepersFile;
    QString redBank;
    QString blueBank;

    // Empty when both copies show `names` in their keepers windows;
    // otherwise what they show.
    static QString NotBothShowing(Copy& a, Copy& b, const QStringList& names) {
        const QString wait = QStringLiteral("wait %1").arg(names.size());
        const QString list = names.join(QLatin1Char('|'));
        const QString waitedA = a.Ask(wait);
        const QString waitedB = b.Ask(wait);
        const QString shownA = a.Ask(QStringLiteral("list"));
        const QString shownB = b.Ask(QStringLiteral("list"));
        if (shownA == list && shownB == list)
            return {};
        return QStringLiteral("A (%1) shows %2, B (%3) shows %4")
            .arg(waitedA, shownA, waitedB, shownB);
    }

    QStringList StoredNames() const {
        std::string reason;
        const std::optional<KeepersRead> read =
            ReadKeepersFile(ToFileSystemPath(keepersFile), reason);
        QStringList names;
        if (!read || read->keepers.Empty())
            return names;
        const CAN1xEditDoc bank = read->keepers.ToBank();
        char name[bankfile::kNameBufferSize];
        for (std::size_t i = 0; i < read->keepers.Size(); ++i)
            names.append(QString::fromLatin1(bank.GetSoundName(static_cast<int>(i), name)));
        return names;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        keepersFile = QDir(folder.path()).filePath(QStringLiteral("data/keepers.an1k"));
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void keepsOfBothCopiesAddUpAndBothShowThem() {
        Copy a(keepersFile);
        Copy b(keepersFile);
        QCOMPARE(a.Answer(), QStringLiteral("ready"));
        QCOMPARE(b.Answer(), QStringLiteral("ready"));
        QCOMPARE(a.Ask(QStringLiteral("load ") + redBank), QStringLiteral("ok"));
        QCOMPARE(b.Ask(QStringLiteral("load ") + blueBank), QStringLiteral("ok"));

        // A keeps three, B one, A one more: all five are kept, in order. (A
        // keep is stored beside the window, so each copy waits until the
        // other's keep shows before it keeps again.)
        for (const int row : {0, 1, 2})
            QCOMPARE(a.Ask(QStringLiteral("keep %1").arg(row)), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(a, b, {"r000rrrrrr", "r001rrrrrr", "r002rrrrrr"}), QString());
        QCOMPARE(b.Ask(QStringLiteral("keep 0")), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(a, b, {"r000rrrrrr", "r001rrrrrr", "r002rrrrrr", "b000bbbbbb"}),
                 QString());
        QCOMPARE(a.Ask(QStringLiteral("keep 3")), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(
                     a, b, {"r000rrrrrr", "r001rrrrrr", "r002rrrrrr", "b000bbbbbb", "r003rrrrrr"}),
                 QString());

        // Undo in A takes back A's last keep, and only that.
        QCOMPARE(a.Ask(QStringLiteral("undo")), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(a, b, {"r000rrrrrr", "r001rrrrrr", "r002rrrrrr", "b000bbbbbb"}),
                 QString());
        // B removes one of A's keepers; A's next undo takes back its keep of
        // r002 and leaves the removal standing.
        QCOMPARE(b.Ask(QStringLiteral("remove 0")), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(a, b, {"r001rrrrrr", "r002rrrrrr", "b000bbbbbb"}), QString());
        QCOMPARE(a.Ask(QStringLiteral("undo")), QStringLiteral("ok"));
        QCOMPARE(NotBothShowing(a, b, {"r001rrrrrr", "b000bbbbbb"}), QString());

        // Keeps from both at once: none is lost.
        QStringList expected{"r001rrrrrr", "b000bbbbbb"};
        for (int row = 10; row < 20; ++row) {
            QCOMPARE(a.Ask(QStringLiteral("keep %1").arg(row)), QStringLiteral("ok"));
            QCOMPARE(b.Ask(QStringLiteral("keep %1").arg(row)), QStringLiteral("ok"));
        }
        const QString wait = QStringLiteral("wait 22");
        QCOMPARE(a.Ask(wait), QStringLiteral("ok"));
        QCOMPARE(b.Ask(wait), QStringLiteral("ok"));
        const QString shown = a.Ask(QStringLiteral("list"));
        QCOMPARE(b.Ask(QStringLiteral("list")), shown);
        QStringList names = shown.split(QLatin1Char('|'));
        QCOMPARE(names.mid(0, 2), expected);
        for (int row = 10; row < 20; ++row) {
            QVERIFY(names.contains(QStringLiteral("r%1rrrrrr").arg(row, 3, 10, QLatin1Char('0'))));
            QVERIFY(names.contains(QStringLiteral("b%1bbbbbb").arg(row, 3, 10, QLatin1Char('0'))));
        }

        QVERIFY(a.Quit());
        QVERIFY(b.Quit());
        QCOMPARE(StoredNames(), names);
    }

    // A file deleted while both copies run gets their keepers back once
    // each: both copies put back what they show, and neither adds again
    // what the other has put back.
    void aFileDeletedUnderBothCopiesGetsEachKeeperBackOnce() {
        QFile::remove(keepersFile);
        Copy a(keepersFile);
        Copy b(keepersFile);
        QCOMPARE(a.Answer(), QStringLiteral("ready"));
        QCOMPARE(b.Answer(), QStringLiteral("ready"));
        QCOMPARE(a.Ask(QStringLiteral("load ") + redBank), QStringLiteral("ok"));
        for (const int row : {0, 1})
            QCOMPARE(a.Ask(QStringLiteral("keep %1").arg(row)), QStringLiteral("ok"));
        const QStringList kept{"r000rrrrrr", "r001rrrrrr"};
        QCOMPARE(NotBothShowing(a, b, kept), QString());

        // Each copy that found the file gone puts the keepers back; quitting
        // finishes every write.
        QVERIFY(QFile::remove(keepersFile));
        QTRY_COMPARE_WITH_TIMEOUT(StoredNames().isEmpty(), false, kAnswerMs);
        QCOMPARE(NotBothShowing(a, b, kept), QString());
        QVERIFY(a.Quit());
        QVERIFY(b.Quit());
        QCOMPARE(StoredNames(), kept);
    }
};

QTEST_GUILESS_MAIN(KeepersTwoCopiesTest)
#include "KeepersTwoCopiesTest.moc"
