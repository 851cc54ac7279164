/*
 * Checks the look of the About window and the ways it closes. Most tests build their own dialog,
 * open it, wait until it is exposed and then click at window coordinates, so that the oval mask
 * and the controls under the point both take part. Where a call blocks in a modal loop of its own,
 * the test queues a zero timer beforehand, which then acts from inside that loop.
 */
#include "LicensedComponents.h"
#include "WindowTestSupport.h"
#include "ui/about/About.h"
#include "ui/about/LicencesWindow.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using an1x::ui::TfrmAbout;
using an1x::ui::test::Child;

namespace {

// Width and height differ by two, so the oval is not quite a circle: its half axes are 159.5 and
// 160.5.
constexpr QSize kClientSize(319, 321);

// Clicks at a point of the window as the desktop would deliver it: to the
// control under the point, which passes it on.
void ClickAt(TfrmAbout& about, QPoint point) {
    // The click goes to the native window, which exists only once the dialog has been shown or
    // created.
    QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, point);
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void window_isAnOvalOfTheClientArea() {
        TfrmAbout about;
        QCOMPARE(about.size(), kClientSize);
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about.mask(), QRegion(QRect(QPoint(0, 0), kClientSize), QRegion::Ellipse));
        // The point (159, 2) lies on the vertical axis, 158.5 of 160.5 from the centre, so inside.
        // For (3, 3) the squared ratios add up to about 0.96 + 0.96, well over 1, so outside.
        QVERIFY(about.mask().contains(QPoint(159, 2)));
        QVERIFY(!about.mask().contains(QPoint(3, 3)));
    }

    void picture_isDrawnAtItsOwnSizeFromTheTopLeft() {
        TfrmAbout about;
        const QLabel* image = Child<QLabel>(about, "Image1");
        // The picture is square while the client area is 319 by 321, so scaling it to fit would
        // distort it.
        QCOMPARE(image->pixmap().size(), QSize(320, 320));
        QVERIFY(!image->hasScaledContents());
        QCOMPARE(image->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    }

    void label_fitsAndSitsOnTooltipColour() {
        TfrmAbout about;
        const QLabel* label = Child<QLabel>(about, "Label1");
        QCOMPARE(label->text(), QStringLiteral("AN1x Splicor v0.2"));
        QCOMPARE(label->font().pixelSize(), 21);
        // QFontInfo tells of the font really found, not the one asked for, so a substitute that is
        // not fixed-pitch fails here.
        QVERIFY(QFontInfo(label->font()).fixedPitch());
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        // Without the fill, the palette's background colour would not be painted behind the text.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window),
                 label->palette().color(QPalette::ToolTipBase));
    }

    void click_insideTheOvalCloses_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("on the label") << QPoint(150, 155);
        QTest::newRow("on the picture, middle") << QPoint(159, 60);
        // Just inside: (6, 160) is 153.5 of 159.5 from the centre, a squared ratio of about 0.93.
        QTest::newRow("on the picture, near the left edge") << QPoint(6, 160);
        QTest::newRow("on the picture, near the bottom") << QPoint(159, 316);
    }

    void click_insideTheOvalCloses() {
        QFETCH(QPoint, point);
        TfrmAbout about;
        about.open();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        ClickAt(about, point);
        QTRY_VERIFY(!about.isVisible());
    }

    void click_inACornerDoesNotClose_data() {
        QTest::addColumn<QPoint>("point");
        // Each point is inside the window's rectangle but outside the oval; the nearest, (10,
        // 312), still gives about 0.88 + 0.89.
        QTest::newRow("top left") << QPoint(2, 2);
        QTest::newRow("top right") << QPoint(316, 4);
        QTest::newRow("bottom left") << QPoint(10, 312);
        QTest::newRow("bottom right") << QPoint(312, 316);
    }

    void click_inACornerDoesNotClose() {
        QFETCH(QPoint, point);
        TfrmAbout about;
        about.open();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        ClickAt(about, point);
        // Lets a close that the click might have set off take effect before the window is checked.
        QCoreApplication::processEvents();
        QVERIFY(about.isVisible());
        about.reject();
    }

    // "Licences..." opens the list of the program's parts over the window,
    // each with its version and licence, and the place of the texts; the
    // About window stays open behind it.
    void licences_listEveryPartWithItsVersionAndLicence() {
        TfrmAbout about;
        about.open();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QString listed;
        // Queued before the click, because click() returns only when the licences window closes.
        // The text is copied out there, since the window may be gone afterwards.
        QTimer::singleShot(0, &about, [&] {
            QDialog* licences = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The About window can itself be the active modal one; rejecting it would end the
            // wrong dialog. The text then stays empty and the checks below fail.
            if (licences == nullptr || licences == &about)
                return;
            listed = Child<QPlainTextEdit>(*licences, "LicencesText")->toPlainText();
            licences->reject();
        });
        Child<QPushButton>(about, "ButtonLicences")->click();
        for (const an1x::LicensedComponent& part : an1x::kLicensedComponents) {
            const QString line = QStringLiteral("%1 %2: %3")
                                     .arg(QLatin1String(part.name), QLatin1String(part.version),
                                          QLatin1String(part.licence));
            QVERIFY2(listed.contains(line), qPrintable(line));
        }
        QVERIFY(listed.contains(QDir::toNativeSeparators(an1x::ui::LicencesWindow::TextsPlace())));
        QVERIFY(listed.contains(QStringLiteral("Qt ")));
        QVERIFY(about.isVisible());
        about.reject();
    }

    // Shown modally any number of times, the same each time, and a click
    // ends each showing.
    void showModal_returnsOnAClickEveryTime() {
        TfrmAbout about;
        // Taken before the first showing, so that both rounds are compared with the untouched
        // window.
        const QRegion shape = about.mask();
        const QPoint place = about.pos();
        for (int showing = 0; showing < 2; ++showing) {
            bool wasModal = false;
            QTimer::singleShot(0, &about, [&] {
                wasModal = about.isVisible() && QApplication::activeModalWidget() == &about;
                ClickAt(about, QPoint(159, 100));
            });
            // Ends the showing should the click fail, so a fault cannot hang.
            QTimer watchdog;
            watchdog.setSingleShot(true);
            connect(&watchdog, &QTimer::timeout, &about, &QDialog::reject);
            watchdog.start(10000);
            about.ShowModal();
            QVERIFY(wasModal);
            // A single-shot timer that has fired is no longer active, so this shows that the
            // click, not the watchdog, ended the showing.
            QVERIFY(watchdog.isActive());
            QCOMPARE(about.mask(), shape);
            QCOMPARE(about.pos(), place);
        }
    }
};

AN1X_WINDOW_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
