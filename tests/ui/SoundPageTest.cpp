// The sound page and its offspring map through the real main window: the
// page's text is what `an1x-breed show` prints, the page follows a selection
// in every list and in the keepers window without taking the keyboard, and
// the map places the children, and chooses one, as the user sees it.

#include "ui/soundpage/SoundPage.h"

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "cli/BreedTool.h"
#include "sound/ParameterLookup.h"
#include "sound/ParameterTable.h"
#include "sound/ShowLines.h"
#include "sysex/VoiceDump.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/NativeText.h"
#include "ui/soundpage/OffspringMap.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <sstream>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

const QString kFakePort = QStringLiteral("Fake: synth");
constexpr int kDevice = 3;
constexpr double kTolerance = 1e-6;

QString ShowText(const SoundRecord& sound, const SupplementRecord& supplement) {
    return FromBankText(sound::ShowText({sound, supplement}));
}

// Every parameter of a sound at the `step`th value the synth accepts (at
// its highest when it has fewer), or, when `outside`, just beyond them; a
// name of `letter`s.
SoundCopy SoundAtStep(int step, bool outside, QChar letter) {
    SoundCopy copy;
    sound::MutableSoundView edit(copy.sound, copy.supplement);
    for (const sound::Parameter& parameter : sound::kParameters) {
        if (parameter.kind == sound::Kind::Name) {
            for (std::size_t i = 0; i < parameter.size; ++i)
                edit.At(parameter.offset + i) = static_cast<Byte>(letter.unicode());
        } else if (parameter.kind == sound::Kind::Points) {
            for (std::size_t i = 0; i < parameter.size; ++i)
                edit.At(parameter.offset + i) =
                    static_cast<Byte>(std::min<int>(parameter.min + step, parameter.max));
        } else {
            const int largest = parameter.IsPair() ? 0x3fff : 0xff;
            const int value = outside ? std::min(parameter.max + 1 + step, largest)
                                      : std::min<int>(parameter.min + step, parameter.max);
            edit.SetValue(parameter, value);
        }
    }
    return copy;
}

bool Near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < kTolerance && std::abs(a.y() - b.y()) < kTolerance;
}

} // namespace

class SoundPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString redBank;
    QString blueBank;

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<TfrmMain> window;

    template <typename Widget> Widget* Get(const char* name) {
        return Child<Widget>(*window, name);
    }
    QListWidget* List(int number) {
        return Get<QListWidget>(qPrintable(QStringLiteral("ListBox%1").arg(number)));
    }
    QAction* Item(const char* name) { return Get<QAction>(name); }
    TfrmSound* Page() { return window->findChild<TfrmSound*>(); }
    TfrmKeepers* Keepers() { return window->findChild<TfrmKeepers*>(); }
    const BreedingSession& Session() { return *window->Session(); }

    void Load(const char* button, const QString& path) {
        services->openAnswers.append(path);
        Click(Get<QPushButton>(button));
    }

    // Both banks, sound 4 of the first and 9 of the second, and a run.
    void Breed() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        ClickRow(List(1), 4);
        ClickRow(List(2), 9);
        Click(Get<QPushButton>("btnDoIt"));
        QVERIFY(Session().Generated());
    }

    // Ctrl+I where the keyboard is, as a user opens the page.
    void OpenPage() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(Page() != nullptr);
        QTRY_VERIFY(Page()->isVisible());
    }

    static bool Activate(QWidget* other) {
        QApplication::setActiveWindow(other);
        return QTest::qWaitForWindowActive(other);
    }

    QString NameAt(BankList list, int position) {
        const int slot = Session().SlotAt(list, position);
        return FromBankText(sound::SoundView(Session().Listed(list)->Sound(slot),
                                             Session().Listed(list)->Supplement(slot))
                                .Name());
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void init() {
        ExceptionBoxes().clear();
        services = std::make_unique<FakeServices>();
        window = std::make_unique<TfrmMain>(*services);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(window->Session() != nullptr);
    }

    void cleanup() {
        window.reset();
        services.reset();
        QVERIFY2(ExceptionBoxes().isEmpty() || QTest::currentTestFailed(),
                 qPrintable(ExceptionBoxes().join(QLatin1Char('\n'))));
    }

    // Ctrl+C on the page, and its copy button, give exactly the lines that
    // `an1x-breed show` prints for the same sound of the same file.
    void copy_givesTheLinesOfAn1xBreedShow() {
        Load("Button1", redBank);
        ClickRow(List(1), 5);
        OpenPage();
        QCOMPARE(Page()->windowTitle(), QStringLiteral("Sound \u2014 r005rrrrrr"));
        QVERIFY(Activate(Page()));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Page(), Qt::Key_C, Qt::ControlModifier);
        std::ostringstream out;
        std::ostringstream err;
        QCOMPARE(cli::RunBreedTool({"show", redBank.toStdString(), "6"}, out, err),
                 cli::kExitSuccess);
        const QString shown = QString::fromLatin1(out.str());
        QVERIFY(shown.count(QLatin1Char('\n')) > 300);
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);

        QGuiApplication::clipboard()->clear();
        Click(Child<QPushButton>(*Page(), "btnCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    }

    // The page follows the sound selected last, wherever it was selected,
    // and leaves the keyboard where the user selected it.
    void follows_theSoundSelectedLastAnywhere_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("row");
        QTest::newRow("first list") << QStringLiteral("first") << 11;
        QTest::newRow("second list") << QStringLiteral("second") << 12;
        QTest::newRow("offspring list") << QStringLiteral("offspring") << 13;
        QTest::newRow("keepers window") << QStringLiteral("keepers") << 1;
    }

    void follows_theSoundSelectedLastAnywhere() {
        QFETCH(QString, source);
        QFETCH(int, row);
        Breed();
        Click(Get<QRadioButton>("rbChemical"));
        Click(Get<QPushButton>("ButtonDisperse2"));
        for (const int kept : {20, 30, 40}) {
            ClickRow(List(1), kept);
            QTest::keyClick(List(1), Qt::Key_K, Qt::ControlModifier);
        }
        QTest::keyClick(List(1), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(Keepers() != nullptr && Keepers()->isVisible());
        QVERIFY(Activate(window.get()));
        List(3)->setFocus();
        OpenPage();

        // The selection is made by keyboard, in the window it belongs to.
        QWidget* owner =
            source == QStringLiteral("keepers") ? static_cast<QWidget*>(Keepers()) : window.get();
        QVERIFY(Activate(owner));
        QListWidget* list = source == QStringLiteral("first")    ? List(1)
                            : source == QStringLiteral("second") ? List(2)
                            : source == QStringLiteral("offspring")
                                ? List(3)
                                : Child<QListWidget>(*Keepers(), "ListBoxKeepers");
        list->setFocus();
        list->setCurrentRow(row - 1);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(SelectedRow(list), row);

        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(QApplication::activeWindow(), owner);
        const std::optional<ShownSound>& shown = Page()->Shown();
        QVERIFY(shown.has_value());
        if (source == QStringLiteral("keepers")) {
            const KeptSound& kept = Session().GetKeepers().At(static_cast<std::size_t>(row));
            QCOMPARE(Page()->Text(), ShowText(kept.sound, kept.supplement));
            QCOMPARE(shown->name, QStringLiteral("r030rrrrrr"));
            QVERIFY(shown->parents.empty());
            return;
        }
        const BankList shownList = source == QStringLiteral("first")    ? BankList::First
                                   : source == QStringLiteral("second") ? BankList::Second
                                                                        : BankList::Offspring;
        const int slot = Session().SlotAt(shownList, row);
        const CAN1xEditDoc& bank = *Session().Listed(shownList);
        QCOMPARE(Page()->Text(), ShowText(bank.Sound(slot), bank.Supplement(slot)));
        QCOMPARE(Page()->windowTitle(),
                 QStringLiteral("Sound \u2014 %1").arg(NameAt(shownList, row)));
        if (shownList == BankList::Offspring) {
            // Bred before Chemical Warfare was chosen: one pair for all.
            QCOMPARE(shown->parentNames,
                     (QStringList{QStringLiteral("r004rrrrrr"), QStringLiteral("b009bbbbbb")}));
            QCOMPARE(Page()->Map().Selected(), row);
        } else {
            QVERIFY(shown->parents.empty());
        }
    }

    // At 0 % every child is a copy of its first parent, and the map puts
    // each dot on parent 1's mark.
    void map_placesAChildEqualToItsFirstParentOnIt() {
        services->amountAnswers.append(0);
        Item("AmountOther1")->trigger();
        Click(Get<QCheckBox>("chkbPitch"));
        QVERIFY(!Get<QCheckBox>("chkbPitch")->isChecked());
        Breed();
        OpenPage();
        const OffspringMap& map = Page()->Map();
        QCOMPARE(map.Count(), 128);
        QVERIFY(map.Crossing());
        for (int child = 0; child < map.Count(); ++child)
            QVERIFY2(Near(map.DotCentre(child), map.ParentCentre(1)),
                     qPrintable(QStringLiteral("child %1").arg(child + 1)));
        QVERIFY(!Near(map.ParentCentre(1), map.ParentCentre(2)));
    }

    // A child halfway from parent 1 to parent 2 stands halfway between their
    // marks; one equal to parent 2 on parent 2's; one off the way above it.
    void map_placesAHalfwayChildHalfwayBetweenTheParents() {
        OffspringMap map;
        map.resize(map.sizeHint());
        map.ShowChildren({{{0.5, 0}, false, QStringLiteral("half")},
                          {{1, 0}, false, QStringLiteral("like 2")},
                          {{0.5, 0.2}, true, QStringLiteral("off")}},
                         true);
        const QPointF half = (map.ParentCentre(1) + map.ParentCentre(2)) / 2;
        QVERIFY(Near(map.DotCentre(0), half));
        QVERIFY(Near(map.DotCentre(1), map.ParentCentre(2)));
        QCOMPARE(map.DotCentre(2).x(), half.x());
        QVERIFY(map.DotCentre(2).y() < half.y() - 1);
    }

    // Arrow keys and clicks on the map select the child in the offspring
    // list, which auditions it, and the page shows it; the keyboard stays
    // on the map.
    void map_choosesTheChildInTheOffspringList() {
        services->storedMidi = {kFakePort, kDevice, 0};
        Item("Audition1")->trigger();
        QVERIFY(Item("Audition1")->isChecked());
        Breed();
        OpenPage();
        OffspringMap& map = Page()->Map();
        QTRY_COMPARE(QApplication::focusWidget(), &map);

        const std::size_t before = services->fakeMidi.sent.size();
        QTest::keyClick(&map, Qt::Key_Right);
        const int first = SelectedRow(List(3));
        QCOMPARE(first, 0);
        QCOMPARE(map.Selected(), first);
        QTRY_COMPARE(services->fakeMidi.sent.size(), before + 4);
        // The next dot to the right, or to the left from the rightmost one.
        QTest::keyClick(&map, Qt::Key_Right);
        const bool rightmost = SelectedRow(List(3)) == first;
        if (rightmost)
            QTest::keyClick(&map, Qt::Key_Left);
        const int second = SelectedRow(List(3));
        QVERIFY(second != first);
        QCOMPARE(map.DotCentre(second).x() > map.DotCentre(first).x(), !rightmost);
        QCOMPARE(Page()->windowTitle(),
                 QStringLiteral("Sound \u2014 %1").arg(NameAt(BankList::Offspring, second)));
        QCOMPARE(QApplication::focusWidget(), &map);

        QTRY_COMPARE(services->fakeMidi.sent.size(), before + 8);
        // A dot that stands apart from the one selected.
        int clicked = 0;
        while (map.ChildAt(map.DotCentre(clicked)) != clicked || clicked == second)
            ++clicked;
        QTest::mouseClick(&map, Qt::LeftButton, {}, map.DotCentre(clicked).toPoint());
        QCOMPARE(SelectedRow(List(3)), clicked);
        QCOMPARE(map.Selected(), clicked);
        const CAN1xEditDoc& children = *Session().Listed(BankList::Offspring);
        QTRY_COMPARE(services->fakeMidi.sent.size(), before + 12);
        std::vector<std::vector<std::uint8_t>> last;
        for (std::size_t i = before + 8; i < before + 12; ++i)
            last.push_back(services->fakeMidi.sent[i].bytes);
        std::string reason;
        const std::optional<sysex::Dump> dump =
            sysex::EditBufferDump(children, clicked, kDevice, reason);
        QVERIFY(dump && last == dump->messages);
    }

    // Every value the table can show fits its column, marked as differing
    // from the parent or not, inside the synth's range or beyond it
    // ("-12 semitones", "sync+FM ..." whole), and the parameters' names fit
    // theirs.
    void columns_fitEveryValueTheyCanShow() {
        TfrmSound page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto& table = *Child<QTableView>(page, "TableParameters");
        const QAbstractItemModel& model = *table.model();
        QStyleOptionViewItem option;
        option.initFrom(&table);
        option.font = table.font();
        option.widget = &table;
        QAbstractItemDelegate& delegate = *table.itemDelegate();
        QStringList seen;
        for (const bool outside : {false, true})
            for (int step = 0; step < 256; step += outside ? 64 : 1) {
                const QChar letter = QLatin1Char(step % 2 == 0 ? 'W' : 'M');
                ShownSound shown;
                shown.name = QStringLiteral("test");
                shown.sound = SoundAtStep(step, outside, letter);
                // A first parent that differs everywhere marks every value.
                shown.parents = {SoundAtStep(step + 1, !outside, QLatin1Char('i')), shown.sound};
                shown.parentNames = {QStringLiteral("one"), QStringLiteral("two")};
                page.ShowSound(shown);
                for (int row = 0; row < model.rowCount(); ++row)
                    for (int column = 0; column < model.columnCount(); ++column) {
                        const QModelIndex index = model.index(row, column);
                        if (table.columnSpan(row, column) > 1)
                            continue;
                        const int needed = delegate.sizeHint(option, index).width();
                        QVERIFY2(needed <= table.columnWidth(column),
                                 qPrintable(QStringLiteral("\"%1\" in column %2: %3 > %4")
                                                .arg(index.data().toString())
                                                .arg(column)
                                                .arg(needed)
                                                .arg(table.columnWidth(column))));
                        if (step == 0 && row > 0 && column == ParameterModel::kScene1)
                            seen.append(index.data().toString());
                    }
            }
        QVERIFY(!seen.isEmpty());
    }

    // A check in a parameter's own value cell, or the table's context menu,
    // locks it for the next runs; the checks follow the session's options;
    // a set of locks is saved by name and loaded again.
    void locks_areCheckedInTheTableSavedAndLoadedByName() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        ClickRow(List(1), 4);
        List(1)->setFocus();
        OpenPage();
        auto& table = *Child<QTableView>(*Page(), "TableParameters");
        QAbstractItemModel& model = *table.model();
        const auto& model_ = static_cast<const ParameterModel&>(model);
        const sound::Parameter& cutoff = sound::KnownParameter("VCF Cutoff", sound::Scene::Second);
        const sound::Parameter& tempo = sound::KnownParameter("Tempo");
        int cutoffRow = -1;
        int tempoRow = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model_.LockedBy(model.index(row, ParameterModel::kScene2)) == &cutoff)
                cutoffRow = row;
            if (model_.LockedBy(model.index(row, ParameterModel::kScene1)) == &tempo)
                tempoRow = row;
        }
        QVERIFY(cutoffRow >= 0 && tempoRow >= 0);
        const QModelIndex cutoffCell = model.index(cutoffRow, ParameterModel::kScene2);
        QVERIFY(model.flags(cutoffCell) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(cutoffRow, ParameterModel::kName)) &
                  Qt::ItemIsUserCheckable));
        // By keyboard: the cell current, then Space.
        table.setFocus();
        table.setCurrentIndex(cutoffCell);
        QTest::keyClick(&table, Qt::Key_Space);
        QTRY_VERIFY(Session().Options().Locks(cutoff));
        QCOMPARE(cutoffCell.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        // By the context menu, on the common parameter's row.
        table.setCurrentIndex(model.index(tempoRow, ParameterModel::kName));
        QAction* lock = nullptr;
        for (QAction* item : table.actions())
            if (item->text() == QStringLiteral("&Lock this parameter"))
                lock = item;
        QVERIFY(lock != nullptr && lock->isEnabled() && !lock->isChecked());
        lock->trigger();
        QVERIFY(Session().Options().Locks(tempo));
        QCOMPARE(Session().Options().Locked().count(), std::size_t{2});
        QVERIFY(
            Get<QLabel>("LabelSteering")->text().contains(QStringLiteral("2 locked parameters")));

        // A Generate keeps them the first parent's.
        Click(Get<QPushButton>("btnDoIt"));
        const CAN1xEditDoc& children = *Session().Listed(BankList::Offspring);
        const SoundCopy parent = Session().Origins()->FirstParent(0);
        for (int child = 0; child < 128; ++child) {
            const sound::SoundView view(children.Sound(child), children.Supplement(child));
            const sound::SoundView first(parent.sound, parent.supplement);
            QCOMPARE(view.Value(cutoff), first.Value(cutoff));
        }

        services->lockSetAnswers = {QStringLiteral("Filter/Tempo")};
        for (QAction* item : table.actions())
            if (item->text() == QStringLiteral("&Save locks..."))
                item->trigger();
        QCOMPARE(services->storedLockSets,
                 (QMap<QString, QString>{{QStringLiteral("Filter-Tempo"),
                                          QStringLiteral("Tempo,Scene 2 VCF Cutoff")}}));
        for (QAction* item : table.actions())
            if (item->text() == QStringLiteral("&Unlock all"))
                item->trigger();
        QVERIFY(Session().Options().Locked().none());
        QCOMPARE(cutoffCell.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        services->lockSetAnswers = {QStringLiteral("Filter-Tempo")};
        for (QAction* item : table.actions())
            if (item->text() == QStringLiteral("L&oad locks..."))
                item->trigger();
        QCOMPARE(services->lockSetsOffered.last(), QStringList{QStringLiteral("Filter-Tempo")});
        QVERIFY(Session().Options().Locks(cutoff) && Session().Options().Locks(tempo));
        QCOMPARE(cutoffCell.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    }

    // After Ctrl+M the page shows what its map shows, the mutations' parent
    // and then a child beside it, even when the second list had the last
    // selection.
    void mutate_showsTheMutationsParentNotTheSecondListsSound() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        ClickRow(List(1), 6);
        ClickRow(List(2), 11);
        OpenPage();
        QCOMPARE(Page()->Shown()->name, QStringLiteral("b011bbbbbb"));
        QVERIFY(Activate(window.get()));
        QTest::keyClick(List(2), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(Session().Generated());
        // The page follows the session a moment later.
        QTRY_COMPARE(Page()->Map().Count(), 128);
        QVERIFY(!Page()->Map().Crossing());
        QTRY_VERIFY(Page()->Shown().has_value() &&
                    Page()->Shown()->name == QStringLiteral("r006rrrrrr"));
        QVERIFY(Page()->Shown()->parents.empty());
        const CAN1xEditDoc& first = *Session().Listed(BankList::First);
        const int parentSlot = Session().SlotAt(BankList::First, 6);
        QCOMPARE(Page()->Text(), ShowText(first.Sound(parentSlot), first.Supplement(parentSlot)));

        // A child chosen on the map stands beside that parent.
        QVERIFY(Activate(Page()));
        Page()->Map().setFocus();
        QTest::keyClick(&Page()->Map(), Qt::Key_Right);
        QTRY_VERIFY(SelectedRow(List(3)) >= 0);
        const int child = SelectedRow(List(3));
        const CAN1xEditDoc& children = *Session().Listed(BankList::Offspring);
        const int childSlot = Session().SlotAt(BankList::Offspring, child);
        QTRY_COMPARE(Page()->Text(),
                     ShowText(children.Sound(childSlot), children.Supplement(childSlot)));
        QCOMPARE(Page()->Shown()->parentNames, QStringList{QStringLiteral("r006rrrrrr")});
    }

    // Esc hides the page; Ctrl+I shows it again with what is selected now,
    // and Undo of the run empties the map.
    void escape_hidesThePageAndCtrlIShowsItAgain() {
        Breed();
        ClickRow(List(3), 2);
        OpenPage();
        QVERIFY(Activate(Page()));
        QTest::keyClick(Page(), Qt::Key_Escape);
        QVERIFY(!Page()->isVisible());
        QVERIFY(Activate(window.get()));
        ClickRow(List(2), 17);
        List(2)->setFocus();
        OpenPage();
        QCOMPARE(Page()->Shown()->name, QStringLiteral("b017bbbbbb"));
        QCOMPARE(Page()->Map().Count(), 128);
        QVERIFY(Activate(window.get()));
        QTest::keyClick(List(2), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(Page()->Map().Count(), 0);
    }
};

AN1X_WINDOW_TEST_MAIN(SoundPageTest)
#include "SoundPageTest.moc"
