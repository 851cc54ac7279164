#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

namespace an1x::ui {

// A title a picture draws over its plot, and the room it takes there: as
// wide as it is given, as tall as its lines once wrapped at the words, so
// that the plot below starts where the title ends and no title is cut.
struct DrawnTitle {
    QString text;
    QRectF rect;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

// `text` wrapped within `width` from `topLeft` in `font`.
DrawnTitle WrappedTitle(const QFont& font, const QString& text, QPointF topLeft, double width,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
void DrawTitle(QPainter& painter, const DrawnTitle& title);
// Whether every line of the title lies within its room: no word runs past
// an edge.
bool TitleFits(const QFont& font, const DrawnTitle& title);

} // namespace an1x::ui
