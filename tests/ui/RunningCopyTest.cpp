// Copies of the program started while others run: each takes a number of
// its own, and a window placed by that number does not lie exactly over the
// one before it.

#include "ui/app/RunningCopy.h"

#include "ui/shared/Placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

using namespace an1x::ui;

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void copies_takeTheLowestFreeNumber() {
        QTemporaryDir folder;
        auto first = std::make_unique<RunningCopy>(folder.path());
        const RunningCopy second(folder.path());
        auto third = std::make_unique<RunningCopy>(folder.path());
        QCOMPARE(first->Number(), 0);
        QCOMPARE(second.Number(), 1);
        QCOMPARE(third->Number(), 2);
        // The first's number comes free when it ends; the next copy takes it.
        first.reset();
        QCOMPARE(RunningCopy(folder.path()).Number(), 0);
        third.reset();
        const RunningCopy fourth(folder.path());
        QCOMPARE(fourth.Number(), 0);
        QCOMPARE(RunningCopy(folder.path()).Number(), 2);
    }

    void copies_beyondTheLastCountAsTheLast() {
        QTemporaryDir folder;
        std::vector<std::unique_ptr<RunningCopy>> copies;
        for (int i = 0; i < RunningCopy::kMaxCopies; ++i)
            copies.push_back(std::make_unique<RunningCopy>(folder.path()));
        QCOMPARE(copies.back()->Number(), RunningCopy::kMaxCopies - 1);
        QCOMPARE(RunningCopy(folder.path()).Number(), RunningCopy::kMaxCopies);
    }

    void copy_inAFolderThatTakesNoLockIsTheFirst() {
        QTemporaryDir folder;
        // A file where the folder would be: no lock can be made in it.
        const QString blocked = folder.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(RunningCopy(blocked).Number(), 0);
        QCOMPARE(RunningCopy(blocked).Number(), 0);
    }

    // A copy that crashed left its file behind, naming a process that lives
    // (as a process number the system handed out again does): only a copy
    // that runs holds a number, so the next copy takes it.
    void copy_takesTheNumberOfACopyThatEndedWhateverItsFileSays() {
        QTemporaryDir folder;
        QFile left(folder.filePath(QStringLiteral("an1x-splicor-copy-0.lock")));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(QStringLiteral("%1\n%2\n%3\n")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName())
                       .toUtf8());
        left.close();
        QCOMPARE(RunningCopy(folder.path()).Number(), 0);
    }

    // Out of the user's sight: on Windows in the program's own folder of
    // %LOCALAPPDATA%, never in the profile's root among the user's files.
    void copies_keepTheirFilesInAFolderOfTheirOwn() {
        const QString folder = QDir::cleanPath(RunningCopy::DefaultFolder());
        QVERIFY(folder != QDir::cleanPath(QDir::homePath()));
#ifdef Q_OS_WIN
        QCOMPARE(QDir::fromNativeSeparators(folder).toLower(),
                 QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA") +
                                            QStringLiteral("/an1x-splicor"))
                     .toLower());
#endif
    }

    void cascade_placesEachStepApartAndOnTheScreen_data() {
        QTest::addColumn<int>("steps");
        for (const int steps : {1, 2, 3, 5, 8, 31, 32})
            QTest::addRow("%d steps", steps) << steps;
    }

    void cascade_placesEachStepApartAndOnTheScreen() {
        QFETCH(int, steps);
        QWidget centred;
        QWidget placed;
        for (QWidget* window : {&centred, &placed})
            window->resize(300, 200);
        CascadeOnScreen(centred, 0);
        CascadeOnScreen(placed, steps);
        const QRect available = placed.screen()->availableGeometry();
        QVERIFY(available.contains(placed.frameGeometry()));
        // Moved both ways, so that each window's title and edge show.
        QVERIFY(placed.pos().x() != centred.pos().x());
        QVERIFY(placed.pos().y() != centred.pos().y());
        // The step before lands elsewhere too.
        QWidget before;
        before.resize(300, 200);
        CascadeOnScreen(before, steps - 1);
        QVERIFY(before.pos() != placed.pos());
    }

    void cascade_ofNoStepsCentres() {
        QWidget window;
        window.resize(300, 200);
        CascadeOnScreen(window, 0);
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.geometry().center(), available.center());
    }
};

QTEST_MAIN(RunningCopyTest)
#include "RunningCopyTest.moc"
