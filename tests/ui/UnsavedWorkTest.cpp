// What is lost at close, and the asking before it, on a session of its own:
// the children not saved are asked about before the keepers not stored,
// staying at either question asks nothing more, each save remembers its
// folder, and a session not yet followed, or no longer, loses nothing.

#include "ui/main/UnsavedWork.h"

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "breeding/session/BreedingSession.h"
#include "ui/keepers/KeepersStore.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/RememberedFolder.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

using Answer = PlatformServices::SaveAnswer;
Q_DECLARE_METATYPE(QList<an1x::ui::PlatformServices::SaveAnswer>)

class UnsavedWorkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString redBank;
    QString blueBank;
    // A file where the keepers' data folder should be: no keeper is stored.
    QString blockedStore;

    // One run of the window's session, its keepers store and what it asks.
    struct Run {
        FakeServices services;
        QWidget window;
        RememberedFolder lastDir;
        MidiMenu midi{services};
        BreedingSession session;
        std::unique_ptr<KeepersStore> store;
        UnsavedWork unsaved{services, window, lastDir, midi};
    };

    // A run with a round bred and, when `keep`, a keeper the store could
    // not write, followed by the unsaved work.
    std::unique_ptr<Run> StartRun(bool keep) {
        auto run = std::make_unique<Run>();
        run->store =
            std::make_unique<KeepersStore>(run->session, run->services, &run->window, blockedStore);
        run->store->Start();
        std::string reason;
        if (!run->session.LoadBank(BankList::First, ToFileSystemPath(redBank), reason) ||
            !run->session.LoadBank(BankList::Second, ToFileSystemPath(blueBank), reason) ||
            !run->session.Generate(false))
            return nullptr;
        if (keep) {
            run->session.Select(BankList::First, 1);
            if (!run->session.KeepSelected(BankList::First))
                return nullptr;
        }
        run->unsaved.Start(run->session, run->store.get());
        return run;
    }

    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
        blockedStore = InFolder(QStringLiteral("blocked/keepers.an1k"));
        QFile blocker(InFolder(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QVERIFY(QDir().mkpath(InFolder(QStringLiteral("children"))));
        QVERIFY(QDir().mkpath(InFolder(QStringLiteral("keepers"))));
    }

    // The children first, then the keepers; staying at one question asks no
    // other. A save chosen saves and the next question follows.
    void mayClose_asksForTheChildrenThenTheKeepers_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("asked");
        QTest::newRow("stay at the children") << QList{Answer::Cancel} << false << 1;
        QTest::newRow("stay at the keepers")
            << QList{Answer::Discard, Answer::Cancel} << false << 2;
        QTest::newRow("close anyway") << QList{Answer::Discard, Answer::Discard} << true << 2;
        QTest::newRow("save both") << QList{Answer::Save, Answer::Save} << true << 2;
    }

    void mayClose_asksForTheChildrenThenTheKeepers() {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, closes);
        QFETCH(int, asked);
        const std::unique_ptr<Run> run = StartRun(true);
        QVERIFY(run != nullptr);
        run->services.saveQuestionAnswers = answers;
        const QString children = InFolder(QStringLiteral("children/round.an1"));
        const QString keepers = InFolder(QStringLiteral("keepers/kept.an1"));
        run->services.saveAnswers = {children, keepers};
        QCOMPARE(run->unsaved.MayClose(), closes);
        QCOMPARE(run->services.questions.size(), asked);
        QVERIFY2(run->services.questions.first().startsWith(QStringLiteral("The 128 children")),
                 qPrintable(run->services.questions.first()));
        if (asked > 1)
            QVERIFY2(run->services.questions.last().contains(QStringLiteral("the sound kept is")),
                     qPrintable(run->services.questions.last()));
        if (answers.first() != Answer::Save)
            return;
        QVERIFY(QFile::exists(children) && QFile::exists(keepers));
        // The folder of the last file saved is the one remembered.
        QCOMPARE(run->lastDir.Folder(), FolderPart(QDir::toNativeSeparators(keepers)));
        // The children saved ask nothing more; the keepers, still not in
        // their store, do.
        run->services.saveQuestionAnswers = {Answer::Discard};
        QVERIFY(run->unsaved.MayClose());
        QCOMPARE(run->services.questions.size(), asked + 1);
        QVERIFY(run->services.questions.last().contains(QStringLiteral("the sound kept is")));
    }

    // Children saved by the offspring save ask nothing at close; the
    // keepers still do.
    void saveOffspring_leavesOnlyTheKeepersToAsk() {
        const std::unique_ptr<Run> run = StartRun(true);
        QVERIFY(run != nullptr);
        run->services.saveAnswers = {InFolder(QStringLiteral("children/saved.an1"))};
        QVERIFY(run->unsaved.SaveOffspring());
        run->services.saveQuestionAnswers = {Answer::Discard};
        QVERIFY(run->unsaved.MayClose());
        QCOMPARE(run->services.questions.size(), 1);
        QVERIFY(run->services.questions.first().contains(QStringLiteral("keepers")));
    }

    // Before Start and after Stop there is no session: nothing to lose,
    // nothing to save.
    void withoutASession_nothingIsLostOrSaved() {
        const std::unique_ptr<Run> run = StartRun(true);
        QVERIFY(run != nullptr);
        run->unsaved.Stop();
        QVERIFY(run->unsaved.MayClose());
        QVERIFY(!run->unsaved.SaveOffspring());
        QVERIFY(run->services.questions.isEmpty());
        QVERIFY(run->services.saveFolders.isEmpty());
    }
};

AN1X_WINDOW_TEST_MAIN(UnsavedWorkTest)
#include "UnsavedWorkTest.moc"
