#include "ui/Pictures.h"

#include <QString>

// The pictures are compiled into this static library, whose resources are not
// registered on their own; this must stay outside any namespace.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace an1x::ui {
namespace {

QPixmap Picture(const char* name) {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/pictures/") + QLatin1String(name));
}

} // namespace

QIcon WindowIcon() {
    return QIcon(Picture("window-icon.png"));
}

QPixmap GeneratePicture() {
    return Picture("generate.png");
}

QPixmap AboutPicture() {
    return Picture("about.png");
}

} // namespace an1x::ui
