#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace an1x::ui {

// Places a window, at its current size, in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Where a window goes beside another on one screen, and where that other
// one goes to make room; frames included.
struct Beside {
    QRect window;
    QRect other;
};

// A window beside `other` within `available` (the screen less its panels):
// at `wanted` size but never larger than the screen, and never narrower
// than `least` where the screen has room for it. It stands to the right of
// `other`, or to its left, where one of them has room for it at `least`
// width, taking the room up to `wanted`; the side that takes it whole comes
// first, then the wider. Where neither has room but the screen is wide
// enough for both, `other` moves sideways, as little as it must, to the
// side it is nearer. Where the screen is too narrow for both, the window
// goes where it covers the least of `other`. Its top is level with
// `other`'s as far as the screen allows.
Beside BesidePlace(const QRect& available, const QRect& other, QSize wanted, QSize least);

// Places and sizes a window beside `other` (BesidePlace), on the screen
// `other` is on, moving `other` when BesidePlace does: at the window's
// current size, or `wanted` when given, and at least its minimum size.
void PlaceBeside(QWidget& window, QWidget& other, QSize wanted = {});

} // namespace an1x::ui
