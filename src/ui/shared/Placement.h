#pragma once

class QWidget;

namespace an1x::ui {

// Places a window, at its current size, in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Places a window, at its current size, beside `other`: to its right, or to
// its left where the screen has no room on the right, and within the screen.
void PlaceBeside(QWidget& window, const QWidget& other);

} // namespace an1x::ui
