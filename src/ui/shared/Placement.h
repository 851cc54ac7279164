#pragma once

class QWidget;

namespace an1x::ui {

// Places a window, at its current size, in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Places a window, at its current size, `steps` steps down and to the right
// of the middle of its screen, so that windows placed with different steps
// each show their title and a strip of their edge. Steps that would leave
// the screen start again from its top left corner.
void CascadeOnScreen(QWidget& window, int steps);

// Places a window, at its current size, beside `other`: to its right, or to
// its left where the screen has no room on the right, and within the screen.
void PlaceBeside(QWidget& window, const QWidget& other);

} // namespace an1x::ui
