#include "ui/shared/Fonts.h"

#include <QStringList>

namespace an1x::ui {
namespace {

constexpr int kWindowFontPixels = 11;

const QString kCourierNew = QStringLiteral("Courier New");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

QFont PixelFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont WindowFont() {
    return PixelFont(kSansSerif, kWindowFontPixels);
}

QFont CourierFont(int pixelSize) {
    QFont font = PixelFont(kCourierNew, pixelSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

void InstallFontFallbacks() {
    // Liberation Mono and Liberation Sans share the advance widths of
    // Courier New and Arial; Microsoft Sans Serif is the outline successor of
    // the old bitmap font.
    QFont::insertSubstitutions(kCourierNew,
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                QStringLiteral("Nimbus Mono PS")});
    QFont::insertSubstitutions(kSansSerif, {QStringLiteral("Microsoft Sans Serif"),
                                            QStringLiteral("Liberation Sans"),
                                            QStringLiteral("Arimo"), QStringLiteral("Arial")});
}

} // namespace an1x::ui
