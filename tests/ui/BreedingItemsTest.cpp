// The items of the "&Breeding" menu against the session they act on: in
// each state a session passes through, an item the menu enables acts, and
// one it leaves disabled changes nothing, so that no enabled item is a dead
// click and no disabled one is the only way to a step. (A disabled item is
// never triggered, so what one would say is not asked here: Constrict, run
// with no round at all, would say that no child left holds a sound.)

#include "ui/main/BreedingItems.h"

#include "FakeServices.h"
#include "TestBanks.h"
#include "WindowTestSupport.h"
#include "ui/main/BreedingNotes.h"
#include "ui/shared/NativeText.h"

#include <QWidget>
#include <functional>
#include <utility>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

Q_DECLARE_METATYPE(an1x::ui::BreedingItem)

namespace {

constexpr std::pair<BreedingItem, const char*> kItems[] = {
    {BreedingItem::Undo, "Undo"},
    {BreedingItem::Redo, "Redo"},
    {BreedingItem::OffspringAsFirst, "offspring as first"},
    {BreedingItem::OffspringAsSecond, "offspring as second"},
    {BreedingItem::KeepSelected, "keep selected"},
    {BreedingItem::KeepersAsFirst, "keepers as first"},
    {BreedingItem::KeepersAsSecond, "keepers as second"},
    {BreedingItem::KeepersAsRound, "keepers as round"},
    {BreedingItem::Mutate, "Mutate"},
    {BreedingItem::PickA, "pick A"},
    {BreedingItem::PickB, "pick B"},
    {BreedingItem::PickC, "pick C"},
    {BreedingItem::ClearPick, "clear pick"},
    {BreedingItem::MarkDrop, "mark to drop"},
    {BreedingItem::Climb, "Climb"},
    {BreedingItem::Retry, "Retry"},
    {BreedingItem::Constrict, "Constrict"},
};

// The steps that bring a session to a state, and the list in focus there.
struct State {
    const char* name;
    std::function<bool(BreedingSession&, const QString& red, const QString& blue)> reach;
    std::optional<BankList> focused;
};

bool Load(BreedingSession& s, BankList list, const QString& path) {
    std::string reason;
    return s.LoadBank(list, ToFileSystemPath(path), reason);
}

bool Bred(BreedingSession& s, const QString& red, const QString& blue) {
    return Load(s, BankList::First, red) && Load(s, BankList::Second, blue) && s.Generate(false);
}

bool ChildPicked(BreedingSession& s, const QString& red, const QString& blue) {
    if (!Bred(s, red, blue))
        return false;
    s.Select(BankList::Offspring, 4);
    return s.MarkPick(4, 0);
}

const State kStates[] = {
    {"nothing loaded", [](BreedingSession&, const QString&, const QString&) { return true; },
     std::nullopt},
    {"first bank loaded, a sound selected",
     [](BreedingSession& s, const QString& red, const QString&) {
         if (!Load(s, BankList::First, red))
             return false;
         s.Select(BankList::First, 2);
         return true;
     },
     BankList::First},
    {"a round bred, nothing selected in it", Bred, BankList::Second},
    {"a round bred, a child selected",
     [](BreedingSession& s, const QString& red, const QString& blue) {
         if (!Bred(s, red, blue))
             return false;
         s.Select(BankList::Offspring, 3);
         return true;
     },
     BankList::Offspring},
    {"a child picked as A", ChildPicked, BankList::Offspring},
    {"two picks, a child marked to drop",
     [](BreedingSession& s, const QString& red, const QString& blue) {
         if (!ChildPicked(s, red, blue) || !s.MarkPick(9, 1) || !s.MarkDrop(12, true))
             return false;
         s.Select(BankList::Offspring, 12);
         return true;
     },
     BankList::Offspring},
    {"a climbed round, undone",
     [](BreedingSession& s, const QString& red, const QString& blue) {
         if (!ChildPicked(s, red, blue) || !s.Climb(false) || !s.Undo())
             return false;
         s.Select(BankList::Offspring, 4);
         return true;
     },
     BankList::Offspring},
    {"keepers kept, the second list in focus",
     [](BreedingSession& s, const QString& red, const QString& blue) {
         if (!Load(s, BankList::First, red) || !Load(s, BankList::Second, blue))
             return false;
         s.Select(BankList::Second, 5);
         return s.KeepSelected(BankList::Second);
     },
     BankList::Second},
};

} // namespace

class BreedingItemsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString redBank;
    QString blueBank;

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        redBank = WriteBank(folder, QStringLiteral("red.an1"), LetterNames('r'));
        blueBank = WriteBank(folder, QStringLiteral("blue.an1"), LetterNames('b'));
    }

    void anEnabledItemActsAndADisabledOneDoesNothing_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<BreedingItem>("item");
        for (int state = 0; state < std::ssize(kStates); ++state)
            for (const auto& [item, name] : kItems)
                QTest::addRow("%s: %s", kStates[state].name, name) << state << item;
    }

    void anEnabledItemActsAndADisabledOneDoesNothing() {
        QFETCH(int, state);
        QFETCH(BreedingItem, item);
        FakeServices services;
        QWidget window;
        const BreedingNotes notes(services, window);
        const BreedingItems items(notes);
        BreedingSession session;
        QVERIFY(kStates[state].reach(session, redBank, blueBank));
        const BreedingControls controls{false, kStates[state].focused};
        const bool enabled = BreedingItems::CanRun(item, session, controls);
        QCOMPARE(items.Run(item, session, controls), enabled);
        // Nothing here is refused: every position holds a sound.
        for (const QString& message : services.messages)
            QVERIFY2(!message.contains(QStringLiteral("holds no sound")), qPrintable(message));
    }
};

AN1X_WINDOW_TEST_MAIN(BreedingItemsTest)
#include "BreedingItemsTest.moc"
