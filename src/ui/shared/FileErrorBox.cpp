/*
 * Both forms show the same titled box through ShowMessage; the second wraps the reason in a
 * sentence with the path and the action.
 */
#include "ui/shared/FileErrorBox.h"

#include "bank/CAN1xEditDoc.h"
#include "ui/shared/PlatformServices.h"

#include <QDir>
#include <QString>

namespace an1x::ui {
namespace {

// The reason comes in the system's own words, in its 8-bit encoding.
QString ReasonText(const std::string& reason) {
    return QString::fromLocal8Bit(reason);
}

} // namespace

void ShowFileError(PlatformServices& services, QWidget* over, const std::string& reason) {
    services.ShowMessage(over, QString::fromLatin1(kErrorOpeningFile), ReasonText(reason));
}

void ShowFileError(PlatformServices& services, QWidget* over, FileAction action,
                   const QString& path, const std::string& reason) {
    const QString done = action == FileAction::Read ? QStringLiteral("Could not read %1: %2")
                                                    : QStringLiteral("Could not write %1: %2");
    // Both texts go into a single arg call: with chained calls, a "%2" inside the path would be
    // taken for the reason's place.
    services.ShowMessage(over, QString::fromLatin1(kErrorOpeningFile),
                         done.arg(QDir::toNativeSeparators(path), ReasonText(reason)));
}

} // namespace an1x::ui
