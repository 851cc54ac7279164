#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace an1x::ui {

inline constexpr char kApplicationTitle[] = "AN1x Splicor";

// The text the exception box shows for `message`: a full stop is appended
// when the last character sorts after ".", so "Disk full" gains one and
// "Invalid data type for 'LastDir'" does not.
QString ExceptionBoxText(const QString& message);

// The application object. Any standard exception that an event handler lets
// escape is shown in the exception box and the event loop goes on, so one
// failed action never takes the program down.
class SplicorApplication : public QApplication {
public:
    // Shows the exception box's text; replaced by tests so nothing blocks.
    using ExceptionBox = std::function<void(const QString& text)>;

    SplicorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `error` the way an exception escaping an event handler is shown.
    void ShowException(const std::exception& error) const;

    // Returns the previous box; an empty one restores the standard box.
    ExceptionBox SetExceptionBox(ExceptionBox box);

    static SplicorApplication* Instance();

private:
    ExceptionBox exceptionBox_;
};

} // namespace an1x::ui
