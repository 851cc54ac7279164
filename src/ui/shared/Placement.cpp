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
