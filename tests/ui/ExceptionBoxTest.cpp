/*
 * Checks how an exception's message becomes the text of an error box, and that an exception
 * leaving a click handler is shown without stopping event delivery. The table rows go straight
 * through ExceptionBoxText; the other tests throw or call ShowException and read the result from
 * the list that ExceptionBoxes returns, which all of them share.
 */
#include "WindowTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>

using an1x::ui::ExceptionBoxText;
using an1x::ui::test::ExceptionBoxes;

class ExceptionBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and data row, so the exact comparisons below
    // see only boxes of their own test.
    void init() { ExceptionBoxes().clear(); }

    void text_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gains a full stop") << "Disk full"
                                                  << "Disk full.";
        QTest::newRow("digit gains a full stop") << "Error 5"
                                                 << "Error 5.";
        QTest::newRow("full stop stays single") << "Done."
                                                << "Done.";
        // A stop is expected only after a character whose code is above that of '.', 0x2E: the
        // quote is 0x27 and adds none, while '/' at 0x2F does.
        QTest::newRow("quote sorts before the stop") << "Invalid data type for 'LastDir'"
                                                     << "Invalid data type for 'LastDir'";
        QTest::newRow("exclamation mark sorts before the stop") << "Oops!"
                                                                << "Oops!";
        QTest::newRow("closing bracket sorts before the stop") << "(none)"
                                                               << "(none)";
        QTest::newRow("slash sorts after the stop") << "C:/"
                                                    << "C:/.";
        QTest::newRow("non-ASCII letter gains a full stop")
            << QString::fromUtf8("Fläche") << QString::fromUtf8("Fläche.");
        QTest::newRow("empty message stays empty") << ""
                                                   << "";
    }

    void text() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ExceptionBoxText(message), shown);
    }

    // An exception that escapes a click handler is shown, and the program
    // carries on delivering events afterwards.
    void exceptionInHandler_isShownAndTheLoopGoesOn() {
        QPushButton button(QStringLiteral("Throw"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, &button, [&clicks] {
            // Counted before the throw, since nothing after it would run.
            ++clicks;
            throw std::runtime_error("The bank could not be bred");
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(ExceptionBoxes(), QStringList{"The bank could not be bred."});

        // The timer can fire only if events are still delivered after the exception; the second
        // click then shows that the connection survived as well.
        bool later = false;
        QTimer::singleShot(0, &button, [&later] { later = true; });
        QTRY_VERIFY(later);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(ExceptionBoxes().size(), 2);
    }

    void showException_usesTheSameText() {
        an1x::ui::SplicorApplication::Instance()->ShowException(std::runtime_error("Stopped"));
        QCOMPARE(ExceptionBoxes(), QStringList{"Stopped."});
    }
};

AN1X_WINDOW_TEST_MAIN(ExceptionBoxTest)
#include "ExceptionBoxTest.moc"
