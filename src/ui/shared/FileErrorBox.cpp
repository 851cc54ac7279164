#include "ui/shared/FileErrorBox.h"

#include "bank/CAN1xEditDoc.h"
#include "ui/shared/PlatformServices.h"

#include <QString>

namespace an1x::ui {

// The reason comes in the system's own words, in its 8-bit encoding.
void ShowFileError(PlatformServices& services, QWidget* over, const std::string& reason) {
    services.ShowMessage(over, QString::fromLatin1(kErrorOpeningFile),
                         QString::fromLocal8Bit(reason));
}

} // namespace an1x::ui
