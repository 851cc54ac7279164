#include "ui/shared/Placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace an1x::ui {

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

void PlaceBeside(QWidget& window, const QWidget& other) {
    constexpr int kGap = 8;
    const QRect available = other.screen()->availableGeometry();
    const QRect beside = other.frameGeometry();
    const QSize size = window.frameGeometry().size();
    int x = beside.right() + 1 + kGap;
    if (x + size.width() > available.right() + 1)
        x = beside.left() - kGap - size.width();
    x = std::clamp(x, available.left(),
                   std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(beside.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    window.move(x, y);
}

} // namespace an1x::ui
