#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "ui/about/About.h"
#include "ui/shared/NativeText.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// Sounds in a bank and rows in a filled list. Slots and rows count from 0, the numbers shown in
// the entries from 1.
constexpr int kSlots = 128;

// Every control the tests drive, found by its name on the form.
struct Controls {
    // Looks each control up once. The pointers belong to the window and dangle when it is
    // destroyed, so each new window needs a new Controls.
    explicit Controls(QWidget& window)
        : Label1(Child<QLabel>(window, "Label1")), Label2(Child<QLabel>(window, "Label2")),
          Label3(Child<QLabel>(window, "Label3")), Label4(Child<QLabel>(window, "Label4")),
          ListBox1(Child<QListWidget>(window, "ListBox1")),
          ListBox2(Child<QListWidget>(window, "ListBox2")),
          ListBox3(Child<QListWidget>(window, "ListBox3")),
          Button1(Child<QPushButton>(window, "Button1")),
          Button2(Child<QPushButton>(window, "Button2")),
          Button3(Child<QPushButton>(window, "Button3")),
          btnDoIt(Child<QPushButton>(window, "btnDoIt")),
          chkbPitch(Child<QCheckBox>(window, "chkbPitch")),
          RadioGroupFlavor(Child<QGroupBox>(window, "RadioGroupFlavor")),
          rbClassic(Child<QRadioButton>(window, "rbClassic")),
          rbChemical(Child<QRadioButton>(window, "rbChemical")),
          ButtonDisperse1(Child<QPushButton>(window, "ButtonDisperse1")),
          ButtonDisperse2(Child<QPushButton>(window, "ButtonDisperse2")),
          About2(Child<QAction>(window, "About2")) {}

    // Label1 and Label2 give way to the two Disperse buttons in the Chemical flavor; Label3 stays
    // visible there.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    // The offspring: empty until a run succeeds, and without a selection after it.
    QListWidget* ListBox3;
    // Button1 and Button2 open the load dialogs of the first and second bank, Button3 the save
    // dialog of the offspring.
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* btnDoIt;
    QCheckBox* chkbPitch;
    QGroupBox* RadioGroupFlavor;
    QRadioButton* rbClassic;
    QRadioButton* rbChemical;
    QPushButton* ButtonDisperse1;
    QPushButton* ButtonDisperse2;
    QAction* About2;
};

// The absolute folder of a file with native separators, the form in which the window hands folders
// to the services, so that the comparisons hold on Windows too.
QString Folder(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tag at the start of a bank file's header.
QByteArray TagOf(const QString& path) {
    // left() gives fewer bytes for a file shorter than the tag and none for a missing one, so
    // either fails the comparison with a full tag.
    return FileBytes(path).left(static_cast<qsizetype>(bankfile::kTagSize));
}

// A bank of `letter` names whose tag is `letter` ten times, so that a file
// written from it shows which bank its header came from.
QString WriteTaggedBank(const QTemporaryDir& folder, const QString& fileName, char letter) {
    // The bank is written in the usual way, read back, given its new tag and saved over the same
    // path. An empty result tells the caller that reading or saving failed; only a return of 1
    // from Save counts as saved.
    const QString path = WriteBank(folder, fileName, LetterNames(letter));
    const std::unique_ptr<CAN1xEditDoc> bank = ReadBank(path);
    if (bank == nullptr)
        return {};
    bank->Contents().tag.fill(static_cast<Byte>(letter));
    std::string reason;
    return bank->Save(ToFileSystemPath(path), reason) == 1 ? path : QString();
}

// The letter after the "&" of a menu text, in lower case; none for a text
// without one ("&&" is an ampersand, no mnemonic).
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

} // namespace

class MainWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;   // sounds "r000rrrrrr" to "r127rrrrrr"
    QString blueBank;  // sounds "b000bbbbbb" to ...
    // Red and blue share one folder, so only a load from this one shows that the remembered folder
    // has moved.
    QString greenBank; // in a sub-folder of its own

    // The controls of the window of the last start.
    std::unique_ptr<Controls> controls;

    // Runs at the end of each Start() and replaces the pointers into the window that Start()
    // destroyed.
    void Started() override { controls = std::make_unique<Controls>(*window); }
    // The window is gone by now; dropping Controls follows none of its pointers.
    void Finished() override { controls.reset(); }

    void LoadFirst(const QString& path) { Load("Button1", path); }
    void LoadSecond(const QString& path) { Load("Button2", path); }

    // Leaves row 0 selected in both lists, which is enough for a Classic run. A failed QCOMPARE
    // returns from this helper only: the test is marked as failed, but its body goes on.
    void LoadBoth() {
        LoadFirst(redBank);
        LoadSecond(blueBank);
        QCOMPARE(controls->ListBox1->count(), kSlots);
        QCOMPARE(controls->ListBox2->count(), kSlots);
    }

    void ChooseChemical() { Click(controls->rbChemical); }

    // Drags `data` over a list and drops it, with Shift held so that the
    // file manager proposes a move; returns whether the list took it, and
    // took it as a copy, so the file manager leaves the user's file alone.
    bool DropOn(QListWidget* list, const QMimeData& data) {
        // In a Qt item view the viewport, not the view itself, is the widget that drag and drop
        // events are sent to.
        QWidget* target = list->viewport();
        const QPoint at = target->rect().center();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &enter);
        // In a real drag, a widget that refuses the enter event gets no drop, so none is sent here
        // either.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        // Qt works out the proposed action from the offered actions and the modifiers. If Shift
        // gave a copy here, a list that merely accepts the proposal would pass the check below,
        // hence the warning.
        if (drop.proposedAction() != Qt::MoveAction)
            qWarning("the drop proposes no move; the copy check is weaker");
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

private slots:
    // Within each menu, the menu bar's own among them, no two items share
    // a mnemonic (the letter after "&"), so that Alt and a letter reach
    // exactly one: every menu the window has, however many items it holds,
    // submenus too.
    void everyMenu_hasDistinctMnemonics() {
        QStringList clashes;
        QStringList walked;
        std::function<void(const QString&, const QList<QAction*>&)> walk =
            [&](const QString& where, const QList<QAction*>& actions) {
                walked.append(where);
                QMap<QChar, QString> taken;
                for (const QAction* action : actions) {
                    if (action->isSeparator())
                        continue;
                    const QChar mnemonic = MnemonicOf(action->text());
                    if (!mnemonic.isNull()) {
                        if (taken.contains(mnemonic))
                            clashes.append(QStringLiteral("%1: \"%2\" and \"%3\"")
                                               .arg(where, taken[mnemonic], action->text()));
                        else
                            taken.insert(mnemonic, action->text());
                    }
                    if (action->menu() != nullptr)
                        walk(where + QStringLiteral(" > ") + action->text(),
                             action->menu()->actions());
                }
            };
        walk(QStringLiteral("menu bar"), window->menuBar()->actions());
        QVERIFY2(walked.size() > 4, qPrintable(walked.join(QLatin1Char('\n'))));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("more")));
        greenBank = WriteBank(folder, QStringLiteral("more/green.an1"), LetterNames('g'));
    }

    // ---- the window itself ----

    void window_hasAFixedClientAreaBelowTheMenu() {
        // The central widget is measured instead of the window, so the height of the menu bar,
        // which depends on style and font, plays no part.
        QCOMPARE(window->centralWidget()->size(), QSize(770, 502));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window->windowTitle(), QStringLiteral("AN1x Splicor"));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!controls->btnDoIt->icon().isNull());
        // With no text on it the button would be blank if its image did not load, which is why the
        // icon is checked first.
        QCOMPARE(controls->btnDoIt->text(), QString());
        QCOMPARE(controls->About2->text(), QStringLiteral("&About"));
    }

    // The installed icon's picture at every size a title bar, task bar or
    // window switcher asks for, so that none scales another size's.
    void windowIcon_comesAtTheInstalledIconsSizes() {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (const int side : {16, 24, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // The labels and switches use a font with Courier New's widths, so the
    // fixed layout still holds every text where Courier New is missing.
    void texts_fitTheirControls() {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 controls->Label1, controls->Label2, controls->Label3, controls->Label4,
                 controls->ListBox1, controls->ButtonDisperse1, controls->ButtonDisperse2}) {
            // QFontInfo describes the font really in use, while font() describes the one asked
            // for, so this notices a fallback to a proportional font.
            QVERIFY2(QFontInfo(widget->font()).fixedPitch(), qPrintable(widget->objectName()));
            // pixelSize() is -1 for a font sized in points, so this also demands a size in pixels,
            // which does not grow with the screen's resolution as the fixed layout would not
            // either.
            QCOMPARE(widget->font().pixelSize(), 11);
        }
        for (QLabel* label :
             {controls->Label1, controls->Label2, controls->Label3, controls->Label4})
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
    }

    void setUp_choosesClassicAndShowsTheStepLabels() {
        QVERIFY(controls->Label1->isVisible());
        QVERIFY(controls->Label2->isVisible());
        QVERIFY(!controls->ButtonDisperse1->isVisible());
        QVERIFY(!controls->ButtonDisperse2->isVisible());
        QVERIFY(controls->chkbPitch->isChecked());
        QCOMPARE(controls->ListBox1->count(), 0);
        QCOMPARE(services->reads, 1);
    }

    void setUp_runsOnceOnly() {
        // Showing another window takes the activation away, so the main window is activated a
        // second time below. A set-up that ran at each activation would read the stored folder
        // again and raise `reads` to 2.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(services->reads, 1);
    }

    void tab_walksTheStepsInOrder() {
        // The walk begins at Button1, which has the focus after set-up. Eight presses visit seven
        // other controls and come back to it, so the last name shows that the circle closes.
        QCOMPARE(QApplication::focusWidget(), controls->Button1);
        QStringList visited;
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        // The offspring list is no tab stop, the hidden Disperse buttons are
        // skipped, and the flavor switch is entered at its chosen item.
        QCOMPARE(visited, (QStringList{"ListBox1", "Button2", "ListBox2", "chkbPitch", "btnDoIt",
                                       "Button3", "rbClassic", "Button1"}));
    }

    // ---- loading ----

    void loadFirst_listsTheBankAndSelectsTheFirstSound() {
        LoadFirst(redBank);
        const QStringList entries = EntryTexts(*controls->ListBox1);
        QCOMPARE(entries.size(), kSlots);
        // The number is padded to five columns: "1" and four spaces for slot 0, "10" and three for
        // slot 9, "128" and two for slot 127.
        QCOMPARE(entries.first(), QStringLiteral("1    r000rrrrrr"));
        QCOMPARE(entries.at(9), QStringLiteral("10   r009rrrrrr"));
        QCOMPARE(entries.last(), QStringLiteral("128  r127rrrrrr"));
        QCOMPARE(SelectedRow(controls->ListBox1), 0);
        // The dialog of this first load opens without a folder, as none is stored yet; the folder
        // of the loaded bank counts from the next dialog on.
        QCOMPARE(services->openFolders, QStringList{QString()});
        QVERIFY(services->messages.isEmpty());
    }

    void loadSecond_listsTheBankAndSelectsTheFirstSound() {
        LoadSecond(blueBank);
        QCOMPARE(controls->ListBox2->count(), kSlots);
        QCOMPARE(controls->ListBox2->item(5)->text(), QStringLiteral("6    b005bbbbbb"));
        QCOMPARE(SelectedRow(controls->ListBox2), 0);
        QCOMPARE(controls->ListBox1->count(), 0);
    }

    // Names are 8-bit; each byte shows as one character, none replaced, but
    // control characters (a child bred from an empty position may hold them)
    // show as dots rather than boxes or broken lines. What is stored stays.
    void load_showsEveryByteOfAName() {
        const std::string controlled("a\x01\tb\nc\x1f\x7f\xe9!");
        const QString path = WriteBank(folder, QStringLiteral("accents.an1"), [&](int slot) {
            if (slot == 0)
                return std::string("Caf\xe9 \xc4\xff");
            return slot == 1 ? controlled : std::string("plain");
        });
        LoadFirst(path);
        QCOMPARE(controls->ListBox1->item(0)->text(),
                 QStringLiteral("1    Caf\u00e9 \u00c4\u00ff"));
        QCOMPARE(controls->ListBox1->item(1)->text(), QStringLiteral("2    a..b.c..\u00e9!"));
        char name[bankfile::kNameBufferSize];
        QCOMPARE(std::string(window->Session()->Bank(BankList::First).GetSoundName(1, name)),
                 controlled);
    }

    void cancelledDialogs_changeNothing() {
        LoadFirst(redBank);
        // Any row but 0 will do: a load selects row 0, so an unwanted reload would show in the
        // selection.
        ClickRow(controls->ListBox1, 7);
        const QStringList before = EntryTexts(*controls->ListBox1);

        Click(controls->Button1); // no answer queued: cancelled
        Click(controls->Button2);
        LoadSecond(blueBank);
        Click(controls->btnDoIt);
        Click(controls->Button3); // cancelled save

        QCOMPARE(EntryTexts(*controls->ListBox1), before);
        QCOMPARE(SelectedRow(controls->ListBox1), 7);
        const QString redFolder = Folder(redBank);
        // Four load dialogs: the first has no folder yet, then come the two cancelled ones and the
        // load of the blue bank, which all open in the red bank's folder because a cancel does not
        // move it.
        QCOMPARE(services->openFolders, (QStringList{QString(), redFolder, redFolder, redFolder}));
        QCOMPARE(services->saveFolders, QStringList{redFolder});
        QVERIFY(services->messages.isEmpty());
    }

    void failedLoad_isReportedAndChangesNothing() {
        LoadFirst(redBank);
        ClickRow(controls->ListBox1, 3);
        LoadFirst(QDir(folder.path()).filePath(QStringLiteral("missing/none.an1")));
        LoadSecond(QDir(folder.path()).filePath(QStringLiteral("missing/none.an1")));

        QCOMPARE(services->messages, (QStringList{"Error Opening File", "Error Opening File"}));
        // The box's text stays as it is; why, and the file tried, are its
        // detailed text.
        QCOMPARE(
            services->details,
            QStringList(
                2, CouldNotRead(QDir(folder.path()).filePath(QStringLiteral("missing/none.an1")),
                                "No such file or directory")));
        QCOMPARE(controls->ListBox1->item(0)->text(), QStringLiteral("1    r000rrrrrr"));
        QCOMPARE(SelectedRow(controls->ListBox1), 3);
        QCOMPARE(controls->ListBox2->count(), 0);
        // The folder is still the one the good load came from.
        Click(controls->Button1);
        QCOMPARE(services->openFolders.last(), Folder(redBank));
        // The second bank never loaded, so there is nothing to generate.
        Click(controls->btnDoIt);
        QCOMPARE(controls->ListBox3->count(), 0);
    }

    // A name typed without an ending is the ".an1" file of that name, as
    // Windows' dialogs have it: the box of a failed load names the file
    // tried, and where the name as typed is a file too, the window says
    // which of the two it opened.
    void typedNameWithoutEnding_opensItsAn1File_data() {
        QTest::addColumn<bool>("withEnding"); // "noext.an1" is there
        QTest::addColumn<bool>("asTyped");    // "noext" is there
        QTest::addColumn<QStringList>("messages");
        const QString both = QStringLiteral("Opened %1, the name typed with \".an1\" added. The "
                                            "file %2, named as typed, is there too and was not "
                                            "opened; to open it, give it a name that ends in "
                                            "\".an1\" or \".syx\".");
        QTest::newRow("only with the ending") << true << false << QStringList();
        QTest::newRow("both") << true << true << QStringList{both};
        QTest::newRow("only as typed") << false << true << QStringList{"Error Opening File"};
        QTest::newRow("neither") << false << false << QStringList{"Error Opening File"};
    }

    void typedNameWithoutEnding_opensItsAn1File() {
        QFETCH(bool, withEnding);
        QFETCH(bool, asTyped);
        QFETCH(QStringList, messages);
        const QString typed = QDir(folder.path()).filePath(QStringLiteral("noext"));
        const QString opened = typed + QStringLiteral(".an1");
        QFile::remove(typed);
        QFile::remove(opened);
        if (withEnding)
            QVERIFY(!WriteBank(folder, QStringLiteral("noext.an1"), LetterNames('r')).isEmpty());
        if (asTyped)
            QVERIFY(!WriteBank(folder, QStringLiteral("noext"), LetterNames('b')).isEmpty());

        LoadFirst(typed);
        for (QString& message : messages)
            message =
                message.arg(QDir::toNativeSeparators(opened), QDir::toNativeSeparators(typed));
        QCOMPARE(services->messages, messages);
        if (!withEnding) {
            QCOMPARE(services->details,
                     QStringList{CouldNotRead(opened, "No such file or directory")});
            return;
        }
        QCOMPARE(controls->ListBox1->item(0)->text(), QStringLiteral("1    r000rrrrrr"));
        if (asTyped)
            QCOMPARE(services->kinds, QList{PlatformServices::MessageKind::Information});
    }

    // ---- generating and saving ----

    void tooEarlyClicks_doNothingAndSayNothing() {
        Click(controls->Button3);
        Click(controls->btnDoIt);
        // The Disperse buttons are visible in the Chemical flavor only, so it is chosen before
        // they are clicked.
        ChooseChemical();
        Click(controls->ButtonDisperse1);
        Click(controls->ButtonDisperse2);
        LoadFirst(redBank);
        Click(controls->btnDoIt);
        // Population 1 has its bank by now, so only the second Disperse button is still clicked
        // too early.
        Click(controls->ButtonDisperse2);
        Click(controls->Button3);

        QCOMPARE(controls->ListBox2->count(), 0);
        QCOMPARE(controls->ListBox3->count(), 0);
        QVERIFY(services->saveFolders.isEmpty());
        QVERIFY(services->messages.isEmpty());
    }

    void generate_classicBreedsTheSelectedPair() {
        LoadBoth();
        // Two different rows, neither of them the row 0 that loading selects, so a run that
        // ignored the selection or mixed up the lists would breed from other names.
        ClickRow(controls->ListBox1, 5);
        ClickRow(controls->ListBox2, 9);
        Click(controls->btnDoIt);

        const QStringList offspring = EntryTexts(*controls->ListBox3);
        QCOMPARE(offspring.size(), kSlots);
        int differentFromParent = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            QCOMPARE(EntryNumber(offspring[slot]), slot + 1);
            const QString name = EntryName(offspring[slot]);
            QVERIFY2(IsBlendOf(name, QStringLiteral("r005rrrrrr"), QStringLiteral("b009bbbbbb")),
                     qPrintable(name));
            // A child can happen to keep the first parent's name, so no single slot has to differ;
            // more than 64 of the 128 must, which rules out a plain copy of the parent.
            differentFromParent += name != QStringLiteral("r005rrrrrr") ? 1 : 0;
        }
        QVERIFY(differentFromParent > kSlots / 2);
        QCOMPARE(SelectedRow(controls->ListBox3), -1);
    }

    void generate_chemicalBreedsPositionByPosition() {
        LoadBoth();
        ChooseChemical();
        // Row 0 is still selected in both lists, but it must not matter here: the child at row 7,
        // for instance, has to blend r007rrrrrr with b007bbbbbb.
        Click(controls->btnDoIt);

        const QStringList offspring = EntryTexts(*controls->ListBox3);
        QCOMPARE(offspring.size(), kSlots);
        for (int slot = 0; slot < kSlots; ++slot) {
            const QString name = EntryName(offspring[slot]);
            QVERIFY2(IsBlendOf(name, EntryName(controls->ListBox1->item(slot)->text()),
                               EntryName(controls->ListBox2->item(slot)->text())),
                     qPrintable(name));
        }
    }

    void generate_classicNeedsASelectionInBothLists() {
        LoadBoth();
        // Loading selected a sound in both lists, so one selection has to be taken away again.
        controls->ListBox2->clearSelection();
        Click(controls->btnDoIt);
        QCOMPARE(controls->ListBox3->count(), 0);
        // The refused run must leave nothing to save, so this click does not even open the dialog.
        Click(controls->Button3);
        QVERIFY(services->saveFolders.isEmpty());
    }

    void save_writesTheOffspringAndRemembersItsFolder() {
        LoadBoth();
        Click(controls->btnDoIt);
        // A folder other than the one both banks came from, so the next load dialog shows that the
        // save moved the remembered folder.
        const QString target = QDir(folder.path()).filePath(QStringLiteral("more/children.an1"));
        services->saveAnswers.append(target);
        Click(controls->Button3);

        QStringList listed;
        for (const QString& entry : EntryTexts(*controls->ListBox3))
            listed.append(EntryName(entry));
        QCOMPARE(SoundNamesIn(target), listed);
        Click(controls->Button1);
        QCOMPARE(services->openFolders.last(), Folder(target));
    }

    // The box names the file and what was done to it, as a box seen after
    // the dialog has gone must.
    void failedSave_isReportedAndKeepsTheFolder() {
        LoadBoth();
        Click(controls->btnDoIt);
        const QString nowhere =
            QDir(folder.path()).filePath(QStringLiteral("missing/children.an1"));
        services->saveAnswers.append(nowhere);
        Click(controls->Button3);
        QCOMPARE(services->messages, QStringList{"Error Opening File"});
        QCOMPARE(services->details,
                 QStringList{CouldNotWrite(nowhere, "No such file or directory")});
        Click(controls->Button1);
        QCOMPARE(services->openFolders.last(), Folder(blueBank));
    }

    // After a run, a first bank loaded to look at leaves the offspring list
    // as it was, and Save writes exactly what it shows: the children, in the
    // copy of the file of the first bank they were bred from. The next run
    // breeds into a copy of the first bank loaded since.
    void saveAfterLoadingAnotherFirstBank_writesTheChildrenListed() {
        const QString parent1 = WriteTaggedBank(folder, QStringLiteral("tagged-a.an1"), 'a');
        const QString parent2 = WriteTaggedBank(folder, QStringLiteral("tagged-b.an1"), 'b');
        const QString other = WriteTaggedBank(folder, QStringLiteral("tagged-c.an1"), 'c');
        QVERIFY(!parent1.isEmpty() && !parent2.isEmpty() && !other.isEmpty());
        LoadFirst(parent1);
        LoadSecond(parent2);
        Click(controls->btnDoIt);
        const QStringList listed = EntryTexts(*controls->ListBox3);
        LoadFirst(other);
        QCOMPARE(controls->ListBox1->item(0)->text(), QStringLiteral("1    c000cccccc"));
        QCOMPARE(EntryTexts(*controls->ListBox3), listed);

        const QString target = QDir(folder.path()).filePath(QStringLiteral("after.an1"));
        services->saveAnswers.append(target);
        Click(controls->Button3);
        QVERIFY(services->messages.isEmpty());
        QStringList names;
        for (const QString& entry : listed)
            names.append(EntryName(entry));
        QCOMPARE(SoundNamesIn(target), names);
        QCOMPARE(TagOf(target), QByteArray(bankfile::kTagSize, 'a'));
        // The whole file is the bank the same steps breed without the load.
        BreedingSession reference;
        std::string reason;
        QVERIFY(reference.LoadBank(BankList::First, ToFileSystemPath(parent1), reason));
        QVERIFY(reference.LoadBank(BankList::Second, ToFileSystemPath(parent2), reason));
        QVERIFY(reference.Generate(true));
        const QString expected = QDir(folder.path()).filePath(QStringLiteral("expected.an1"));
        QVERIFY(reference.SaveBank(BankList::Offspring, ToFileSystemPath(expected), reason));
        QVERIFY(FileBytes(target) == FileBytes(expected));

        Click(controls->btnDoIt);
        const QString next = QDir(folder.path()).filePath(QStringLiteral("next.an1"));
        services->saveAnswers.append(next);
        Click(controls->Button3);
        QCOMPARE(TagOf(next), QByteArray(bankfile::kTagSize, 'c'));
    }

    // ---- flavors and populations ----

    void flavorSwitch_showsTheMatchingControls() {
        ChooseChemical();
        QVERIFY(!controls->Label1->isVisible());
        QVERIFY(!controls->Label2->isVisible());
        QVERIFY(controls->ButtonDisperse1->isVisible());
        QVERIFY(controls->ButtonDisperse2->isVisible());
        QVERIFY(controls->Label3->isVisible());
        Click(controls->rbClassic);
        QVERIFY(controls->Label1->isVisible());
        QVERIFY(controls->Label2->isVisible());
        QVERIFY(!controls->ButtonDisperse1->isVisible());
        QVERIFY(!controls->ButtonDisperse2->isVisible());
    }

    void disperse_keepsTheSelectedSoundSelected_data() {
        QTest::addColumn<int>("list");
        QTest::newRow("population 1") << 1;
        QTest::newRow("population 2") << 2;
    }

    void disperse_keepsTheSelectedSoundSelected() {
        QFETCH(int, list);
        QListWidget* box = list == 1 ? controls->ListBox1 : controls->ListBox2;
        QPushButton* disperse = list == 1 ? controls->ButtonDisperse1 : controls->ButtonDisperse2;
        LoadBoth();
        ChooseChemical();
        // Selects a row away from the top, so the sound can be followed to wherever dispersing
        // puts it.
        ClickRow(box, 10);
        const QString selected = box->item(10)->text();
        const QStringList before = EntryTexts(*box);

        Click(disperse);
        const QStringList after = EntryTexts(*box);
        QVERIFY(after != before);
        // An entry keeps its number when it moves, so the texts stay the same and only their order
        // changes. All 128 are distinct because of the number, so a sound lost or listed twice
        // would make the sets differ.
        QCOMPARE(QSet<QString>(after.begin(), after.end()),
                 QSet<QString>(before.begin(), before.end()));
        // The selected row need no longer be 10, which is why the text at the row selected now is
        // compared.
        QCOMPARE(box->item(SelectedRow(box))->text(), selected);
    }

    // The line-ups survive a switch back to Classic, where a list position
    // still means the sound shown there.
    void flavorSwitch_keepsBothOrders() {
        LoadBoth();
        ChooseChemical();
        Click(controls->ButtonDisperse1);
        Click(controls->ButtonDisperse2);
        const QStringList lineUp1 = EntryTexts(*controls->ListBox1);
        const QStringList lineUp2 = EntryTexts(*controls->ListBox2);

        Click(controls->rbClassic);
        QCOMPARE(EntryTexts(*controls->ListBox1), lineUp1);
        QCOMPARE(EntryTexts(*controls->ListBox2), lineUp2);
        ClickRow(controls->ListBox1, 20);
        ClickRow(controls->ListBox2, 30);
        Click(controls->btnDoIt);
        // After dispersing, row 20 need not hold r020rrrrrr, so the expected parents are read from
        // the recorded line-ups instead of being built from the row numbers.
        const QString parent1 = EntryName(lineUp1[20]);
        const QString parent2 = EntryName(lineUp2[30]);
        for (const QString& entry : EntryTexts(*controls->ListBox3))
            QVERIFY2(IsBlendOf(EntryName(entry), parent1, parent2), qPrintable(entry));

        // Back in Chemical without another Disperse click: the pairs must still follow the
        // line-ups recorded before both switches.
        ChooseChemical();
        Click(controls->btnDoIt);
        const QStringList offspring = EntryTexts(*controls->ListBox3);
        for (int position = 0; position < kSlots; ++position)
            QVERIFY(IsBlendOf(EntryName(offspring[position]), EntryName(lineUp1[position]),
                              EntryName(lineUp2[position])));
    }

    // ---- the remembered folder ----

    void folder_flowsToTheStoreAndBackAtTheNextStart() {
        // init() has already started a window with nothing stored, so this value is seen only by
        // the window that Start() makes next.
        services->storedLastDir = QStringLiteral("/where/it/was");
        window.reset();
        Start();
        Click(controls->Button1);
        QCOMPARE(services->openFolders.last(), QStringLiteral("/where/it/was"));

        LoadSecond(greenBank);
        QVERIFY(window->close());
        // The single write comes from this close(). The window destroyed further up was never
        // closed, and it stored nothing.
        QCOMPARE(services->writes, 1);
        QCOMPARE(services->storedLastDir, Folder(greenBank));

        Start();
        Click(controls->Button2);
        QCOMPARE(services->openFolders.last(), Folder(greenBank));
    }

    void folder_ofTheWrongTypeIsReportedAndLeftEmpty() {
        services->readError = QStringLiteral("Invalid data type for 'LastDir'");
        window.reset();
        Start();
        QCOMPARE(ExceptionBoxes(), QStringList{"Invalid data type for 'LastDir'"});
        // cleanup() fails a test that leaves an exception box in the list, so the expected one is
        // removed once it has been checked.
        ExceptionBoxes().clear();
        // The rest of the set-up stands.
        QVERIFY(controls->Label1->isVisible());
        LoadFirst(redBank);
        // With the read failed, the dialog of this load opened without a folder, but loading works
        // as usual.
        QCOMPARE(services->openFolders.last(), QString());
        QCOMPARE(controls->ListBox1->count(), kSlots);
    }

    void folder_thatCannotBeWrittenIsReportedAndTheWindowStillCloses() {
        LoadFirst(redBank);
        services->writeError = QStringLiteral("Failed to set data for 'LastDir'");
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(ExceptionBoxes(), QStringList{"Failed to set data for 'LastDir'"});
        ExceptionBoxes().clear();
        // The documents are gone: late clicks reach none of them.
        Click(controls->Button1);
        Click(controls->btnDoIt);
        // The one dialog is that of the load at the top of the test; the click after closing
        // opened none.
        QCOMPARE(services->openFolders.size(), 1);
    }

    // A window closed before it was ever set up has not read the stored
    // folder, so it leaves it as it was.
    void folder_isKeptByAWindowThatWasNeverSetUp() {
        services->storedLastDir = QStringLiteral("/kept");
        TfrmMain unseen(*services);
        QVERIFY(unseen.close());
        // The window from init() uses the same services but is not closed in this test, so a write
        // counted here could only come from `unseen`.
        QCOMPARE(services->writes, 0);
        QCOMPARE(services->storedLastDir, QStringLiteral("/kept"));
    }

    // ---- drag and drop ----

    void drop_oneBankLoadsItLikeTheButton() {
        QMimeData bank;
        bank.setUrls({QUrl::fromLocalFile(greenBank)});
        QVERIFY(DropOn(controls->ListBox2, bank));
        // Polled, because the load may run only after the drop event has returned.
        QTRY_COMPARE(controls->ListBox2->count(), kSlots);
        QCOMPARE(controls->ListBox2->item(0)->text(), QStringLiteral("1    g000gggggg"));
        QCOMPARE(SelectedRow(controls->ListBox2), 0);

        QVERIFY(DropOn(controls->ListBox1, bank));
        QTRY_COMPARE(controls->ListBox1->count(), kSlots);
        Click(controls->Button1);
        QCOMPARE(services->openFolders.last(), Folder(greenBank));
        QVERIFY(services->messages.isEmpty());
    }

    // A SysEx file loads like an .an1 file, by button and by drop, and the
    // same bank's sounds are listed either way.
    void sysexFile_loadsLikeABankFile() {
        const QString redSysex = WriteSysexBank(folder, QStringLiteral("red.syx"), redBank);
        // The suffix in capitals checks that a drop takes a SysEx file whatever the case of its
        // suffix.
        const QString blueSysex = WriteSysexBank(folder, QStringLiteral("blue.SYX"), blueBank);
        LoadBoth();
        const QStringList red = EntryTexts(*controls->ListBox1);
        const QStringList blue = EntryTexts(*controls->ListBox2);
        // A new window starts with empty lists, so what is compared below can only have come from
        // the SysEx files.
        Start();
        LoadFirst(redSysex);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(blueSysex)});
        QVERIFY(DropOn(controls->ListBox2, data));
        QTRY_COMPARE(EntryTexts(*controls->ListBox2), blue);
        QCOMPARE(EntryTexts(*controls->ListBox1), red);
        QVERIFY(services->messages.isEmpty());
        // The offspring document was read from the SysEx file too.
        QVERIFY(window->Session()->Bank(BankList::Offspring).Contents() ==
                window->Session()->Bank(BankList::First).Contents());
    }

    void sysexFile_thatIsRefusedChangesNothing() {
        LoadBoth();
        const QStringList red = EntryTexts(*controls->ListBox1);
        QFile broken(QDir(folder.path()).filePath(QStringLiteral("cut.syx")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray::fromHex("f0435c"));
        broken.close();
        LoadFirst(broken.fileName());
        QCOMPARE(services->messages, QStringList{"Error Opening File"});
        // The byte at fault, as the command line names it.
        QCOMPARE(services->details,
                 QStringList{CouldNotRead(broken.fileName(),
                                          "at byte 0: the file ends before this message's F7")});
        QCOMPARE(EntryTexts(*controls->ListBox1), red);
    }

#ifndef _WIN32
    // A named pipe may never be written to: the window refuses it at once
    // instead of waiting for good.
    void namedPipe_isRefusedWithoutWaiting() {
        LoadBoth();
        const QStringList red = EntryTexts(*controls->ListBox1);
        const QString pipe = QDir(folder.path()).filePath(QStringLiteral("pipe.syx"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        LoadFirst(pipe);
        QCOMPARE(services->messages, QStringList{"Error Opening File"});
        QCOMPARE(services->details,
                 QStringList{CouldNotRead(pipe, "is a pipe, not a regular file")});
        QCOMPARE(EntryTexts(*controls->ListBox1), red);
        QFile::remove(pipe);
    }
#endif

    void drop_ofAnythingElseIsRefused() {
        QMimeData twoBanks;
        twoBanks.setUrls({QUrl::fromLocalFile(redBank), QUrl::fromLocalFile(blueBank)});
        QMimeData text;
        // This file does not exist, but that is not why it is refused: the next test drops a
        // missing .an1 file, and the list takes it.
        text.setUrls({QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("a.txt")))});
        QVERIFY(!DropOn(controls->ListBox1, twoBanks));
        QVERIFY(!DropOn(controls->ListBox2, text));
        QVERIFY(!DropOn(controls->ListBox3, twoBanks));
        // Gives a load put off until after the drop the chance to run, so that the empty lists
        // below prove something.
        QCoreApplication::processEvents();
        QCOMPARE(controls->ListBox1->count(), 0);
        QCOMPARE(controls->ListBox2->count(), 0);
    }

    void drop_ofAMissingBankIsReportedLikeAFailedLoad() {
        LoadFirst(redBank);
        QMimeData missing;
        missing.setUrls(
            {QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("gone.an1")))});
        // The list accepts the drop without knowing whether the file can be read; the failure is
        // reported when the load runs.
        QVERIFY(DropOn(controls->ListBox1, missing));
        QTRY_COMPARE(services->messages, QStringList{"Error Opening File"});
        QCOMPARE(controls->ListBox1->item(0)->text(), QStringLiteral("1    r000rrrrrr"));
    }

    // ---- About ----

    void about_showsTheAboutWindowModally() {
        TfrmAbout about;
        window->SetAboutWindow(&about);
        bool wasModal = false;
        // The trigger() below does not return until the modal window closes, so the check and the
        // click are queued beforehand and run inside that window's event loop.
        QTimer::singleShot(0, &about, [&] {
            wasModal = QApplication::activeModalWidget() == &about;
            // Sent to the native window instead of a widget, so Qt itself finds what lies at this
            // point, as for a real click, and that click has to close the window.
            QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, QPoint(159, 80));
        });
        // If the click fails to close the window, this timer rejects it after ten seconds, so the
        // test fails instead of hanging. That it is still active afterwards shows that the click
        // did the closing.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &about, &QDialog::reject);
        watchdog.start(10000);
        controls->About2->trigger();
        QVERIFY(wasModal);
        QVERIFY(watchdog.isActive());
        QVERIFY(!about.isVisible());
        // The main window becomes active again when the modal window closes, and that must not run
        // the set-up a second time.
        QCOMPARE(services->reads, 1);
        // `about` is destroyed at the end of this test, before cleanup() destroys the main window,
        // so the pointer to it is taken back here.
        window->SetAboutWindow(nullptr);
    }
};

AN1X_WINDOW_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
