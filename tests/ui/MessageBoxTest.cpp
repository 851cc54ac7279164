// The message box of the real services, which shows "Error Opening File" and
// the MIDI menu's messages.

#include "WindowTestSupport.h"
#include "ui/QtPlatformServices.h"

#include <QApplication>
#include <QMessageBox>

using namespace an1x::ui;
using namespace an1x::ui::test;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // No title of the program's own: the system's default caption, as the
    // box of a program that gives none has it.
    void message_carriesTheSystemsDefaultCaptionAndOneOk() {
        QApplication::setApplicationDisplayName(QStringLiteral("AN1x Splicor"));
        QtPlatformServices services;
        QWidget parent;
        QString title;
        QString text;
        QString nameWhileOpen;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::Critical;
        AnswerBox(
            [&] {
                services.ShowMessage(&parent, QStringLiteral("Error Opening File"));
                return true;
            },
            [&](QMessageBox& box) {
                title = box.windowTitle();
                text = box.text();
                buttons = box.standardButtons();
                icon = box.icon();
                nameWhileOpen = QApplication::applicationDisplayName();
                box.button(QMessageBox::Ok)->click();
            });
        QCOMPARE(title, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("Error Opening File"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(icon, QMessageBox::NoIcon);
        // Only the box's own title goes without the display name.
        QCOMPARE(nameWhileOpen, QStringLiteral("AN1x Splicor"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("AN1x Splicor"));
    }
};

AN1X_WINDOW_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
