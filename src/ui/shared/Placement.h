#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace an1x::ui {

// Places a window, at its current size, in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Places a window, at its current size, `steps` steps down and to the right
// of the middle of its screen, so that windows placed with different steps
// each show their title and a strip of their edge. Steps that would leave
// the screen start again from its top left corner.
void CascadeOnScreen(QWidget& window, int steps);

// Where a window goes beside another on one screen, and where that other
// one goes to make room; frames included.
struct Beside {
    QRect window;
    QRect other;
};

// A window beside `other` within `available` (the screen less its panels),
// at `wanted` size but never larger than the screen nor narrower than
// `least` where the screen has room for it. It stands to the right of
// `other`, or to its left, where one of them takes it whole. Where neither
// does, it takes the width the screen has beside `other` up to `wanted`, on
// the side with more room, and `other` moves sideways as little as that
// width needs. Where the screen is too narrow for both at `least` width, the
// window goes where it covers the least of `other`, and `other` stays. Its
// top is level with `other`'s as far as the screen allows.
Beside BesidePlace(const QRect& available, const QRect& other, QSize wanted, QSize least);

// Places and sizes a window beside `other` (BesidePlace), on the screen
// `other` is on, moving `other` when BesidePlace does: at the window's
// current size, or `wanted` when given, and at least its minimum size.
void PlaceBeside(QWidget& window, QWidget& other, QSize wanted = {});

} // namespace an1x::ui
