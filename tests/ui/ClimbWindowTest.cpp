// Climbing in the main window through the real session: marking picks and
// drops from the "&Breeding" menu, their marks in the offspring list and
// on the map, Climb, Retry and Constrict as steps that Undo takes back with
// their marks, and the recipe on the sound page.

#include "MainWindowFixture.h"
#include "TestBanks.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/session/BreedingSession.h"
#include "sound/ParameterTable.h"
#include "ui/soundpage/OffspringMap.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

// Drives the window's menu items as a user would and reads the outcome back from three places: the
// text of the offspring list, the session behind the window and the boxes collected in
// services->messages. Most tests start with Mutate(), which lists a round of 128 children, then
// set marks with Mark() and trigger a step such as Climb, Constrict or Undo. Marks belong to the
// round they were set in: a climb lists its children unmarked, and undoing it brings the old marks
// back. Tests that count boxes clear the messages just before the step they examine.
class ClimbWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    // Written once in initTestCase and loaded afresh by each call of Mutate().
    QString bank;

    // Mutates the third sound of the bank, so that a round is listed.
    void Mutate() {
        Load("Button1", bank);
        ClickRow(List(1), 2);
        Item("Mutate1")->trigger();
        QCOMPARE(EntryTexts(*List(3)).size(), 128);
    }

    // Selects the row first, because the menu item is given no row of its own. The item must be
    // enabled, so a mark that the menu would not offer fails here instead of passing unnoticed.
    void Mark(int row, const char* item) {
        ClickRow(List(3), row);
        QVERIFY(Item(item)->isEnabled());
        Item(item)->trigger();
    }

    // A mark is the end of the entry's text, as in "[A]" for a pick or "[x]" for a drop, so only
    // the last mark of a row is seen. The row must exist in the list.
    bool Marked(int row, const QString& mark) {
        return EntryTexts(*List(3)).at(row).endsWith(QStringLiteral("[%1]").arg(mark));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        bank = WriteBank(folder, QStringLiteral("pads.an1"), LetterNames('p'));
    }

    void marks_showBesideTheNamesAndMoveAsTheUserMarks() {
        Mutate();
        QVERIFY(!Item("Climb1")->isEnabled());
        Mark(0, "PickA1");
        Mark(2, "PickB1");
        Mark(3, "PickC1");
        QVERIFY(Marked(0, "A") && Marked(2, "B") && Marked(3, "C"));
        // Row 2 held B and row 0 held A. Picking row 2 as A changes both: row 2 now ends in "[A]"
        // and row 0 loses its mark.
        Mark(2, "PickA1");
        QVERIFY(Marked(2, "A"));
        QVERIFY2(!Marked(0, "A"), "one child per pick");
        Mark(2, "ClearPick1");
        QVERIFY(!Marked(2, "A"));
        Mark(7, "MarkDrop1");
        QVERIFY(Marked(7, "x"));
        // The same item takes the drop off again when the row already has it.
        Mark(7, "MarkDrop1");
        QVERIFY(!Marked(7, "x"));
        QCOMPARE(window->Session()->UndoDepth(), std::size_t{2}); // marking is no step
    }

    // The marks show whole in every style, Windows' own among them (wider
    // margins, a wider scroll bar), on rows of the longest numbers, where
    // an entry cut short would read "..." and hide which child is which.
    void marks_fitTheListInEveryStyle_data() {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }

    void marks_fitTheListInEveryStyle() {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(style);
        Mutate();
        // The last four of the 128 rows, with one of each kind of mark.
        const struct {
            int row;
            const char* item;
        } marks[] = {{125, "PickA1"}, {126, "PickB1"}, {127, "PickC1"}, {124, "MarkDrop1"}};
        for (const auto& mark : marks)
            Mark(mark.row, mark.item);
        QListWidget* list = List(3);
        for (const auto& mark : marks) {
            QListWidgetItem* item = list->item(mark.row);
            // Rows this far down can lie outside the view, and the rectangle read below is
            // relative to the viewport, so without scrolling the containment check could fail for
            // a row that fits.
            list->scrollToItem(item);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.rect = list->visualItemRect(item);
            option.font = list->font();
            option.fontMetrics = QFontMetrics(list->font());
            // Tells the style that the item has text to lay out; the text rectangle asked for
            // below depends on it.
            option.features = QStyleOptionViewItem::HasDisplay;
            option.text = item->text();
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            // What an item view leaves for the text: its text rectangle less
            // the style's margin at each end.
            const int margin =
                list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, list) + 1;
            // With a text rectangle 150 pixels wide and a frame margin of 2, margin is 3 and room
            // is 144. A text of exactly 144 pixels still passes.
            const int room =
                list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list).width() -
                2 * margin;
            QVERIFY2(
                option.fontMetrics.horizontalAdvance(item->text()) <= room,
                qPrintable(
                    QStringLiteral("%1: \"%2\" in %3 pixels").arg(style, item->text()).arg(room)));
            // The check above would also pass for a row wider than the list, whose mark is reached
            // only by scrolling sideways; this one demands that the whole row is in view.
            QVERIFY2(list->viewport()->rect().contains(option.rect),
                     qPrintable(QStringLiteral("%1: row %2 is %3 pixels wide, the list %4")
                                    .arg(style)
                                    .arg(mark.row)
                                    .arg(option.rect.width())
                                    .arg(list->viewport()->width())));
        }
        QApplication::setStyle(before);
    }

    void climb_isOneStepThatUndoTakesBackWithItsPicks() {
        Mutate();
        Mark(0, "PickA1");
        Mark(2, "PickB1");
        Mark(3, "PickC1");
        QVERIFY(Item("Climb1")->isEnabled());
        QVERIFY(!Item("Retry1")->isEnabled());
        Item("Climb1")->trigger();
        // Kept as text to compare with later: the first Undo, which takes back Retry, and the
        // final Redo must both give exactly these entries.
        const QStringList climbed = EntryTexts(*List(3));
        QVERIFY(!climbed.join("").contains("["));
        QVERIFY(Item("Retry1")->isEnabled());
        QVERIFY(!window->Session()->Origins()->RecipeOf(0).empty());

        Item("Retry1")->trigger();
        QVERIFY(window->Session()->Listed(BankList::Offspring) != nullptr);
        Item("Undo1")->trigger();
        QCOMPARE(EntryTexts(*List(3)), climbed);
        // The second Undo takes back the climb itself, so the mutated round returns with its three
        // picks, and Retry is off again because no climb precedes it.
        Item("Undo1")->trigger();
        QVERIFY(Marked(0, "A") && Marked(2, "B") && Marked(3, "C"));
        QVERIFY(!Item("Retry1")->isEnabled());
        Item("Redo1")->trigger();
        QCOMPARE(EntryTexts(*List(3)), climbed);
    }

    void constrict_replacesTheDroppedAsOneStep() {
        Mutate();
        // A copy, not a reference, since the step below changes what the session lists.
        const auto before = *window->Session()->Listed(BankList::Offspring);
        QVERIFY(!Item("Constrict1")->isEnabled());
        Mark(5, "MarkDrop1");
        Mark(6, "MarkDrop1");
        QVERIFY(Item("Constrict1")->isEnabled());
        Item("Constrict1")->trigger();
        const CAN1xEditDoc& after = *window->Session()->Listed(BankList::Offspring);
        QVERIFY(after.Sound(4) == before.Sound(4));
        QVERIFY(!Marked(5, "x"));
        QVERIFY(!window->Session()->Origins()->RecipeOf(5).empty());
        // One Undo brings back both drops, which shows that replacing two children was a single
        // step.
        Item("Undo1")->trigger();
        QVERIFY(Marked(5, "x") && Marked(6, "x"));
    }

    // A pick at a position that holds no sound: a box, and nothing changes.
    void climb_refusesAPickThatHoldsNoSound() {
        BankMaking making;
        making.emptySlots = {5};
        Load("Button1", WriteBank(folder, QStringLiteral("gaps.an1"), LetterNames('g'), making));
        ClickRow(List(1), 2);
        // The round is made from the keepers instead of by mutation, so that row 0 holds a sound
        // while row 5 holds none.
        Item("KeepSelected1")->trigger();
        Item("KeepersAsRound1")->trigger();
        // Read before the two marks, which add no step, so an equal depth afterwards means that
        // the refused climb added none either.
        const std::size_t depth = window->Session()->UndoDepth();
        Mark(0, "PickA1");
        Mark(5, "PickB1");
        services->messages.clear();
        Item("Climb1")->trigger();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY2(services->messages.front().contains(QStringLiteral("Pick B holds no sound")),
                 qPrintable(services->messages.front()));
        QCOMPARE(window->Session()->UndoDepth(), depth);
        QVERIFY(Marked(5, "B"));
    }

    // Picks that are the same sound: the round grows, and a box says so.
    void climb_tellsOfPicksThatAreTheSameSound() {
        Mutate();
        CAN1xEditDoc twins = *window->Session()->Listed(BankList::Offspring);
        // A sound is held in two parts, and both are copied so that the twins do not differ in
        // either.
        twins.Sound(1) = twins.Sound(0);
        twins.Supplement(1) = twins.Supplement(0);
        QVERIFY(window->Session()->ListAsRound(twins));
        Mark(0, "PickA1");
        Mark(1, "PickB1");
        services->messages.clear();
        // Read after the twins are listed, so that the difference of one belongs to the climb
        // alone.
        const std::size_t depth = window->Session()->UndoDepth();
        Item("Climb1")->trigger();
        QCOMPARE(window->Session()->UndoDepth(), depth + 1);
        QCOMPARE(services->messages.size(), 1);
        QVERIFY2(services->messages.front().startsWith(
                     QStringLiteral("Pick B is the same sound as pick A")),
                 qPrintable(services->messages.front()));
    }

    // Adjust Pitch ticked keeps each child's coarse pitches whole octaves
    // from its pick's; the Jump size menu steers the round and the label
    // shows it.
    void climb_followsAdjustPitchAndTheJumpSize() {
        Mutate();
        Item("Jump_much-bigger")->trigger();
        QCOMPARE(window->Session()->GetJumpSize(), JumpSize::MuchBigger);
        auto* label = window->findChild<QLabel*>(QStringLiteral("LabelSteering"));
        QVERIFY(label != nullptr && label->text().contains(QStringLiteral("Jumps: Much bigger")));
        auto* pitch = window->findChild<QCheckBox*>(QStringLiteral("chkbPitch"));
        // The test does not tick the box itself; the octave rule checked below applies only while
        // it is ticked.
        QVERIFY(pitch != nullptr && pitch->isChecked());
        Mark(0, "PickA1");
        Mark(2, "PickB1");
        Item("Climb1")->trigger();
        const CAN1xEditDoc& round = *window->Session()->Listed(BankList::Offspring);
        int moved = 0;
        for (int slot = 0; slot < 128; ++slot) {
            // The pick this child came from, kept by the session's origins; child and pick are
            // compared parameter by parameter.
            const SoundCopy& x = *window->Session()->Origins()->Of(slot).first;
            const sound::SoundView child(round.Sound(slot), round.Supplement(slot));
            for (const sound::Parameter& parameter : sound::kParameters)
                if (IsCoarsePitch(parameter)) {
                    const int from = sound::SoundView(x.sound, x.supplement).Value(parameter);
                    // The remainder takes the sign of the difference, so moves down are covered
                    // too: -2 * kOctave gives 0, while -(kOctave + 1) gives -1 and fails.
                    QCOMPARE((child.Value(parameter) - from) % kOctave, 0);
                    moved += child.Value(parameter) != from ? 1 : 0;
                }
        }
        // If no pitch had moved, every remainder above would be 0 and prove nothing.
        QVERIFY(moved > 0);
        Item("Jump_normal")->trigger();
    }

    void soundPage_namesTheRecipeAndShowsTheMarksOnTheMap() {
        Mutate();
        Mark(0, "PickA1");
        Mark(1, "PickB1");
        Item("Climb1")->trigger();
        // Marks a child of the new round and leaves its row selected, so the sound page opened
        // next shows child 4, the one whose recipe is compared.
        Mark(4, "PickA1");
        Item("ShowSound1")->trigger();
        auto* source = window->findChild<QLabel*>(QStringLiteral("LabelSource"));
        QVERIFY(source != nullptr);
        const QString recipe = QString::fromStdString(window->Session()->Origins()->RecipeOf(4));
        QVERIFY2(source->text().contains(recipe), qPrintable(source->text()));
        QVERIFY(recipe.contains(QStringLiteral(", mutated ")));
        auto* map = window->findChild<OffspringMap*>();
        QVERIFY(map != nullptr);
        // The map is given the bare letter, without the brackets that the list puts around it.
        QCOMPARE(map->Marks().value(4), QStringLiteral("A"));
        QCOMPARE(map->Count(), 128);
    }
};

QTEST_MAIN(ClimbWindowTest)
#include "ClimbWindowTest.moc"
