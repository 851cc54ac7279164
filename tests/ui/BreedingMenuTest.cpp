// The main window's "&Breeding" menu through the real window and the real
// session: its items and shortcuts, undo and redo of every undoable action
// as the user sees them, and the keyboard flow of a breeding loop compared
// with the same actions done on the session directly.

#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "breeding/session/BreedingSession.h"

#include <QAction>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <array>
#include <functional>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

constexpr int kSlots = 128;

// Every item whose enabled state the user sees change with the session.
// ("Show kee&pers..." is not among them: the keepers window opens, empty or
// not, from set-up on.)
const char* const kItems[] = {
    "Undo1",         "Redo1",           "OffspringAsFirst1", "OffspringAsSecond1",
    "KeepSelected1", "KeepersAsFirst1", "KeepersAsSecond1",  "KeepersAsRound1",
    "SendBank1",     "ExportSysEx1"};

// What the user sees: the three lists with their selections, which items are
// enabled, and the keepers the keepers window shows.
struct Seen {
    // Lists are numbered 1 to 3 in the window and 0 to 2 in these arrays.
    std::array<QStringList, 3> entries;
    std::array<int, 3> selected{};
    // Keyed by the item's object name, and so in alphabetical order when described.
    QMap<QString, bool> enabled;
    QStringList keepers;

    // Compares every member, so a field added here is at once part of each undo and redo check.
    bool operator==(const Seen&) const = default;
};

// Text for failure messages only. It shows each list's size, first entry and selection, not all
// its entries, so two states can differ and still read the same. An empty list gives an empty
// first entry.
QString Describe(const Seen& seen) {
    QStringList parts;
    for (std::size_t list = 0; list < 3; ++list)
        parts.append(QStringLiteral("list %1: %2 entries, first \"%3\", selected %4")
                         .arg(list + 1)
                         .arg(seen.entries[list].size())
                         .arg(seen.entries[list].value(0))
                         .arg(seen.selected[list]));
    QStringList enabled;
    for (auto item = seen.enabled.begin(); item != seen.enabled.end(); ++item)
        if (item.value())
            enabled.append(item.key());
    parts.append(QStringLiteral("enabled: ") + enabled.join(QLatin1Char(' ')));
    parts.append(QStringLiteral("keepers: ") + seen.keepers.join(QLatin1Char(' ')));
    return parts.join(QStringLiteral("; "));
}

// The name is the record's first 10 bytes, taken by length because nothing has to end it. Latin-1
// turns each byte into one character, so names compare byte for byte.
QString SoundName(const SoundRecord& sound) {
    return QString::fromLatin1(reinterpret_cast<const char*>(sound.data()), 10);
}

// A file that cannot be opened reads as empty, and so differs from any file with content.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Works on the window, the services and the folder that the fixture supplies. The session behind
// the window is reached through window->Session(), for checks and for the actions that are done on
// it directly.
class BreedingMenuTest : public MainWindowFixture {
    Q_OBJECT

private:
    // Three banks whose sound names begin with r, b and g, so that a list's entries tell which
    // bank they came from. Green is kept for loads that must visibly replace red or blue.
    QString redBank;
    QString blueBank;
    QString greenBank;

    // Takes the snapshot that the undo test compares. Lists, selections and items are read from
    // the widgets, but the keepers come from the session, so no keepers window has to be open. It
    // changes nothing, so it can be called at any point of a test.
    Seen Look() {
        Seen seen;
        for (int list = 1; list <= 3; ++list) {
            seen.entries[list - 1] = EntryTexts(*List(list));
            seen.selected[list - 1] = SelectedRow(List(list));
        }
        for (const char* name : kItems)
            seen.enabled[QLatin1String(name)] = Item(name)->isEnabled();
        const Keepers& keepers = window->Session()->GetKeepers();
        for (std::size_t i = 0; i < keepers.Size(); ++i)
            seen.keepers.append(SoundName(keepers.At(i).sound));
        return seen;
    }

    // Plays a drag onto the list as two events, enter and then drop, sent to the viewport, which
    // is the widget that receives the mouse in an item view. Both are delivered before sendEvent
    // returns, so the data may live on the stack. The result says only that the drop was accepted,
    // not that the bank is loaded yet.
    bool DropOn(QListWidget* list, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* target = list->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // A state where every action can act: both banks loaded, population 2
    // dispersed, a run, a sound selected in each list and kept from each,
    // and the offspring list focused.
    void SetUpEverything() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        Click(Get<QRadioButton>("rbChemical"));
        Click(Get<QPushButton>("ButtonDisperse2"));
        // The row is chosen before the run because Generate does nothing without a selection in
        // the first list.
        ClickRow(List(1), 7);
        Click(Get<QPushButton>("btnDoIt"));
        ClickRow(List(2), 3);
        // Clicked only after the run, which leaves the offspring list with nothing selected.
        ClickRow(List(3), 5);
        for (int list = 1; list <= 3; ++list) {
            // Ctrl+K keeps from the focused list, so the focus moves before each press. Going from
            // 1 to 3 puts the keepers in list order and ends with the focus on the offspring list.
            List(list)->setFocus();
            // Press holds Ctrl unless told otherwise, so this is Ctrl+K.
            Press(Qt::Key_K);
        }
        // The table below counts on all three: it removes the keeper at index 1 and moves the one
        // at index 2 to the front.
        QCOMPARE(window->Session()->GetKeepers().Size(), std::size_t{3});
    }

public:
    // One row of the undo table: what gets the focus first, then the action.
    struct Action {
        // Also the name of the test row, so a failure tells which action it was.
        const char* name;
        // Object name of the widget to focus. It decides what a key press acts on, and whether the
        // "keep" item is enabled in the snapshot taken before the action.
        const char* focus;
        // Gets the test object as an argument, because the table is static and has no object to
        // capture.
        std::function<void(BreedingMenuTest&)> act;
    };

    // Built once, on first use, and shared by the data function and the test, which pass only an
    // index between them. Being written inside the class, the actions can use its private helpers
    // and banks. Each must change something that Look sees, or its row fails.
    static const std::vector<Action>& Actions() {
        static const std::vector<Action> actions{
            {"load first by dialog", "ListBox3",
             [](BreedingMenuTest& t) { t.Load("Button1", t.greenBank); }},
            {"load second by dialog", "ListBox3",
             [](BreedingMenuTest& t) { t.Load("Button2", t.greenBank); }},
            {"load second by drop", "ListBox3",
             [](BreedingMenuTest& t) {
                 // A failure here returns from this function only; the test goes on, already
                 // marked as failed.
                 QVERIFY(t.DropOn(t.List(2), t.greenBank));
                 // Waits for the first entry of the green bank, as the load need not be done when
                 // the drop returns. Without the wait, the snapshot after the action could still
                 // show the blue bank.
                 QTRY_COMPARE(t.List(2)->item(0)->text(), QStringLiteral("1    g000gggggg"));
             }},
            {"disperse first", "ListBox3",
             [](BreedingMenuTest& t) { Click(t.Get<QPushButton>("ButtonDisperse1")); }},
            {"disperse second", "ListBox3",
             [](BreedingMenuTest& t) { Click(t.Get<QPushButton>("ButtonDisperse2")); }},
            {"generate", "btnDoIt",
             [](BreedingMenuTest& t) { t.Press(Qt::Key_Space, Qt::NoModifier); }},
            {"offspring as first", "btnDoIt", [](BreedingMenuTest& t) { t.Press(Qt::Key_1); }},
            {"offspring as second", "ListBox1", [](BreedingMenuTest& t) { t.Press(Qt::Key_2); }},
            {"keep from first", "ListBox1", [](BreedingMenuTest& t) { t.Press(Qt::Key_K); }},
            {"keep from second", "ListBox2", [](BreedingMenuTest& t) { t.Press(Qt::Key_K); }},
            {"keep from offspring", "ListBox3", [](BreedingMenuTest& t) { t.Press(Qt::Key_K); }},
            {"remove keeper", "ListBox3",
             [](BreedingMenuTest& t) { QVERIFY(t.window->Session()->RemoveKeeper(1)); }},
            {"move keeper", "ListBox3",
             [](BreedingMenuTest& t) { QVERIFY(t.window->Session()->MoveKeeper(2, 0)); }},
            {"keepers as first", "ListBox3",
             [](BreedingMenuTest& t) { t.Item("KeepersAsFirst1")->trigger(); }},
            {"keepers as second", "ListBox2",
             [](BreedingMenuTest& t) { t.Item("KeepersAsSecond1")->trigger(); }},
            {"keepers as a round", "ListBox1",
             [](BreedingMenuTest& t) { t.Item("KeepersAsRound1")->trigger(); }},
        };
        return actions;
    }

private slots:
    void initTestCase() {
        // The banks are written once and only read afterwards, so every test can share them; what
        // a test saves goes to files of other names.
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
        greenBank = WriteBank(folder, QStringLiteral("green.an1"), LetterNames('g'));
    }

    void menu_standsBeforeMidiWithItsItemsAndShortcuts() {
        QStringList menus;
        for (const QAction* menu : window->menuBar()->actions())
            menus.append(menu->text());
        // The ampersands are part of the text, so a changed mnemonic fails as well as a changed
        // order.
        QCOMPARE(menus, (QStringList{"&File", "&Breeding", "&MIDI", "&Previews", "&Help"}));
        QStringList items;
        QStringList shortcuts;
        for (const QAction* item : Get<QMenu>("Breeding1")->actions()) {
            // Separators are skipped for both lists, which keeps a label and its shortcut at the
            // same index.
            if (item->isSeparator())
                continue;
            items.append(item->text());
            QStringList keys;
            for (const QKeySequence& key : item->shortcuts())
                keys.append(key.toString());
            // An item without a shortcut adds an empty string, so the two lists stay equally long.
            shortcuts.append(keys.join(QStringLiteral(" and ")));
        }
        // No two of these labels share a mnemonic letter. A new item needs a free letter, or goes
        // without one as the three "Use keepers" items do.
        QCOMPARE(items, (QStringList{"&Undo",
                                     "&Redo",
                                     "Use offspring as &first bank",
                                     "Use offspring as &second bank",
                                     "&Keep selected sound",
                                     "Show kee&pers...",
                                     "Show s&ound...",
                                     "Use keepers as first bank",
                                     "Use keepers as second bank",
                                     "Use keepers as a round to climb from",
                                     "&Mutate first sound",
                                     "Mark as pick &A",
                                     "Mark as pick &B",
                                     "Mark as pick &C",
                                     "C&lear pick",
                                     "Mark to &drop",
                                     "Cl&imb",
                                     "Re&try",
                                     "Co&nstrict",
                                     "K&eep from first parent",
                                     "Breedin&g amount",
                                     "Cross &whole parameters",
                                     "Mutation strengt&h",
                                     "&Jump size",
                                     "Match a recording b&y ear...",
                                     "Play recording, then nearest"}));
        // Read against the labels above, index by index: Redo has two shortcuts, and the three
        // "Use keepers" items have none. An item added to the menu needs an entry in both lists.
        QCOMPARE(shortcuts, (QStringList{"Ctrl+Z",
                                         "Ctrl+Shift+Z and Ctrl+Y",
                                         "Ctrl+1",
                                         "Ctrl+2",
                                         "Ctrl+K",
                                         "Ctrl+Shift+K",
                                         "Ctrl+I",
                                         "",
                                         "",
                                         "",
                                         "Ctrl+M",
                                         "Ctrl+Shift+A",
                                         "Ctrl+Shift+B",
                                         "Ctrl+Shift+C",
                                         "Ctrl+Shift+X",
                                         "Ctrl+D",
                                         "Ctrl+L",
                                         "Ctrl+R",
                                         "Ctrl+N",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "Ctrl+Shift+T"}));
        // Asked by itself because Mutate1 is not among kItems.
        QVERIFY(!Item("Mutate1")->isEnabled());
        // Nothing can act before a bank is loaded, but the keepers window and
        // the sound page open.
        for (const char* name : kItems)
            QVERIFY2(!Item(name)->isEnabled(), name);
        QVERIFY(Item("ShowKeepers1")->isEnabled());
        QVERIFY(Item("ShowSound1")->isEnabled());
    }

    // Each item is enabled exactly when it can act.
    void items_areEnabledWhenTheyCanAct() {
        // Gives the names in the order of kItems, so the expected lists below must follow that
        // order and not the menu's.
        auto enabled = [this] {
            QStringList names;
            for (const char* name : kItems)
                if (Item(name)->isEnabled())
                    names.append(QLatin1String(name));
            return names;
        };
        Load("Button1", redBank);
        // Loading a bank can be undone, so Undo is on at once. A sound is selected by now, but no
        // list has the focus yet, so there is nothing to keep from.
        QCOMPARE(enabled(), QStringList{"Undo1"});
        List(1)->setFocus();
        QCOMPARE(enabled(), (QStringList{"Undo1", "KeepSelected1"}));
        // Focus alone is not enough: with the selection gone, "keep" goes off again.
        List(1)->clearSelection();
        QCOMPARE(enabled(), QStringList{"Undo1"});
        Load("Button2", blueBank);
        Click(Get<QPushButton>("btnDoIt")); // no selection in list 1: no run
        QCOMPARE(List(3)->count(), 0);
        ClickRow(List(1), 2);
        Click(Get<QPushButton>("btnDoIt"));
        // The run brings four items with it: both uses of the offspring, sending the bank and
        // exporting it.
        QCOMPARE(enabled(), (QStringList{"Undo1", "OffspringAsFirst1", "OffspringAsSecond1",
                                         "KeepSelected1", "SendBank1", "ExportSysEx1"}));
        // The Generate button has the focus; the list focused last was list 1.
        QCOMPARE(QApplication::focusWidget(), Get<QPushButton>("btnDoIt"));
        Press(Qt::Key_K);
        // One keeper is enough to switch on the three items that use keepers.
        QCOMPARE(enabled(), (QStringList{"Undo1", "OffspringAsFirst1", "OffspringAsSecond1",
                                         "KeepSelected1", "KeepersAsFirst1", "KeepersAsSecond1",
                                         "KeepersAsRound1", "SendBank1", "ExportSysEx1"}));
        // The offspring list has nothing selected after a run.
        List(3)->setFocus();
        QVERIFY(!Item("KeepSelected1")->isEnabled());
        // A single undo takes back the last action alone, which was the keep: the keepers are
        // empty again and their items are off.
        Press(Qt::Key_Z);
        QVERIFY(Item("Redo1")->isEnabled());
        QVERIFY(!Item("KeepersAsFirst1")->isEnabled());
        QVERIFY(window->Session()->GetKeepers().Empty());
    }

    void undoAndRedo_restoreWhatTheUserSaw_data() {
        // The column holds an index into Actions(), since the functions in a row need not then be
        // made known to Qt's type system.
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < Actions().size(); ++row)
            QTest::newRow(Actions()[row].name) << static_cast<int>(row);
    }

    // Undo brings back exactly what the user saw before the action, refilling
    // only the lists that change; Redo, by either shortcut, what they saw
    // after it.
    void undoAndRedo_restoreWhatTheUserSaw() {
        QFETCH(int, row);
        const Action& action = Actions()[static_cast<std::size_t>(row)];
        SetUpEverything();
        // Set before the first snapshot, because the focus has a say in which items are enabled;
        // set later, it would show up as a change made by the action.
        Get<QWidget>(action.focus)->setFocus();
        const Seen before = Look();
        action.act(*this);
        const Seen after = Look();
        // Without a visible change the test would prove nothing: the undo below would take back
        // the last step of the set-up instead.
        QVERIFY2(after != before, qPrintable(Describe(after)));

        // The spies start after the action, so only the refills done by the undo are counted.
        std::array<std::unique_ptr<QSignalSpy>, 3> refills;
        for (int list = 1; list <= 3; ++list)
            refills[list - 1] =
                std::make_unique<QSignalSpy>(List(list)->model(), &QAbstractItemModel::modelReset);
        Press(Qt::Key_Z);
        // All as before, but that there is now something to redo.
        Seen undone = Look();
        QVERIFY(undone.enabled.value("Redo1"));
        // Redo is the one thing that must differ after an undo. Once checked, it is set to its
        // earlier value, so that the rest can be compared as a whole.
        undone.enabled["Redo1"] = before.enabled.value("Redo1");
        QVERIFY2(undone == before,
                 qPrintable(Describe(undone) + QStringLiteral("\nwanted ") + Describe(before)));
        // Works both ways: a list whose entries the action changed must be reset at least once,
        // and any other not at all. An action that leaves all entries alone must therefore give
        // three counts of 0.
        for (std::size_t list = 0; list < 3; ++list)
            QVERIFY2((refills[list]->count() > 0) == (after.entries[list] != before.entries[list]),
                     qPrintable(QStringLiteral("list %1 refilled %2 times")
                                    .arg(list + 1)
                                    .arg(refills[list]->count())));

        Press(Qt::Key_Y);
        QVERIFY2(Look() == after, qPrintable(Describe(Look())));
        // Undone again so that the second redo shortcut has something to redo. Only the entries
        // are compared, because Redo is enabled now and may not have been before.
        Press(Qt::Key_Z);
        QCOMPARE(Look().entries, before.entries);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(Look() == after, qPrintable(Describe(Look())));
    }

    // Ctrl+Alt is AltGr on German, Polish and many other layouts, where
    // AltGr with a digit types a character of its own; Shift with a digit
    // types another character on most. So no item's keys hold either: each
    // works on every layout.
    void shortcuts_workOnEveryKeyboardLayout() {
        // Takes in every action of the window, not just this menu's, so a new shortcut in another
        // menu is held to the same rule.
        for (const QAction* item : window->findChildren<QAction*>()) {
            for (const QKeySequence& key : item->shortcuts()) {
                // A sequence can hold several key presses one after another, and each must pass.
                for (int i = 0; i < key.count(); ++i) {
                    const QKeyCombination pressed = key[i];
                    const Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers();
                    const bool altGr = modifiers.testFlag(Qt::ControlModifier) &&
                                       modifiers.testFlag(Qt::AltModifier);
                    // Ctrl+Shift+1 would fail here, while Ctrl+1 and Ctrl+Shift+A pass.
                    const bool shiftedDigit = modifiers.testFlag(Qt::ShiftModifier) &&
                                              pressed.key() >= Qt::Key_0 &&
                                              pressed.key() <= Qt::Key_9;
                    QVERIFY2(
                        !altGr && !shiftedDigit,
                        qPrintable(item->objectName() + QStringLiteral(": ") + key.toString()));
                }
            }
        }
    }

    // The picks' keys mark the offspring list's selected child, and clear it.
    void pickKeys_markTheSelectedChild() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
        ClickRow(List(1), 4);
        ClickRow(List(2), 9);
        Click(Get<QPushButton>("btnDoIt"));
        // Each pick goes to a row of its own, so that no mark replaces another.
        const struct {
            int row;
            Qt::Key key;
            const char* mark;
        } picks[] = {{0, Qt::Key_A, "[A]"}, {1, Qt::Key_B, "[B]"}, {2, Qt::Key_C, "[C]"}};
        for (const auto& pick : picks) {
            ClickRow(List(3), pick.row);
            Press(pick.key, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(List(3)->item(pick.row)->text().contains(QLatin1String(pick.mark)),
                     qPrintable(List(3)->item(pick.row)->text()));
        }
        // The last row clicked, row 2, is still selected, so this clears pick C.
        Press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!List(3)->item(2)->text().contains(QLatin1String("[C]")));
    }

    void shortcuts_workFromEveryListAndTheGenerateButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("keptFrom");
        // The number is the list that Ctrl+K is expected to keep from, given the focus in the row.
        QTest::newRow("first list") << "ListBox1" << 1;
        QTest::newRow("second list") << "ListBox2" << 2;
        QTest::newRow("offspring list") << "ListBox3" << 3;
        QTest::newRow("generate button, second list focused last") << "btnDoIt" << 2;
    }

    void shortcuts_workFromEveryListAndTheGenerateButton() {
        QFETCH(QString, focus);
        QFETCH(int, keptFrom);
        Load("Button1", redBank);
        Load("Button2", blueBank);
        // The rows differ from list to list, so that the kept name tells which list it was taken
        // from.
        ClickRow(List(1), 4);
        ClickRow(List(2), 9);
        Click(Get<QPushButton>("btnDoIt"));
        ClickRow(List(3), 11);
        // Makes list 2 the one focused last for the row that focuses the Generate button, which is
        // no list itself. In the other rows the next line moves the focus on to the list they
        // name.
        List(2)->setFocus();
        Get<QWidget>(qPrintable(focus))->setFocus();
        // Both are read before any key is pressed, because Ctrl+1 and Ctrl+2 replace what the
        // first two lists show.
        const QStringList offspring = EntryTexts(*List(3));
        const QString selected = EntryName(List(keptFrom)->selectedItems().first()->text());

        Press(Qt::Key_K);
        QCOMPARE(Look().keepers, QStringList{selected});
        Press(Qt::Key_1);
        QCOMPARE(EntryTexts(*List(1)), offspring);
        Press(Qt::Key_2);
        QCOMPARE(EntryTexts(*List(2)), offspring);
        // Takes back only the Ctrl+2, so the second list shows the blue bank again, from its first
        // sound on.
        Press(Qt::Key_Z);
        QCOMPARE(EntryName(List(2)->item(0)->text()), QStringLiteral("b000bbbbbb"));
        Press(Qt::Key_Y);
        QCOMPARE(EntryTexts(*List(2)), offspring);
        Press(Qt::Key_Z);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(EntryTexts(*List(2)), offspring);
        // Refilling the lists must not take the focus away, or the next key press would act
        // elsewhere.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Load red and blue, generate, load blue into the first list again: the
    // offspring list still shows the children, and Ctrl+1 or Ctrl+2 puts
    // those children into its list, not the bank loaded last. Undo takes it
    // back.
    void useOffspringAs_afterReloadingTheFirstListTakesTheChildrenListed_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("list");
        QTest::newRow("Ctrl+1") << static_cast<int>(Qt::Key_1) << 1;
        QTest::newRow("Ctrl+2") << static_cast<int>(Qt::Key_2) << 2;
    }

    void useOffspringAs_afterReloadingTheFirstListTakesTheChildrenListed() {
        QFETCH(int, key);
        QFETCH(int, list);
        Load("Button1", redBank);
        Load("Button2", blueBank);
        // No row is clicked first: loading a bank leaves a sound selected, which is all the run
        // needs.
        Click(Get<QPushButton>("btnDoIt"));
        const QStringList children = EntryTexts(*List(3));
        // Both parent lists now hold the blue bank, so the names compared below can come only from
        // the offspring list.
        Load("Button1", blueBank);
        List(1)->setFocus();
        const Seen before = Look();

        Press(static_cast<Qt::Key>(key));
        QCOMPARE(EntryTexts(*List(list)), children);
        QCOMPARE(EntryTexts(*List(3)), children);
        // A refilled list has its first sound selected.
        QCOMPARE(SelectedRow(List(list)), 0);
        Press(Qt::Key_Z);
        QCOMPARE(Look().entries, before.entries);
    }

    // By keyboard alone: load two banks, generate, Ctrl+1, generate, Ctrl+Z,
    // generate again, save. The saved bank is what the session breeds from
    // the same actions: the undone run is gone, but the random source is
    // where it left it.
    void keyboardFlow_savesWhatTheSessionBreedsFromTheSameActions() {
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("flow.an1"));
        // The answers are given in the order in which the dialogs open: red for the first bank,
        // then blue for the second.
        services->openAnswers = {redBank, blueBank};
        services->saveAnswers = {saved};
        // The Tab presses below are counted from this button: two to the second load button, three
        // more to Generate and one to the save button. A focusable control added between them
        // changes the counts.
        QCOMPARE(QApplication::focusWidget(), Get<QPushButton>("Button1"));
        Press(Qt::Key_Space, Qt::NoModifier); // first bank
        Press(Qt::Key_Tab, Qt::NoModifier);
        Press(Qt::Key_Tab, Qt::NoModifier);
        Press(Qt::Key_Space, Qt::NoModifier); // second bank
        for (int step = 0; step < 3; ++step)
            Press(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), Get<QPushButton>("btnDoIt"));
        Press(Qt::Key_Space, Qt::NoModifier);
        // The focus stays on Generate through Ctrl+1 and Ctrl+Z, so Space runs it again each time.
        Press(Qt::Key_1);
        Press(Qt::Key_Space, Qt::NoModifier);
        Press(Qt::Key_Z);
        Press(Qt::Key_Space, Qt::NoModifier);
        Press(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), Get<QPushButton>("Button3"));
        Press(Qt::Key_Space, Qt::NoModifier);
        // No message was shown, so each load and the save went through without a complaint.
        QVERIFY(services->messages.isEmpty());

        // A second session repeats the same steps without the window. The files can match only if
        // both sessions start with the same random source and settings.
        BreedingSession session;
        std::string reason;
        QVERIFY(session.LoadBank(BankList::First, ToPath(redBank), reason));
        QVERIFY(session.LoadBank(BankList::Second, ToPath(blueBank), reason));
        QVERIFY(session.Generate(true));
        QVERIFY(session.UseOffspringAs(BankList::First));
        QVERIFY(session.Generate(true));
        const QString undone = QDir(folder.path()).filePath(QStringLiteral("undone.an1"));
        // Saved before the undo, which takes this round away.
        QVERIFY(session.SaveBank(BankList::Offspring, ToPath(undone), reason));
        QVERIFY(session.Undo());
        QVERIFY(session.Generate(true));
        const QString expected = QDir(folder.path()).filePath(QStringLiteral("expected.an1"));
        QVERIFY(session.SaveBank(BankList::Offspring, ToPath(expected), reason));

        // The sizes are compared first because a mismatch then shows two numbers; the next check
        // says only that the contents differ.
        QCOMPARE(FileBytes(saved).size(), FileBytes(expected).size());
        QVERIFY(FileBytes(saved) == FileBytes(expected));
        // Tells the two runs apart. Had the undo also turned back the random source, the third run
        // would repeat the second and this file would equal the undone one.
        QVERIFY(FileBytes(saved) != FileBytes(undone));
    }

private:
    static std::filesystem::path ToPath(const QString& path) { return path.toStdString(); }
};

AN1X_WINDOW_TEST_MAIN(BreedingMenuTest)
#include "BreedingMenuTest.moc"
