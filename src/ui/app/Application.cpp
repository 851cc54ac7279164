/*
 * Keeps the event loop running when an event handler throws: notify() catches the exception and
 * passes its text to a replaceable box.
 */
#include "ui/app/Application.h"

#include "ui/shared/Fonts.h"

#include <QMessageBox>
#include <utility>

namespace an1x::ui {
namespace {

// The platform's standard exception box: the application's title, an error
// icon and one OK button.
void ShowStandardExceptionBox(const QString& text) {
    QMessageBox::critical(nullptr, QString::fromLatin1(kApplicationTitle), text);
}

} // namespace

QString ExceptionBoxText(const QString& message) {
    // The comparison is by character code, so a text ending in "." , "!" or ")" stays as it is;
    // back() needs the test for empty first.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

SplicorApplication::SplicorApplication(int& argc, char** argv)
    : QApplication(argc, argv), exceptionBox_(ShowStandardExceptionBox) {
    InstallFontFallbacks();
}

bool SplicorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // Exceptions not derived from std::exception are not caught here.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void SplicorApplication::ShowException(const std::exception& error) const {
    exceptionBox_(ExceptionBoxText(QString::fromLocal8Bit(error.what())));
}

SplicorApplication::ExceptionBox SplicorApplication::SetExceptionBox(ExceptionBox box) {
    // Calling an empty std::function would throw, so the standard box takes its place.
    if (!box)
        box = ShowStandardExceptionBox;
    return std::exchange(exceptionBox_, std::move(box));
}

SplicorApplication* SplicorApplication::Instance() {
    // Null when there is no application object or it is of another type.
    return dynamic_cast<SplicorApplication*>(QCoreApplication::instance());
}

} // namespace an1x::ui
