#include "ui/shared/Placement.h"

#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>

namespace an1x::ui {
namespace {

// Between a window and the one it stands beside.
constexpr int kGap = 8;

// The top-left corner that puts a `size` rect as near `wanted` as fits.
QPoint Within(const QRect& available, QPoint wanted, QSize size) {
    return {std::clamp(wanted.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - size.width())),
            std::clamp(wanted.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - size.height()))};
}

qint64 Covered(const QRect& place, const QRect& other) {
    const QRect common = place.intersected(other);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

// No side has room: as wide as the wider side allows, within the window's
// least width, at whichever screen corner or level with `other` covers it
// least; the first of equals is the right side level with it.
QRect LeastCovering(const QRect& available, const QRect& other, QSize size, int least, int room) {
    size.setWidth(std::clamp(room, least, size.width()));
    const int right = available.right() + 1 - size.width();
    const int bottom = available.bottom() + 1 - size.height();
    const std::array<QPoint, 6> corners = {
        QPoint{right, other.top()},     QPoint{available.left(), other.top()},
        QPoint{right, available.top()}, QPoint{available.left(), available.top()},
        QPoint{right, bottom},          QPoint{available.left(), bottom}};
    QRect best;
    qint64 bestCovered = -1;
    for (const QPoint corner : corners) {
        const QRect place(Within(available, corner, size), size);
        const qint64 covered = Covered(place, other);
        if (bestCovered < 0 || covered < bestCovered) {
            best = place;
            bestCovered = covered;
        }
    }
    return best;
}

// The frame the window manager puts round `window`: that of `like`, which
// has been framed, while `window` itself has not yet been.
QMargins FrameOf(const QWidget& window, const QWidget& like) {
    const bool framedItself = window.frameGeometry() != window.geometry();
    const QWidget& framed = framedItself ? window : like;
    const QRect frame = framed.frameGeometry();
    const QRect inside = framed.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

} // namespace

void CentreOnScreen(QWidget& window) {
    const QRect available = window.screen()->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available));
}

namespace {

// One step of a cascade: more than a title bar, so that each title shows.
constexpr int kCascadeStep = 40;

// Where `offset` beyond `start` lands in a room of `room` places that starts
// again from 0 where it ends; a window with no room stays where it is.
int Wrapped(int start, int offset, int room) {
    return room <= 0 ? start : (start + offset) % room;
}

} // namespace

void CascadeOnScreen(QWidget& window, int steps) {
    CentreOnScreen(window);
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int offset = steps * kCascadeStep;
    const int x =
        Wrapped(frame.left() - available.left(), offset, available.width() - frame.width() + 1);
    const int y =
        Wrapped(frame.top() - available.top(), offset, available.height() - frame.height() + 1);
    window.move(available.left() + x, available.top() + y);
}

Beside BesidePlace(const QRect& available, const QRect& other, QSize wanted, QSize least) {
    const QSize size = wanted.expandedTo(least).boundedTo(available.size());
    const int leastWidth = std::min(least.width(), size.width());
    const int rightRoom = available.right() - other.right() - kGap;
    const int leftRoom = other.left() - available.left() - kGap;
    const bool right =
        rightRoom >= size.width() || (leftRoom < size.width() && rightRoom >= leftRoom);
    const int room = right ? rightRoom : leftRoom;
    const int width = std::min(size.width(), available.width() - other.width() - kGap);
    if (width < leastWidth)
        return {LeastCovering(available, other, size, leastWidth, std::max(rightRoom, leftRoom)),
                other};
    QRect moved = other;
    if (room < width)
        moved.translate(right ? room - width : width - room, 0);
    const int x = right ? moved.right() + 1 + kGap : moved.left() - kGap - width;
    return {
        QRect(QPoint(x, Within(available, moved.topLeft(), size).y()), QSize(width, size.height())),
        moved};
}

void PlaceBeside(QWidget& window, QWidget& other, QSize wanted) {
    if (wanted.isEmpty())
        wanted = window.size();
    window.setScreen(other.screen());
    const QMargins frame = FrameOf(window, other);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QRect available = other.screen()->availableGeometry();
    const QRect otherFrame = other.frameGeometry();
    Beside place = BesidePlace(available, otherFrame, wanted + frameSize, least + frameSize);
    // Text that wraps needs more height the narrower the window is given.
    const QLayout* layout = window.layout();
    if (layout != nullptr && layout->hasHeightForWidth()) {
        const int width = place.window.width() - frameSize.width();
        least.setHeight(std::max(least.height(), layout->totalMinimumHeightForWidth(width)));
        if (least.height() > place.window.height() - frameSize.height())
            place = BesidePlace(available, otherFrame, wanted.expandedTo(least) + frameSize,
                                least + frameSize);
    }
    if (place.other != otherFrame)
        other.move(place.other.topLeft());
    window.setGeometry(place.window.marginsRemoved(frame));
}

} // namespace an1x::ui
