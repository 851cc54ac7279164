#include "ui/shared/Pictures.h"

#include <QImageReader>
#include <QString>

// The pictures are compiled into this static library, whose resources are not
// registered on their own; this must stay outside any namespace.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace an1x::ui {
namespace {

// Read as PNG, which Qt reads itself: a reader left to find the format out
// loads every image plugin first, which slows the start.
QPixmap Picture(const char* name) {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    QImageReader reader(QStringLiteral(":/pictures/") + QLatin1String(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

// The program's icon, the same picture as the installed one's at each size
// that title bars, task bars and window switchers use.
QIcon WindowIcon() {
    QIcon icon(Picture("window-icon.png"));
    for (const char* name : {"icon-16.png", "icon-24.png", "icon-48.png", "icon-64.png"})
        icon.addPixmap(Picture(name));
    return icon;
}

QPixmap GeneratePicture() {
    return Picture("generate.png");
}

QPixmap AboutPicture() {
    return Picture("about.png");
}

} // namespace an1x::ui
