/*
 * Centres within the screen's available geometry, which leaves out space the desktop reserves,
 * such as a taskbar.
 */
#include "ui/Placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace an1x::ui {

void CentreOnScreen(QWidget& window) {
    const QRect available = window.screen()->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available));
}

} // namespace an1x::ui
