// The "&Breeding" menu's steering: "K&eep from first parent", "Breeding
// &amount", "Cross &whole parameters" and "Mutation strengt&h", the label
// that shows them, and the runs that follow them.

#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "sysex/BankFile.h"
#include "ui/shared/NativeText.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// A run fills every slot of the offspring list, whatever the settings are.
constexpr int kSlots = 128;

// The object names of the six section items. The group items, such as "KeepGroupLfo1", are not
// among them, yet checking these six is enough for the label to say "Keep: all".
const char* const kKeepItems[] = {"KeepName1",   "KeepCommon1", "KeepFreeEg1",
                                  "KeepScene11", "KeepScene21", "KeepStepSequence1"};
const char* const kAmountItems[] = {"Amount100", "Amount75", "Amount50",
                                    "Amount25",  "Amount10", "AmountOther1"};

// A separator comes out as an empty text, so the expected lists can show where it stands.
QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

} // namespace

// Triggers menu items and reads the result back in three places that must agree: the items'
// checks, the label and the session's own options. Runs are checked against a second
// BreedingSession that is given the same start value, banks and steps, so a difference in the
// bytes means that the window passed on something else than the menu shows.
class SteeringMenuTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString redBank;
    QString blueBank;

    // Four lines: what is kept, the amount, the mutation strength and the jumps. Tests mostly
    // compare the whole text, so a setting that changes by mistake is noticed too.
    QString Shown() { return Get<QLabel>("LabelSteering")->text(); }

    // Red becomes the first parent and blue the second, so an offspring name tells by its letter
    // where it came from.
    void LoadBoth() {
        Load("Button1", redBank);
        Load("Button2", blueBank);
    }

    void Generate() {
        Click(Get<QPushButton>("btnDoIt"));
        QCOMPARE(Get<QListWidget>("ListBox3")->count(), kSlots);
    }

    // Used for a first start and for a start after settings were changed, so both must look the
    // same.
    void CheckDefaults() {
        for (const char* name : kKeepItems)
            QVERIFY2(!Item(name)->isChecked(), name);
        QVERIFY(Item("Amount100")->isChecked());
        QCOMPARE(Shown(),
                 QStringLiteral("Keep: nothing\nAmount: 100 %\nMutation: medium\nJumps: Normal"));
        // The mutation strength is set on the session apart from the options, so of the checks
        // here only the label's text covers it.
        QVERIFY(window->Session()->Options().IsDefault());
    }

private slots:
    // The bank files are written once and shared by all tests, which only read them.
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void menu_offersBothControlsInTheBreedingMenu() {
        const QMenu* keep = Get<QMenu>("KeepFromFirst1");
        const QMenu* amount = Get<QMenu>("Amount1");
        QCOMPARE(keep->title(), QStringLiteral("K&eep from first parent"));
        QCOMPARE(amount->title(), QStringLiteral("Breedin&g amount"));
        QVERIFY(Get<QMenu>("Breeding1")->actions().contains(keep->menuAction()));
        QVERIFY(Get<QMenu>("Breeding1")->actions().contains(amount->menuAction()));
        // The order counts. The empty entry is the separator between the six sections and the
        // groups.
        QCOMPARE(Texts(keep), (QStringList{"&Name",
                                           "&Common and effects",
                                           "&Free EG",
                                           "Scene &1",
                                           "Scene &2",
                                           "Step seq&uence",
                                           "",
                                           "&Voice",
                                           "&Oscillators",
                                           "Mi&xer",
                                           "Fil&ter",
                                           "Filter &EG",
                                           "A&mp",
                                           "Amp E&G",
                                           "&Pitch",
                                           "P&itch EG",
                                           "&LFO",
                                           "Effect&s",
                                           "E&Q",
                                           "&Arp/Seq",
                                           "Cont&roller matrix"}));
        QCOMPARE(Texts(Get<QMenu>("MutationStrength1")),
                 (QStringList{"&Gentle", "&Medium", "&Wild", "Other..."}));
        QVERIFY(Item("WholeParameters1")->isCheckable());
        QCOMPARE(Texts(amount), (QStringList{"100 %", "75 %", "50 %", "25 %", "10 %", "Other..."}));
        for (const char* name : kKeepItems)
            QVERIFY2(Item(name)->isCheckable(), name);
        for (const char* name : kAmountItems)
            QVERIFY2(Item(name)->actionGroup() != nullptr &&
                         Item(name)->actionGroup()->isExclusive(),
                     name);
        CheckDefaults();
    }

    // The label says what the next run follows; the menu's checks agree.
    void settings_areShownAndAreNoAction() {
        LoadBoth();
        // Taken after the loads, so that just the settings that follow could change it.
        const std::size_t depth = window->Session()->UndoDepth();
        // Scene 1 is chosen before Name, but the label lists Name first: it keeps the menu's
        // order, not the order of the clicks.
        Item("KeepScene11")->trigger();
        Item("KeepName1")->trigger();
        Item("Amount25")->trigger();
        QCOMPARE(
            Shown(),
            QStringLiteral("Keep: Name, Scene 1\nAmount: 25 %\nMutation: medium\nJumps: Normal"));
        QVERIFY(Item("Amount25")->isChecked());
        QVERIFY(!Item("Amount100")->isChecked());
        // A trigger toggles, so the two items checked above are skipped; triggering them again
        // would clear them.
        for (const char* name : kKeepItems)
            if (!Item(name)->isChecked())
                Item(name)->trigger();
        QCOMPARE(Shown(),
                 QStringLiteral("Keep: all\nAmount: 25 %\nMutation: medium\nJumps: Normal"));
        // Clears Name alone, so the label goes from "all" back to a list, which now begins with
        // the next section.
        Item("KeepName1")->trigger();
        QVERIFY(Shown().startsWith(QStringLiteral("Keep: Common and effects, Free EG, ")));
        QCOMPARE(window->Session()->UndoDepth(), depth);
        QVERIFY(services->messages.isEmpty());
    }

    // The items and the label follow the session, whoever steers it.
    void items_followOptionsSetOnTheSessionElsewhere() {
        BreedingOptions options;
        options.SetKept(SoundSection::Scene2);
        options.SetGroupKept(sound::Group::Lfo);
        // No item stands for 33 %, so "Other..." must be the one checked.
        options.SetAmount(33);
        window->Session()->SetOptions(options);
        window->Session()->SetMutationStrength(kGentle);
        QCOMPARE(Shown(), QStringLiteral(
                              "Keep: Scene 2, LFO\nAmount: 33 %\nMutation: gentle\nJumps: Normal"));
        QVERIFY(Item("KeepScene21")->isChecked());
        QVERIFY(Item("KeepGroupLfo1")->isChecked());
        QVERIFY(Item("AmountOther1")->isChecked());
        QVERIFY(Item("StrengthGentle1")->isChecked());
        // Compared after the items were brought up to date, so an item that wrote its own value
        // back to the session would show here.
        QVERIFY2(window->Session()->Options() == options, "showing them changes nothing");
    }

    void other_asksForAnAmountAndACancelChangesNothing() {
        Item("Amount50")->trigger();
        // One answer for each time the user is asked: first 33, then a cancel.
        services->amountAnswers = {33, std::nullopt};
        Item("AmountOther1")->trigger();
        // The question starts from the amount in force, which is 50 here and 10 the second time.
        QCOMPARE(services->amountAsked, QList<int>{50});
        QCOMPARE(Shown(),
                 QStringLiteral("Keep: nothing\nAmount: 33 %\nMutation: medium\nJumps: Normal"));
        QVERIFY(Item("AmountOther1")->isChecked());

        Item("Amount10")->trigger();
        Item("AmountOther1")->trigger(); // cancelled
        QCOMPARE(services->amountAsked, (QList<int>{50, 10}));
        // In an exclusive group, triggering "Other..." checks it at once, so after a cancel the
        // check has to be moved back to 10 %.
        QVERIFY(Item("Amount10")->isChecked());
        QVERIFY(!Item("AmountOther1")->isChecked());
        QCOMPARE(window->Session()->Options().Amount(), 10);
    }

    // A run follows the settings in force: the same bytes as a session of
    // the core given the same actions and options.
    void run_breedsWithTheSettingsAndUndoTakesItBack() {
        // Makes two runs, the first with the default settings and the second with the steered
        // ones, so that Undo has an earlier result to return to.
        LoadBoth();
        Generate();
        const QStringList plain = EntryTexts(*Get<QListWidget>("ListBox3"));
        // An object of its own, not a reference, because the next run replaces the offspring bank.
        const CAN1xEditDoc before = window->Session()->Bank(BankList::Offspring);

        Item("KeepName1")->trigger();
        Item("KeepFreeEg1")->trigger();
        Item("Amount50")->trigger();
        Generate();
        // With Name kept, every child bears the name of the first parent. That is entry 0 of the
        // red bank, as nothing has moved the selection.
        for (const QString& entry : EntryTexts(*Get<QListWidget>("ListBox3")))
            QCOMPARE(EntryName(entry), QStringLiteral("r000rrrrrr"));

        // The reference must repeat the run with default options too: the second run draws its
        // random numbers after those of the first, so leaving one out would give other bytes.
        BreedingSession reference(RandomSource::kDefaultStartValue, sysex::LoadBankFile);
        std::string reason;
        QVERIFY(reference.LoadBank(BankList::First, ToFileSystemPath(redBank), reason));
        QVERIFY(reference.LoadBank(BankList::Second, ToFileSystemPath(blueBank), reason));
        QVERIFY(reference.Generate(true));
        BreedingOptions options;
        options.SetKept(SoundSection::Name);
        options.SetKept(SoundSection::FreeEg);
        options.SetAmount(50);
        reference.SetOptions(options);
        QVERIFY(reference.Generate(true));
        QVERIFY(window->Session()->Options() == options);
        QVERIFY(window->Session()->Bank(BankList::Offspring).Contents() ==
                reference.Bank(BankList::Offspring).Contents());

        // One Undo takes back the whole second run. The three settings changed before it are no
        // steps of their own, so the first run's result returns at once.
        Item("Undo1")->trigger();
        QCOMPARE(EntryTexts(*Get<QListWidget>("ListBox3")), plain);
        QVERIFY(window->Session()->Bank(BankList::Offspring).Contents() == before.Contents());
        // Undo takes back the run, not the settings.
        QCOMPARE(
            Shown(),
            QStringLiteral("Keep: Name, Free EG\nAmount: 50 %\nMutation: medium\nJumps: Normal"));
    }

    // Groups lock both scenes' parameters of a kind; the label names them.
    void groups_areKeptInBothScenesAndShown() {
        LoadBoth();
        // Filter is triggered first and Name last, yet the label puts the section before the
        // groups, and the groups in the menu's order.
        Item("KeepGroupFilter1")->trigger();
        Item("KeepGroupOsc1")->trigger();
        Item("KeepName1")->trigger();
        QCOMPARE(
            Shown(),
            QStringLiteral(
                "Keep: Name, Oscillators, Filter\nAmount: 100 %\nMutation: medium\nJumps: Normal"));
        QVERIFY(window->Session()->Options().KeepsGroup(sound::Group::Filter));
        QVERIFY(window->Session()->Options().KeepsGroup(sound::Group::Oscillators));
        Item("KeepGroupFilter1")->trigger();
        QVERIFY(!window->Session()->Options().KeepsGroup(sound::Group::Filter));
    }

    // Unlike the other settings, whole parameters outlive the program.
    void wholeParameters_areStoredAndReadAtTheNextStart() {
        QVERIFY(!Item("WholeParameters1")->isChecked());
        Item("WholeParameters1")->trigger();
        // Stored as soon as the item is triggered, not when the window closes.
        QVERIFY(services->storedWhole);
        QVERIFY(window->Session()->Options().Whole());
        QCOMPARE(
            Shown(),
            QStringLiteral(
                "Keep: nothing\nAmount: 100 %, whole parameters\nMutation: medium\nJumps: Normal"));
        // Only the window is replaced. The stored value lives in the fake services, and the new
        // window reads it from there.
        window.reset();
        Start();
        QVERIFY(Item("WholeParameters1")->isChecked());
        QVERIFY(window->Session()->Options().Whole());
        // The item is checked now, so this trigger turns it off. The session follows even though
        // storing fails, and the user is told once.
        services->wholeWriteFails = true;
        Item("WholeParameters1")->trigger();
        QVERIFY(!window->Session()->Options().Whole());
        QCOMPARE(services->messages.size(), 1);
    }

    // Ctrl+M fills the offspring list with variations of the first list's
    // sound, as the session does; Undo takes it back.
    void mutate_byKeyboardFollowsTheStrengthAndUndoes() {
        // Only the first list is loaded: a mutation needs no second parent.
        services->openAnswers.append(redBank);
        Click(Get<QPushButton>("Button1"));
        QVERIFY(Item("Mutate1")->isEnabled());
        services->strengthAnswers = {MutationStrength{30, 40}};
        Item("StrengthOther1")->trigger();
        // The question offers the strength in force, which is still the default one.
        QCOMPARE(services->strengthAsked, QList<MutationStrength>{kMedium});
        QCOMPARE(Shown(), QStringLiteral(
                              "Keep: nothing\nAmount: 100 %\nMutation: 30 %, 40 %\nJumps: Normal"));
        Get<QListWidget>("ListBox1")->setFocus();
        // Moves the selection from entry 0 to entry 1, which the reference session below repeats
        // with Select(BankList::First, 1).
        QTest::keyClick(Get<QListWidget>("ListBox1"), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Get<QListWidget>("ListBox3")->count(), kSlots);

        BreedingSession reference(RandomSource::kDefaultStartValue, sysex::LoadBankFile);
        std::string reason;
        QVERIFY(reference.LoadBank(BankList::First, ToFileSystemPath(redBank), reason));
        reference.Select(BankList::First, 1);
        reference.SetMutationStrength({30, 40});
        QVERIFY(reference.Mutate(true));
        QVERIFY(window->Session()->Bank(BankList::Offspring).Contents() ==
                reference.Bank(BankList::Offspring).Contents());
        // The offspring list was empty before this run, so a single Undo empties it again.
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Get<QListWidget>("ListBox3")->count(), 0);
        Item("StrengthWild1")->trigger();
        QVERIFY(window->Session()->GetMutationStrength() == kWild);
        QVERIFY(!Item("StrengthOther1")->isChecked());
    }

    // Changes one section and the amount, then starts a new window. Unlike whole parameters,
    // neither may come back.
    void start_beginsWithNothingKeptAndTheFullAmount() {
        Item("KeepStepSequence1")->trigger();
        Item("Amount75")->trigger();
        window.reset();
        Start();
        CheckDefaults();
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
AN1X_WINDOW_TEST_MAIN(SteeringMenuTest)
#include "SteeringMenuTest.moc"
