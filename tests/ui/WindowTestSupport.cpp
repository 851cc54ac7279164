#include "WindowTestSupport.h"

namespace an1x::ui::test {

QStringList& ExceptionBoxes() {
    static QStringList shown;
    return shown;
}

void RecordExceptionBoxes(SplicorApplication& application) {
    application.SetExceptionBox([](const QString& text) { ExceptionBoxes().append(text); });
}

} // namespace an1x::ui::test
