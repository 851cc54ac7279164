// The message box of the real services, which shows "Error Opening File" and
// the MIDI menu's messages.

#include "WindowTestSupport.h"
#include "ui/app/QtPlatformServices.h"

#include <QApplication>
#include <QMessageBox>

using namespace an1x::ui;
using namespace an1x::ui::test;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // No title of the program's own: a failure has the system's default
    // caption, as the box of a program that gives none has it; a warning or
    // a note, where nothing failed, the system's words and icon for its
    // kind. Why a file operation failed is the box's detailed text, below
    // the same text and title.
    void message_carriesTheSystemsCaptionForItsKindAndOneOk_data() {
        using Kind = PlatformServices::MessageKind;
        QTest::addColumn<QString>("detail");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QMessageBox::Icon>("expectedIcon");
        QTest::newRow("failure without a reason")
            << QString() << Kind::Error << QStringLiteral("Error") << QMessageBox::NoIcon;
        QTest::newRow("failure with its reason")
            << QStringLiteral("No such file or directory") << Kind::Error << QStringLiteral("Error")
            << QMessageBox::NoIcon;
        QTest::newRow("warning") << QString() << Kind::Warning << QStringLiteral("Warning")
                                 << QMessageBox::Warning;
        QTest::newRow("information") << QString() << Kind::Information
                                     << QStringLiteral("Information") << QMessageBox::Information;
    }

    void message_carriesTheSystemsCaptionForItsKindAndOneOk() {
        QFETCH(QString, detail);
        QFETCH(PlatformServices::MessageKind, kind);
        QFETCH(QString, expectedTitle);
        QFETCH(QMessageBox::Icon, expectedIcon);
        QApplication::setApplicationDisplayName(QStringLiteral("AN1x Splicor"));
        QtPlatformServices services;
        QWidget parent;
        QString title;
        QString text;
        QString shownDetail;
        QString nameWhileOpen;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::Critical;
        AnswerBox(
            [&] {
                services.ShowMessage(&parent, QStringLiteral("Error Opening File"), detail, kind);
                return true;
            },
            [&](QMessageBox& box) {
                title = box.windowTitle();
                text = box.text();
                shownDetail = box.detailedText();
                buttons = box.standardButtons();
                icon = box.icon();
                nameWhileOpen = QApplication::applicationDisplayName();
                box.button(QMessageBox::Ok)->click();
            });
        QCOMPARE(title, expectedTitle);
        QCOMPARE(text, QStringLiteral("Error Opening File"));
        QCOMPARE(shownDetail, detail);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(icon, expectedIcon);
        // Only the box's own title goes without the display name.
        QCOMPARE(nameWhileOpen, QStringLiteral("AN1x Splicor"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("AN1x Splicor"));
    }
};

AN1X_WINDOW_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
