// Where a window stands beside another, as a table of screens and main
// windows: beside it where the screen has room, the main window moved aside
// where only that makes room, else where it covers the least of it; always
// wholly on the screen.

#include "ui/shared/Placement.h"

#include <QTest>

using namespace an1x::ui;

Q_DECLARE_METATYPE(QRect)

namespace {

// The page as it wants to be and as narrow as it can be, frames included.
const QSize kWanted(1341, 701);
const QSize kLeast(541, 402);
// The main window as the program makes it, frame included.
const QSize kMain(772, 542);
constexpr int kGap = 8;

QRect Centred(const QRect& screen, QSize size) {
    return {screen.center() - QPoint(size.width() / 2, size.height() / 2), size};
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void besidePlace_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("movedMain");

        const QRect wide(0, 0, 2560, 1440);
        const QRect laptop(0, 0, 1366, 768);
        const QRect desk(0, 0, 1400, 900);
        // A second screen to the right of a first one, its panel on top.
        const QRect second(1920, 32, 1400, 868);
        const QRect small(0, 0, 1024, 768);

        const QRect wideMain(100, 300, 772, 542);
        QTest::newRow("room on the right: whole, level with the main window")
            << wide << wideMain << kWanted << QRect(880, 300, 1341, 701) << wideMain;
        const QRect rightMain(1700, 300, 772, 542);
        QTest::newRow("room on the left only")
            << wide << rightMain << kWanted << QRect(351, 300, 1341, 701) << rightMain;
        const QRect leftRoomMain(1400, 100, 772, 542);
        QTest::newRow("whole on the left before part on the right")
            << wide << leftRoomMain << kWanted << QRect(51, 100, 1341, 701) << leftRoomMain;
        const QRect narrowRoomMain(0, 100, 772, 542);
        QTest::newRow("narrowed to the room there is")
            << desk << narrowRoomMain << kWanted << QRect(780, 100, 620, 701) << narrowRoomMain;
        // Centred, the main window leaves too little on either side.
        const int deskTop = Centred(desk, kMain).top();
        QTest::newRow("1400x900: the main window moves left")
            << desk << Centred(desk, kMain) << kWanted << QRect(780, deskTop, 620, 701)
            << QRect(0, deskTop, 772, 542);
        QTest::newRow("1366x768: moved left, the page as high as the screen")
            << laptop << Centred(laptop, kMain) << kWanted << QRect(780, 67, 586, 701)
            << QRect(0, Centred(laptop, kMain).top(), 772, 542);
        const QRect full(0, 0, 1920, 1080);
        QTest::newRow("1920x1080: moved left for the most width")
            << full << Centred(full, kMain) << kWanted
            << QRect(780, Centred(full, kMain).top(), 1140, 701)
            << QRect(0, Centred(full, kMain).top(), 772, 542);
        const QRect nearLeft(700, 300, 772, 542);
        QTest::newRow("moved only as far as the whole width needs")
            << wide << nearLeft << kWanted << QRect(1219, 300, 1341, 701)
            << QRect(439, 300, 772, 542);
        const QRect nearRight(500, 113, 772, 542);
        QTest::newRow("moved to the right when nearer it")
            << laptop << nearRight << kWanted << QRect(0, 67, 586, 701)
            << QRect(594, 113, 772, 542);
        const QRect highMain(2200, 0, 772, 542);
        QTest::newRow("on the second screen, below its panel")
            << second << highMain << kWanted << QRect(2700, 32, 620, 701)
            << QRect(1920, 0, 772, 542);
        QTest::newRow("never taller or wider than the screen")
            << laptop << QRect(0, 0, 772, 542) << QSize(3000, 2000) << QRect(780, 0, 586, 768)
            << QRect(0, 0, 772, 542);
        // 1024 has no room for both: the page at its least width where it
        // covers the least, the main window left where it is.
        const QRect smallMain = Centred(small, kMain);
        QTest::newRow("too narrow for both: covers the least")
            << small << smallMain << kWanted << QRect(483, 67, 541, 701) << smallMain;
        const QRect lowMain(126, 500, 772, 268);
        QTest::newRow("too narrow for both: above a low main window")
            << small << lowMain << QSize(541, 500) << QRect(483, 0, 541, 500) << lowMain;
    }

    void besidePlace() {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QSize, wanted);
        QFETCH(QRect, page);
        QFETCH(QRect, movedMain);
        const Beside place = BesidePlace(screen, main, wanted, kLeast);
        QCOMPARE(place.window, page);
        QCOMPARE(place.other, movedMain);
        QVERIFY(screen.contains(place.window));
        // The main window moves only sideways, and stays on the screen.
        QCOMPARE(place.other.top(), main.top());
        QVERIFY(place.other == main ||
                (place.other.left() >= screen.left() && place.other.right() <= screen.right()));
        if (place.window.width() >= kLeast.width() && place.other != main)
            QVERIFY(!place.window.intersects(place.other));
    }

    // Wherever there is room beside, the page never covers the main
    // window, and keeps the gap.
    void besidePlace_neverCoversWhereThereIsRoom() {
        const QRect screen(0, 0, 1400, 900);
        for (int x = 0; x + kMain.width() <= screen.width(); x += 37) {
            const QRect main(QPoint(x, 150), kMain);
            const Beside place = BesidePlace(screen, main, kWanted, kLeast);
            QVERIFY2(screen.contains(place.window), qPrintable(QString::number(x)));
            QVERIFY2(screen.contains(place.other), qPrintable(QString::number(x)));
            QVERIFY2(!place.window.adjusted(-kGap, 0, kGap, 0).intersects(place.other),
                     qPrintable(QString::number(x)));
        }
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "PlacementTest.moc"
