#include "ui/soundpage/DrawnTitle.h"

#include <QFontMetricsF>
#include <QPainter>

namespace an1x::ui {
namespace {

// The height is only a bound to wrap within: the lines decide it.
constexpr double kUnbounded = 1e4;

QRectF Needed(const QFont& font, const QString& text, const QRectF& room, Qt::Alignment align) {
    return QFontMetricsF(font).boundingRect(room, static_cast<int>(align) | Qt::TextWordWrap, text);
}

} // namespace

DrawnTitle WrappedTitle(const QFont& font, const QString& text, QPointF topLeft, double width,
                        Qt::Alignment align) {
    const QRectF room(topLeft, QSizeF(width, kUnbounded));
    const QRectF needed = Needed(font, text, room, align | Qt::AlignTop);
    return {text, QRectF(topLeft, QSizeF(width, needed.height())), align};
}

void DrawTitle(QPainter& painter, const DrawnTitle& title) {
    painter.drawText(title.rect, static_cast<int>(title.align) | Qt::TextWordWrap, title.text);
}

bool TitleFits(const QFont& font, const DrawnTitle& title) {
    // A half pixel for the rounding of the metrics.
    return title.rect.adjusted(-0.5, -0.5, 0.5, 0.5)
        .contains(Needed(font, title.text, title.rect, title.align));
}

} // namespace an1x::ui
