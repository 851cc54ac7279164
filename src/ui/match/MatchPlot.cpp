/*
 * Draws the distances of a search as two lines over its rounds, with figures along both axes and a
 * key. Add and Clear change the points and SetRounds the length of the round axis, and each asks
 * for a repaint; paintEvent then works out the whole picture afresh. Lines and axis figures go
 * through one mapping from round and distance to pixels, so they line up.
 */
#include "ui/match/MatchPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace an1x::ui {
namespace {

constexpr int kMargin = 8;
// The room left of the plot for the distances' figures, and under it for
// the rounds'.
constexpr int kLeftRoom = 44;
constexpr int kBottomRoom = 20;

// A round figure above `top`: the height of the plot, so that its lines
// do not jump each round.
double ScaleAbove(double top) {
    // With no points yet, or distances of 0, the height is 1, as 0 has no finite logarithm.
    if (top <= 0.0)
        return 1.0;
    // The power of ten at or below `top`: 0.37 gives 0.1, and the loop then tries 0.1, 0.2 and 0.5
    // and returns 0.5.
    const double step = std::pow(10.0, std::floor(std::log10(top)));
    for (const double times : {1.0, 2.0, 5.0, 10.0})
        if (top <= times * step)
            return times * step;
    return 10.0 * step;
}

} // namespace

MatchPlot::MatchPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
    setAccessibleName(QStringLiteral("Distances per round"));
}

void MatchPlot::SetRounds(int rounds) {
    // Kept at 1 or more, since the painting divides by it.
    rounds_ = std::max(1, rounds);
    update();
}

void MatchPlot::Add(const Point& point) {
    points_.push_back(point);
    update();
}

void MatchPlot::Clear() {
    points_.clear();
    update();
}

void MatchPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QRectF area(kLeftRoom, kMargin, width() - kLeftRoom - kMargin,
                      height() - kMargin - kBottomRoom);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    double top = 0.0;
    for (const Point& point : points_)
        top = std::max({top, point.best, point.median});
    const double scale = ScaleAbove(top);
    // Round 0 falls on the left edge and `rounds_` on the right; distance 0 lies at the bottom and
    // `scale` at the top, as y grows downwards in a widget.
    const auto at = [&](int round, double distance) {
        return QPointF(area.left() + area.width() * round / rounds_,
                       area.bottom() - area.height() * distance / scale);
    };

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font());
    for (const double figure : {0.0, scale / 2, scale}) {
        const QPointF where = at(0, figure);
        painter.drawText(
            QRectF(0, where.y() - metrics.height() / 2.0, kLeftRoom - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(figure, 'g', 3));
    }
    // Thins out the round figures: 25 rounds label every second one, 0 to 24, while under 20
    // rounds each has its own.
    const int every = std::max(1, rounds_ / 10);
    for (int round = 0; round <= rounds_; round += every) {
        const QPointF where = at(round, 0.0);
        painter.drawText(QRectF(where.x() - 20, area.bottom() + 2, 40, kBottomRoom - 2),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(round));
    }

    const auto line = [&](double Point::*figure, const QColor& colour) {
        if (points_.empty())
            return;
        // A single round makes a path of no length; the dot drawn below still marks it.
        QPainterPath path(at(points_.front().round, points_.front().*figure));
        for (const Point& point : points_)
            path.lineTo(at(point.round, point.*figure));
        painter.setPen(QPen(colour, 2));
        painter.drawPath(path);
        for (const Point& point : points_)
            painter.drawEllipse(at(point.round, point.*figure), 2.5, 2.5);
    };
    // The median goes first, so that the nearest line lies over it where they meet.
    line(&Point::median, QColor(0x99, 0x99, 0x99));
    line(&Point::best, QColor(0x1f, 0x6f, 0xc0));

    // The key, in the top right corner.
    const QString names[] = {QStringLiteral("nearest so far"), QStringLiteral("round's median")};
    // These must stay the colours of the two `line` calls above, in the order of `names`.
    const QColor colours[] = {QColor(0x1f, 0x6f, 0xc0), QColor(0x99, 0x99, 0x99)};
    for (int i = 0; i < 2; ++i) {
        const int y = kMargin + 6 + i * (metrics.height() + 2);
        const int textWidth = metrics.horizontalAdvance(names[i]);
        const double x = area.right() - textWidth - 28;
        painter.setPen(QPen(colours[i], 2));
        painter.drawLine(QPointF(x, y + metrics.height() / 2.0),
                         QPointF(x + 18, y + metrics.height() / 2.0));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(x + 22, y + metrics.ascent()), names[i]);
    }
}

} // namespace an1x::ui
