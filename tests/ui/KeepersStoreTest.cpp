// The keepers' file in the user's data folder: what one run keeps, the next
// reads back; a file that cannot be read is set aside, never written over,
// and told once; a write that fails is told once.

#include "ui/keepers/KeepersStore.h"

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "breeding/keepers/KeepersFile.h"
#include "breeding/session/BreedingSession.h"
#include "ui/shared/NativeText.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the store holds; nothing when it cannot be read.
Keepers StoredKeepers(const QString& path) {
    std::string reason;
    const std::optional<KeepersRead> read = ReadKeepersFile(ToFileSystemPath(path), reason);
    return read ? read->keepers : Keepers();
}

// Why the store could not be written, or an empty string when it was.
std::string WriteFailure(const QString& path, const Keepers& keepers) {
    std::string reason;
    return WriteKeepersFile(ToFileSystemPath(path), keepers, reason) ? std::string() : reason;
}

} // namespace

class KeepersStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString redBank;
    QString storePath;

    // One run of the program: its session, services and store.
    struct Run {
        FakeServices services;
        BreedingSession session;
        KeepersStore store;

        explicit Run(const QString& path) : store(session, services, nullptr, path) {}
    };

    std::unique_ptr<Run> StartRun(const QString& path) {
        auto run = std::make_unique<Run>(path);
        run->store.Start();
        std::string reason;
        if (!run->session.LoadBank(BankList::First, ToFileSystemPath(redBank), reason))
            return nullptr;
        return run;
    }

    static bool Keep(Run& run, int position) {
        run.session.Select(BankList::First, position);
        return run.session.KeepSelected(BankList::First);
    }

    // What the run has stored so far.
    static Keepers Stored(Run& run) {
        run.store.Flush();
        return StoredKeepers(run.store.Path());
    }

    // Every name an unreadable file could be moved to is taken.
    void TakeEveryAsideName() const {
        QVERIFY(WriteBytes(storePath + QStringLiteral(".unreadable"), {}));
        for (int n = 2; n <= 100; ++n)
            QVERIFY(WriteBytes(storePath + QStringLiteral(".unreadable-%1").arg(n), {}));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder.isValid());
    }

    void init() {
        storePath = QDir(folder.path()).filePath(QStringLiteral("data/keepers.an1k"));
        QDir(folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
    }

    // The program's own file lies in the data folder, which tests keep apart.
    void storesInTheDataFolder() {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(KeepersStore::DefaultPath(), QDir(data).filePath(QStringLiteral("keepers.an1k")));
    }

    // Every change is stored at once, undo and redo included; the next run
    // starts with the keepers the last one ended with.
    void restartReadsBackWhatWasKept() {
        {
            const std::unique_ptr<Run> run = StartRun(storePath);
            QVERIFY(run);
            QVERIFY(run->session.GetKeepers().Empty());
            for (const int position : {4, 9, 2})
                QVERIFY(Keep(*run, position));
            QCOMPARE(Stored(*run), run->session.GetKeepers());
            QVERIFY(run->session.MoveKeeper(2, 0));
            QVERIFY(run->session.RemoveKeeper(1));
            QCOMPARE(Stored(*run), run->session.GetKeepers());
            QVERIFY(run->session.Undo());
            QCOMPARE(Stored(*run).Size(), std::size_t{3});
            QVERIFY(run->session.Redo());
            QCOMPARE(Stored(*run), run->session.GetKeepers());
            QVERIFY(run->services.messages.isEmpty());
        }
        const std::unique_ptr<Run> next = StartRun(storePath);
        QVERIFY(next);
        QCOMPARE(next->session.GetKeepers(), StoredKeepers(storePath));
        QCOMPARE(next->session.GetKeepers().Size(), std::size_t{2});
        QVERIFY(next->services.messages.isEmpty());
        // Read back, not a step: the only step is the bank's load.
        QCOMPARE(next->session.UndoDepth(), std::size_t{1});
    }

    // A file that is there but cannot be read is moved aside and told once,
    // naming where it went and why; the keepers start empty and are stored
    // anew, and the unreadable bytes stay as they were.
    void unreadableFileIsSetAsideAndToldOnce() {
        QVERIFY(QDir().mkpath(QFileInfo(storePath).path()));
        const QByteArray damaged("AN1xKEEP\x01\x05 and then it ends");
        QVERIFY(WriteBytes(storePath, damaged));

        const std::unique_ptr<Run> run = StartRun(storePath);
        QVERIFY(run);
        const QString aside = storePath + QStringLiteral(".unreadable");
        QCOMPARE(run->services.messages.size(), 1);
        const QString& told = run->services.messages.first();
        QVERIFY2(told.contains(QDir::toNativeSeparators(aside)), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("cannot be read")), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("ends inside")), qPrintable(told));
        QVERIFY(run->session.GetKeepers().Empty());
        QCOMPARE(FileBytes(aside), damaged);

        QVERIFY(Keep(*run, 6));
        QVERIFY(Keep(*run, 7));
        QCOMPARE(Stored(*run), run->session.GetKeepers());
        QCOMPARE(FileBytes(aside), damaged);
        QCOMPARE(run->services.messages.size(), 1);
    }

    // When not even a new name can be found for it, the unreadable file is
    // left exactly as it is and nothing is stored in this run.
    void unreadableFileThatCannotBeMovedIsLeftAlone() {
        QVERIFY(QDir().mkpath(QFileInfo(storePath).path()));
        const QByteArray damaged("not keepers at all");
        QVERIFY(WriteBytes(storePath, damaged));
        TakeEveryAsideName();

        const std::unique_ptr<Run> run = StartRun(storePath);
        QVERIFY(run);
        QCOMPARE(run->services.messages.size(), 1);
        QVERIFY(run->services.messages.first().contains(QLatin1String("not stored")));
        QVERIFY(Keep(*run, 1));
        QVERIFY(run->session.Undo());
        run->store.Flush();
        QCOMPARE(FileBytes(storePath), damaged);
        QCOMPARE(run->services.messages.size(), 1);
    }

    // Another copy of the program writes the same file: a keep here is made
    // to what the file holds, and the session takes over the other copy's
    // keepers, at the next change or as soon as the file changes. A keep
    // that finds the keepers filled by the other copy is told.
    void anotherCopysKeepersAreKeptAndFollowed() {
        const std::unique_ptr<Run> run = StartRun(storePath);
        QVERIFY(run);
        const std::unique_ptr<CAN1xEditDoc> red = ReadBank(redBank);
        QVERIFY(red);
        Keepers theirs;
        QVERIFY(theirs.Add(*red, 100));
        QCOMPARE(WriteFailure(storePath, theirs), std::string());

        QVERIFY(Keep(*run, 5));
        QCOMPARE(Stored(*run).Size(), std::size_t{2});
        QCOMPARE(run->session.GetKeepers(), StoredKeepers(storePath));
        QCOMPARE(run->session.GetKeepers().At(0), SlotOf(*red, 100));
        QVERIFY(run->store.Stored());

        // The other copy keeps one more: the session follows by itself, and
        // undo here takes back only the keep made here.
        theirs = StoredKeepers(storePath);
        QVERIFY(theirs.Add(*red, 101));
        QCOMPARE(WriteFailure(storePath, theirs), std::string());
        QTRY_COMPARE(run->session.GetKeepers().Size(), std::size_t{3});
        QVERIFY(run->session.Undo());
        const Keepers left = Stored(*run);
        QCOMPARE(left.Size(), std::size_t{2});
        QCOMPARE(left.At(0), SlotOf(*red, 100));
        QCOMPARE(left.At(1), SlotOf(*red, 101));

        // Filled by the other copy before this one saw it: of two keeps,
        // one finds room.
        std::vector<KeptSound> full;
        for (int slot = 0; slot < 127; ++slot)
            full.push_back(SlotOf(*red, slot));
        QCOMPARE(WriteFailure(storePath, Keepers::Restore(theirs.SharedBase(), full)),
                 std::string());
        QVERIFY(Keep(*run, 7));
        QVERIFY(Keep(*run, 8));
        run->store.Flush();
        QCOMPARE(run->session.GetKeepers().Size(), Keepers::kCapacity);
        QCOMPARE(StoredKeepers(storePath), run->session.GetKeepers());
        QCOMPARE(run->services.messages.size(), 1);
        QVERIFY2(
            run->services.messages.first().contains(QLatin1String("1 of the sounds kept here")),
            qPrintable(run->services.messages.first()));
    }

    // What happens to the file, rather than what another copy does to the
    // keepers in it, never takes away the keepers a copy shows: a file
    // deleted or damaged while the copy runs gets them back (a damaged one
    // set aside first, as at start), and the user is told: of a deletion
    // once, of each file set aside with its new name.
    void lostFileGetsTheKeepersBack_data() {
        QTest::addColumn<bool>("damage");
        QTest::addColumn<bool>("keepAtOnce");
        QTest::addColumn<QStringList>("told");
        const QStringList deleted{QStringLiteral("has been deleted")};
        const QStringList damaged{QStringLiteral("kept as %1.unreadable."),
                                  QStringLiteral("kept as %1.unreadable-2.")};
        QTest::newRow("deleted") << false << false << deleted;
        QTest::newRow("deleted, then a keep") << false << true << deleted;
        QTest::newRow("damaged") << true << false << damaged;
        QTest::newRow("damaged, then a keep") << true << true << damaged;
    }

    void lostFileGetsTheKeepersBack() {
        QFETCH(bool, damage);
        QFETCH(bool, keepAtOnce);
        QFETCH(QStringList, told);
        const QByteArray damaged("AN1xKEEP\x01\x05 and then it ends");
        const std::unique_ptr<Run> run = StartRun(storePath);
        QVERIFY(run);
        for (const int row : {3, 4, 5})
            QVERIFY(Keep(*run, row));
        QCOMPARE(Stored(*run).Size(), std::size_t{3});

        for (int time = 0; time < 2; ++time) {
            QVERIFY(damage ? WriteBytes(storePath, damaged) : QFile::remove(storePath));
            // A keep before the copy has seen what happened meets the lost file.
            if (keepAtOnce)
                QVERIFY(Keep(*run, 10 + time));
            const std::size_t shown = 3 + (keepAtOnce ? time + 1 : 0);
            QTRY_COMPARE(StoredKeepers(storePath).Size(), shown);
            run->store.Flush();
            QCOMPARE(run->session.GetKeepers().Size(), shown);
            QCOMPARE(StoredKeepers(storePath), run->session.GetKeepers());
            QVERIFY(run->store.Stored());
        }
        if (damage)
            QCOMPARE(FileBytes(storePath + QStringLiteral(".unreadable-2")), damaged);
        QCOMPARE(run->services.messages.size(), told.size());
        for (qsizetype i = 0; i < told.size(); ++i) {
            const QString& message = run->services.messages.at(i);
            QVERIFY2(message.contains(told.at(i).arg(QDir::toNativeSeparators(storePath))),
                     qPrintable(message));
            QVERIFY2(message.contains(QLatin1String("stored in it again")), qPrintable(message));
        }

        // Keeping goes on as before.
        const std::size_t before = run->session.GetKeepers().Size();
        QVERIFY(Keep(*run, 6));
        QCOMPARE(Stored(*run).Size(), before + 1);
    }

    // A second copy that finds the file unreadable sets it aside and starts
    // with no keepers; its first keep writes a new file. The first copy,
    // which had not looked at the file meanwhile, keeps what it shows and
    // adds it to the new file, so both copies show both copies' keepers.
    void anotherCopySettingTheFileAsideTakesNothingAway() {
        const std::unique_ptr<Run> first = StartRun(storePath);
        QVERIFY(first);
        for (const int row : {3, 4, 5})
            QVERIFY(Keep(*first, row));
        QCOMPARE(Stored(*first).Size(), std::size_t{3});
        const QByteArray damaged("AN1xKEEP\x01\x05 and then it ends");
        QVERIFY(WriteBytes(storePath, damaged));

        const std::unique_ptr<Run> second = StartRun(storePath);
        QVERIFY(second);
        QCOMPARE(second->services.messages.size(), 1);
        QVERIFY(second->session.GetKeepers().Empty());
        QVERIFY(Keep(*second, 9));
        QCOMPARE(Stored(*second).Size(), std::size_t{1});

        QTRY_COMPARE(first->session.GetKeepers().Size(), std::size_t{4});
        first->store.Flush();
        QCOMPARE(StoredKeepers(storePath), first->session.GetKeepers());
        QTRY_COMPARE(second->session.GetKeepers(), first->session.GetKeepers());
        QCOMPARE(FileBytes(storePath + QStringLiteral(".unreadable")), damaged);
        QCOMPARE(first->services.messages.size(), 1);
        const QString& told = first->services.messages.first();
        QVERIFY2(told.contains(QLatin1String("Another copy")), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(storePath + QStringLiteral(".unreadable"))),
                 qPrintable(told));
    }

    // Two copies running when the file is damaged: one sets it aside and
    // puts the keepers back in one step, under the lock; the other finds
    // the file good again. Neither says the keepers cannot be stored, the
    // file set aside is named once by each that tells of it, and a later
    // deletion is told as a deletion, with no word of that file again.
    void twoCopiesMeetingADamagedFileEachSayWhatIsTrueOnce() {
        const std::unique_ptr<Run> first = StartRun(storePath);
        const std::unique_ptr<Run> second = StartRun(storePath);
        QVERIFY(first && second);
        for (const int row : {3, 4})
            QVERIFY(Keep(*first, row));
        QCOMPARE(Stored(*first).Size(), std::size_t{2});
        QTRY_COMPARE(second->session.GetKeepers(), first->session.GetKeepers());
        const Keepers kept = first->session.GetKeepers();
        const auto settled = [&] {
            first->store.Flush();
            second->store.Flush();
            return first->store.Stored() && second->store.Stored() &&
                   StoredKeepers(storePath) == kept && first->session.GetKeepers() == kept &&
                   second->session.GetKeepers() == kept;
        };

        QVERIFY(WriteBytes(storePath, "AN1xKEEP\x01\x05 and then it ends"));
        QTRY_VERIFY(QFile::exists(storePath + QStringLiteral(".unreadable")) && settled());
        QVERIFY(!QFile::exists(storePath + QStringLiteral(".unreadable-2")));
        const QString aside = QDir::toNativeSeparators(storePath + QStringLiteral(".unreadable"));
        int setAsideTold = 0;
        for (const Run* run : {first.get(), second.get()}) {
            for (const QString& message : run->services.messages) {
                QVERIFY2(!message.contains(QLatin1String("cannot be stored")), qPrintable(message));
                QVERIFY2(message.contains(aside), qPrintable(message));
                setAsideTold += message.contains(QLatin1String("It has been kept as")) ? 1 : 0;
            }
            QVERIFY(run->services.messages.size() <= 1);
        }
        QCOMPARE(setAsideTold, 1);

        first->services.messages.clear();
        second->services.messages.clear();
        QVERIFY(QFile::remove(storePath));
        QTRY_VERIFY(QFile::exists(storePath) && settled());
        int deletionTold = 0;
        for (const Run* run : {first.get(), second.get()}) {
            for (const QString& message : run->services.messages) {
                QVERIFY2(message.contains(QLatin1String("has been deleted")), qPrintable(message));
                ++deletionTold;
            }
            QVERIFY(run->services.messages.size() <= 1);
        }
        QVERIFY(deletionTold >= 1);
    }

    // A failed write is told once, after the keep is done, not at every
    // keep; the next change tries again, and a failure after a success is
    // told again.
    void failedWriteIsToldOnce() {
        // A file where the data folder should be: nothing can be stored.
        const QString blocker = QDir(folder.path()).filePath(QStringLiteral("data"));
        QVERIFY(WriteBytes(blocker, "in the way"));

        const std::unique_ptr<Run> run = StartRun(storePath);
        QVERIFY(run);
        QVERIFY(run->services.messages.isEmpty());
        QVERIFY(Keep(*run, 1));
        QVERIFY(run->services.messages.isEmpty());
        QTRY_COMPARE(run->services.messages.size(), 1);
        QVERIFY(run->services.messages.first().contains(QDir::toNativeSeparators(storePath)));
        QVERIFY(!run->store.Stored());
        QVERIFY(Keep(*run, 2));
        QVERIFY(run->session.Undo());
        run->store.Flush();
        QCoreApplication::processEvents();
        QCOMPARE(run->services.messages.size(), 1);

        // The way clear again: the next change stores all that is kept.
        QVERIFY(QFile::remove(blocker));
        QVERIFY(run->session.Redo());
        QCOMPARE(Stored(*run), run->session.GetKeepers());
        QCOMPARE(run->session.GetKeepers().Size(), std::size_t{2});
        QVERIFY(run->store.Stored());

        // A folder in the file's place, which cannot be set aside either,
        // fails the write once more.
        QVERIFY(QFile::remove(storePath));
        QVERIFY(QDir().mkpath(storePath));
        TakeEveryAsideName();
        QVERIFY(Keep(*run, 3));
        QTRY_COMPARE(run->services.messages.size(), 2);
    }
};

AN1X_WINDOW_TEST_MAIN(KeepersStoreTest)
#include "KeepersStoreTest.moc"
