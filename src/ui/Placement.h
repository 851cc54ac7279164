#pragma once

class QWidget;

namespace an1x::ui {

// Places a window, at its current size, in the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace an1x::ui
